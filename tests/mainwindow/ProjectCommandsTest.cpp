// Saving, closing and copying the open project from the main window, the save prompt, and the autosave.
#include "MainWindowFixture.h"

#include "cutting/run/CuttingLayoutResult.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectCustomService.h"
#include "dialogs/materials/ChangeMaterialsDialog.h"
#include "dialogs/materials/TextureIconCache.h"
#include "dialogs/projects/SaveChangesPrompt.h"
#include "forms/ContainerForm.h"
#include "forms/HierarchicalLevelsForm.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "platform/BusyStep.h"
#include "reporting/data/PurchaseListData.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "spreadsheets/SHCell.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <sstream>

// Tests queue the replies to message boxes in answers, in the order the boxes will come, and read
// the boxes that were shown back from boxes. The helpers that use ASSERT return void because the
// macro needs it, and a failure in them leaves the helper, not the test body that called it.
class ProjectCommands : public MainWindowTest
{
  protected:
    // The kitchen saved once, then edited so that it holds unsaved changes.
    void openEditedKitchen()
    {
        // The save comes first, so a modified project afterwards is due to AddAssembly alone. The
        // kitchen opens with two cabinets here; the added one is the third, and only the first two
        // are in the database when the helper returns.
        openKitchen();
        ASSERT_TRUE(controller->saveModel());
        window->AddAssembly();
        ASSERT_TRUE(controller->isModified());
    }
    void fireAutosave()
    {
        // Invoking the signal by name makes the timer report its timeout without waiting for the
        // interval. With a direct connection the signal goes out inside this call, so tests can
        // check the outcome on the next line.
        QMetaObject::invokeMethod(window->autosaveTimer(), "timeout", Qt::DirectConnection);
    }
    // Writes to the database fail from now on.
    void makeDatabaseReadOnly() { ASSERT_TRUE(database.exec(QStringLiteral("PRAGMA query_only = 1"))); }
    // Spreadsheet rows are found by the element's identifier, not by position, so sorting or
    // grouping does not matter to the tests. The result can be null when the sheet has no such
    // row, which is why callers check it before use.
    SHItem* rowOf(SpreadsheetForm* sheet, const IEntity& element) const
    {
        ItemIdentifier identifier;
        element.makeIdentifier(&identifier);
        return sheet->model()->findRow(identifier);
    }
    // A click on the element's row, as the user makes it.
    void clickRow(SpreadsheetForm* sheet, const IEntity& element)
    {
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        ASSERT_NE(view, nullptr);
        SHItem* row = rowOf(sheet, element);
        ASSERT_NE(row, nullptr);
        // Scrolling has to come before visualRect(): the rectangle of a row outside the visible
        // area would give a point the click cannot hit.
        view->scrollTo(row->index());
        // The click goes to the viewport because item views take their mouse events there, and
        // visualRect() is in viewport coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(row->index()).center());
    }
    // Texts come in the order the boxes were shown, so back() is the latest one.
    std::vector<QString> boxTexts() const
    {
        std::vector<QString> texts;
        for (const platform::MessageRequest& box : boxes)
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ProjectCommands, SaveSaysWhetherTheProjectWasWritten)
{
    openEditedKitchen();
    // openEditedKitchen() has already saved once through the controller without a box. The single
    // box counted below therefore belongs to the window's command, which is the part that reports
    // to the user.
    window->onSaveModel();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Tarnwick 3D");
    EXPECT_EQ(boxes[0].text, "Project successfully saved");
    EXPECT_FALSE(controller->isModified());

    // A fresh edit is needed, since the save above cleared the modified state; without it the last
    // check could not tell a failed save from a project with nothing to save.
    window->AddAssembly();
    // query_only stays in force on this connection while reads go on working. Nothing here
    // switches it back, so the failing save comes last.
    makeDatabaseReadOnly();
    window->onSaveModel();
    ASSERT_EQ(boxes.size(), 2u);
    // Why and where: the cause found, naming the file or its folder.
    EXPECT_TRUE(boxes[1].text.startsWith("Error while saving project\n\nThe ")) << boxes[1].text.toStdString();
    // A quote followed by a slash is the start of an absolute path put in quotes.
    EXPECT_TRUE(boxes[1].text.contains("'/")) << boxes[1].text.toStdString();
    EXPECT_TRUE(boxes[1].text.endsWith("\n\nThe project stays open with all its changes.")) << boxes[1].text.toStdString();
    EXPECT_TRUE(controller->isModified());
}

// Opening and saving a large project froze the window with no busy cursor or progress.
TEST_F(ProjectCommands, OpeningAndSavingRunAsBusySteps)
{
    openEditedKitchen();
    QStringList steps;
    // The lambdas capture the local steps by reference, so the previous presenter must be back in
    // place before this test ends. No ASSERT stands between the two calls, as one that failed
    // would return early and leave the presenter pointing at a dead list.
    const platform::BusyPresenter previous = platform::setBusyPresenter(
        {[&steps](const QString& text) { steps << text; }, {}, [&steps] { steps << "end"; }});
    window->onSaveModel();
    const int projectId = model()->getProject()->getDatabaseId();
    window->openProject(projectId);
    platform::setBusyPresenter(previous);
    // Each start text is followed by its own end before the next begins, so this order also shows
    // that the two steps are not nested and that neither leaves the busy state on.
    EXPECT_EQ(steps, (QStringList{"Saving the project...", "end", "Opening the project...", "end"}));
    EXPECT_EQ(model()->getProject()->getDatabaseId(), projectId);
}

// A save that failed in the prompt used to let the close go on and drop the edits.
TEST_F(ProjectCommands, AFailedSaveInThePromptKeepsTheProjectOpenAndModified)
{
    openEditedKitchen();
    makeDatabaseReadOnly();
    const int assemblies = project()->CAssemblyMixinCollection::getCount();

    // Close Project: Yes to closing, Yes to saving, which fails.
    answers = {platform::Yes, platform::Yes};
    // Both queued replies are used up by this call, and the next command needs a list of its own.
    window->onCloseProject();
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies);
    EXPECT_TRUE(controller->isModified());
    EXPECT_TRUE(boxTexts().back().startsWith("Error while saving project\n\n"));

    // Closing the window the same way leaves it open.
    answers = {platform::Yes};
    // A close event starts out accepted, so a refusal seen below must come from the window's
    // handler. Sending the event directly runs that handler at once but does not hide or destroy
    // the window, so the test can go on using it.
    QCloseEvent close;
    QApplication::sendEvent(window.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(controller->isModified());

    // The customer manager's close goes no further either.
    answers = {platform::Yes};
    // One reply is enough here, against two for onCloseProject(): this way of closing skips the
    // question whether to close and goes straight to the save prompt. The false result tells the
    // caller that the project is still open.
    EXPECT_FALSE(window->closeProject());
    EXPECT_NE(project(), nullptr);
}

// Close Project, New/Open Project and Restore Database Backup offer Cancel in their save prompt, as
// Exit does; Cancel keeps the project open with its changes and opens nothing.
TEST_F(ProjectCommands, EveryPromptThatReplacesTheProjectOffersCancel)
{
    openEditedKitchen();
    // The replies list what each command asks before the project can go. Close Project and Restore
    // Database Backup first ask for confirmation, so their Cancel is the second reply; the other
    // two start with the save prompt.
    const struct
    {
        const char* what;
        std::function<void()> run;
        std::deque<platform::MessageButton> answers;
    } cases[] = {
        {"Close Project", [this] { window->onCloseProject(); }, {platform::Yes, platform::Cancel}},
        {"New/Open Project", [this] { window->onOpenCreateProject(); }, {platform::Cancel}},
        {"Restore Database Backup", [this] { window->onRestoreBackup(); }, {platform::Yes, platform::Cancel}},
        {"the manager's close", [this] { EXPECT_FALSE(window->closeProject()); }, {platform::Cancel}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Boxes and replies are set anew for each case because the prompt is taken as the last box
        // shown. The project itself carries over: a case that closed or saved it would take away
        // the starting point of the next, hence the checks at the end of the loop.
        boxes.clear();
        answers = c.answers;
        c.run();
        ASSERT_FALSE(boxes.empty());
        const platform::MessageRequest& prompt = boxes.back();
        EXPECT_EQ(prompt.text, "The project has been modified.\nDo you want to save your changes?");
        // The whole button set is compared, so an extra button fails as well as a missing one.
        EXPECT_EQ(prompt.buttons, platform::Yes | platform::No | platform::Cancel);
        ASSERT_NE(project(), nullptr);
        EXPECT_TRUE(controller->isModified());
    }
}

// Restore Database Backup with unsaved changes asks whether to close the project, then the save
// question once.
TEST_F(ProjectCommands, RestoreAsksTheSaveQuestionOnce)
{
    openEditedKitchen();
    boxes.clear();
    answers = {platform::Yes, platform::No};
    // The backup list and the project manager that follow are closed as they come.
    QTimer closer;
    // The dialogs run their own event loops inside onRestoreBackup(), so the test body cannot
    // close them. The timer still fires in those loops and rejects whichever dialog is then on
    // top; without it the call below would not return.
    QObject::connect(&closer, &QTimer::timeout,
                     []
                     {
                         // With no modal window, or one that is not a dialog, the tick does
                         // nothing and the next one, 50 ms later, tries again. Dialogs opened one
                         // after the other are thus closed on successive ticks.
                         if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             dialog->reject();
                     });
    closer.start(50);
    window->onRestoreBackup();
    closer.stop();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0].text.startsWith("Backup cannot be restored as there is a project opened."))
        << boxes[0].text.toStdString();
    int saveQuestions = 0;
    // Counting over all boxes catches a question asked twice, for instance once by the restore
    // command and again by the close it runs.
    for (const platform::MessageRequest& box : boxes)
        saveQuestions += box.text == "The project has been modified.\nDo you want to save your changes?" ? 1 : 0;
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(project(), nullptr) << "closed without saving";
}

TEST_F(ProjectCommands, ClosingAsksOnlyWhatIsNeeded)
{
    openKitchen();
    ASSERT_TRUE(controller->saveModel());
    // Unmodified: only the closing question.
    answers = {platform::Yes};
    // Going down to an assembly first gives the level check further down something to prove:
    // closing has to bring the level back to Project. The save after it leaves the project
    // unmodified when it closes.
    goTo(*assembly(), EditingLevel::Assembly);
    ASSERT_TRUE(controller->saveModel());
    window->onCloseProject();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Project closing confirmation");
    EXPECT_EQ(boxes[0].text, "Do you really want to close this project?");
    EXPECT_EQ(project(), nullptr);
    EXPECT_EQ(model()->getLevel(), EditingLevel::Project);
    EXPECT_EQ(window->windowTitle(), "Tarnwick 3D Pro");
    EXPECT_FALSE(window->ui.miFileSaveProject->isEnabled());
    EXPECT_FALSE(window->ui.miInsert->isEnabled());
}

// Looking around a saved project (levels, rows of the spreadsheets, the General Spreadsheet) changes
// nothing that is saved: closing asks only whether to close.
TEST_F(ProjectCommands, BrowsingASavedProjectAsksNoSaveQuestion)
{
    openKitchen();
    ASSERT_TRUE(controller->saveModel());
    // The clicks need a window that is shown and laid out; before that the rows have no usable
    // rectangles.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A failed ASSERT inside the lambda returns from the lambda only, so the level reached is
    // asserted again in the test body after each pick.
    const auto pickLevel = [this](EditingLevel level)
    {
        auto* tree = window->levelsForm()->findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = window->levelsForm()->itemForLevel(level);
        ASSERT_NE(item, nullptr);
        tree->setCurrentItem(item);
    };

    // Whichever row is current at first, the second click moves from assembly 1 to assembly 0, so
    // at least one real change of row takes place.
    clickRow(window->levelSpreadsheet(), *assembly(1));
    clickRow(window->levelSpreadsheet(), *assembly(0));
    pickLevel(EditingLevel::Assembly);
    ASSERT_EQ(model()->getLevel(), EditingLevel::Assembly);
    window->ShowFullSpreadsheet();
    clickRow(window->generalSpreadsheet(), *board(1));
    clickRow(window->generalSpreadsheet(), *assembly(1));
    pickLevel(EditingLevel::Project);
    ASSERT_EQ(model()->getLevel(), EditingLevel::Project);
    EXPECT_FALSE(controller->isModified());

    answers = {platform::Yes};
    window->onCloseProject();
    // Had browsing marked the project as modified, the save prompt would have followed the closing
    // question and made this two boxes.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Do you really want to close this project?");
    EXPECT_EQ(project(), nullptr);
}

TEST_F(ProjectCommands, ClosingTheWindowFollowsTheSavePromptAndTheDownload)
{
    openEditedKitchen();
    answers = {platform::Cancel};
    QCloseEvent cancelled;
    QApplication::sendEvent(window.get(), &cancelled);
    EXPECT_FALSE(cancelled.isAccepted());

    // While an installer downloads the question comes even after Cancel; the window stays.
    window->setInstallerDownloadRunning(true);
    boxes.clear();
    // The replies are taken in order: Cancel for the save prompt, Yes for the download warning.
    // The event is still refused although the second question got Yes.
    answers = {platform::Cancel, platform::Yes};
    QCloseEvent downloading;
    QApplication::sendEvent(window.get(), &downloading);
    EXPECT_FALSE(downloading.isAccepted());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Warning!");

    window->setInstallerDownloadRunning(false);
    answers = {platform::No};
    QCloseEvent discarded;
    QApplication::sendEvent(window.get(), &discarded);
    // No lets the window close without saving. It does not reset the model, which still counts as
    // modified after the event.
    EXPECT_TRUE(discarded.isAccepted());
    EXPECT_TRUE(controller->isModified());
}

TEST_F(ProjectCommands, SaveAsStoresANamedCopyAndOpensIt)
{
    openEditedKitchen();
    const int original = project()->getDatabaseId();
    QStringList proposals;
    // The hook stands in for the name dialog. It receives the proposed name by reference,
    // overwrites it with the chosen one and returns true for a confirmed dialog. It captures
    // locals, so the previous hook is put back right after the command, before any ASSERT can
    // return.
    const CMainWindow::SaveAsPrompt previous = CMainWindow::setSaveAsPrompt(
        [&](QWidget*, QString& name, const QString&, const QString&)
        {
            proposals << name;
            name = QStringLiteral("Kitchen B");
            return true;
        });
    window->onSaveModelAs();
    CMainWindow::setSaveAsPrompt(previous);
    // The list also shows that the user was asked once.
    EXPECT_EQ(proposals, QStringList{"Kitchen(copy)"});
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(project()->getName(), "Kitchen B");
    EXPECT_NE(project()->getDatabaseId(), original);
    // Two saved cabinets plus the unsaved third: the copy includes the pending edit.
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), 3);
    std::map<int, std::string> names;
    ASSERT_TRUE(CDatabaseServiceManager::ProjectCustomService()->getProjectNames(&database, names));
    // The size is checked first because names[original] would add an empty entry if the original
    // were absent.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names[original], "Kitchen");
    // The copy opened from memory is the copy as stored: the same records, nothing to save, no undo.
    EXPECT_FALSE(controller->isModified());
    EXPECT_FALSE(controller->canUndo());
    // A second model reads the copy back from the database, so the open project can be compared
    // with what was stored without being reloaded itself.
    CModel stored(&database);
    ASSERT_TRUE(stored.loadProjectForCopy(&database, 0, project()->getDatabaseId()));
    ASSERT_EQ(stored.getProject()->CAssemblyMixinCollection::getCount(), 3);
    for (int a = 0; a < 3; ++a)
    {
        const CAssembly* open = project()->CAssemblyMixinCollection::getAt(a, nullptr);
        const CAssembly* read = stored.getProject()->CAssemblyMixinCollection::getAt(a, nullptr);
        // A positive id means the open object already knows its stored record. If the ids differed
        // from those read back, a later save of the open copy would not address the same rows.
        EXPECT_GT(open->getDatabaseId(), 0);
        EXPECT_EQ(open->getDatabaseId(), read->getDatabaseId());
        ASSERT_EQ(open->CBoardMixinCollection::getCount(), read->CBoardMixinCollection::getCount());
        for (int b = 0; b < open->CBoardMixinCollection::getCount(); ++b)
            EXPECT_EQ(open->CBoardMixinCollection::getAt(b, nullptr)->getDatabaseId(),
                      read->CBoardMixinCollection::getAt(b, nullptr)->getDatabaseId());
    }
    // Later edits are saved into the copy; the original keeps its three cabinets.
    window->AddAssembly();
    ASSERT_TRUE(controller->saveModel());
    CModel first(&database);
    ASSERT_TRUE(first.loadProjectForCopy(&database, 0, original));
    // Only two cabinets were stored under the original's id before Save As, so three here means
    // that Save As also wrote the pending edit to the original. The cabinet added after it went to
    // the copy alone, which therefore has four.
    EXPECT_EQ(first.getProject()->CAssemblyMixinCollection::getCount(), 3);
    CModel second(&database);
    ASSERT_TRUE(second.loadProjectForCopy(&database, 0, project()->getDatabaseId()));
    EXPECT_EQ(second.getProject()->CAssemblyMixinCollection::getCount(), 4);
    // The scene registry outlives the window: emptied while the panel can still clear it.
    controller->newModel();
}

namespace
{
// Works for assemblies, doors and drawers alike, since all three are board collections. Database
// ids are left out on purpose of comparison: a copy has other ids than its original, and the texts
// of both must still be equal.
void describeBoards(std::ostringstream& out, const CBoardMixinCollection& boards)
{
    for (int b = 0; b < boards.getCount(); ++b)
    {
        const CBoard* board = boards.getAt(b, nullptr);
        const double* d = board->getDimensions();
        const double* l = board->getLocation();
        // The stream prints six significant digits by default, so 1234.5678 comes out as 1234.57
        // and smaller differences do not show in the text.
        out << " board " << board->getCollectionKey() << ' ' << board->getName() << ' ' << d[0] << 'x' << d[1]
            << 'x' << d[2] << '@' << l[0] << ',' << l[1] << ',' << l[2] << " m" << board->getMaterialId()
            << " g" << board->getGrainDirection() << " p" << board->getControlPoints().size();
        for (int f = 0; f < board->CSurfaceMixinCollection::getCount(); ++f)
        {
            const CSurface* face = board->CSurfaceMixinCollection::getAt(f, nullptr);
            for (int h = 0; h < face->CHoleMixinCollection::getCount(); ++h)
            {
                const CHole* hole = face->CHoleMixinCollection::getAt(h, nullptr);
                out << " hole " << hole->getName() << ' ' << hole->getDiameter() << '@'
                    << hole->getPosition()[0] << ',' << hole->getPosition()[1];
            }
        }
    }
}

// The design as text: assemblies with their doors, drawers and boards, the boards' holes.
std::string describeDesign(const CProject& project)
{
    std::ostringstream out;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        const double* d = assembly->getDimensions();
        // Hardware enters the text as a count only; a changed item of hardware with the same count
        // leaves the description equal.
        out << "assembly " << assembly->getCollectionKey() << ' ' << assembly->getName() << ' ' << d[0] << 'x'
            << d[1] << 'x' << d[2] << " doors " << assembly->CDoorMixinCollection::getCount() << " drawers "
            << assembly->CDrawerMixinCollection::getCount() << " hardware "
            << assembly->CHardwareMixinCollection::getCount();
        // The call qualifies as the assembly's own boards; those of its doors and drawers follow
        // in the loops below, so a board that moved from one group to another changes the text.
        describeBoards(out, *assembly);
        for (int i = 0; i < assembly->CDoorMixinCollection::getCount(); ++i)
            describeBoards(out, *assembly->CDoorMixinCollection::getAt(i, nullptr));
        for (int i = 0; i < assembly->CDrawerMixinCollection::getCount(); ++i)
            describeBoards(out, *assembly->CDrawerMixinCollection::getAt(i, nullptr));
        out << '\n';
    }
    return out.str();
}

// What the views show of the design's assembly boards: every board's node and its world box.
std::string describeScene(const CProject& project)
{
    std::ostringstream out;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            ItemIdentifier id;
            assembly->CBoardMixinCollection::getAt(b, nullptr)->makeIdentifier(&id);
            Board* node = SceneRegistry::getInstance().findBoard(id);
            // The key is part of the line, so two scenes are equal only if their boards have the
            // same identifiers as well as the same boxes.
            out << id.keyText() << ' ';
            // A board without a node is written down instead of being skipped, so that callers can
            // search the text for it.
            if (!node)
                out << "missing\n";
            else
                out << node->getWorldBoundingBox().getMinimum() << node->getWorldBoundingBox().getMaximum()
                    << '\n';
        }
    }
    return out.str();
}
} // namespace

// The copy takes the open project's place as shown; what is stored of it is the original's design,
// and opening either from the project manager shows the same.
TEST_F(ProjectCommands, SaveAsShowsTheCopyAsTheOpenDesignAndStoresTheSameDesign)
{
    openEditedKitchen();
    const int original = project()->getDatabaseId();
    const std::string design = describeDesign(*project());
    const std::string scene = describeScene(*project());
    // The reference scene must be complete. Otherwise a board missing both before and after Save
    // As would compare as equal.
    ASSERT_EQ(scene.find("missing"), std::string::npos);
    const CMainWindow::SaveAsPrompt previous = CMainWindow::setSaveAsPrompt(
        [](QWidget*, QString& name, const QString&, const QString&)
        {
            name = QStringLiteral("Kitchen B");
            return true;
        });
    window->onSaveModelAs();
    CMainWindow::setSaveAsPrompt(previous);
    ASSERT_EQ(project()->getName(), "Kitchen B");
    const int copy = project()->getDatabaseId();
    EXPECT_EQ(describeDesign(*project()), design);
    EXPECT_EQ(describeScene(*project()), scene);
    EXPECT_EQ(window->windowTitle(), "Tarnwick 3D Pro - Kitchen B");

    // Edits of the copy reach the views and undo.
    window->AddAssembly();
    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    // The identifier is a local value, so it can still be looked up after Undo has taken the
    // assembly out of the project.
    ItemIdentifier added;
    project()->CAssemblyMixinCollection::getAt(assemblies - 1, nullptr)->makeIdentifier(&added);
    EXPECT_NE(SceneRegistry::getInstance().findAssembly(added), nullptr);
    ASSERT_TRUE(controller->canUndo());
    controller->Undo();
    EXPECT_EQ(SceneRegistry::getInstance().findAssembly(added), nullptr);
    // Undo has to take back the added assembly and nothing else: the scene equals the one recorded
    // before Save As.
    EXPECT_EQ(describeScene(*project()), scene);

    // The assembly added above was undone and not saved, so both stored projects are expected to
    // hold the design recorded at the start, including the cabinet that was unsaved when Save As
    // ran.
    for (const int stored : {copy, original})
    {
        SCOPED_TRACE(stored);
        window->openProject(stored);
        ASSERT_NE(project(), nullptr);
        EXPECT_EQ(project()->getDatabaseId(), stored);
        EXPECT_EQ(describeDesign(*project()), design);
        EXPECT_EQ(describeScene(*project()), scene);
    }
    controller->newModel();
}

namespace
{
// What the shop papers make of the open project: the cutting layout's sheets (material, size, used
// area, parts) and the purchase list's rows.
struct Papers
{
    // The first four vectors run in parallel: entry i of each describes sheet i of the layout.
    std::vector<int> materials;
    std::vector<std::pair<double, double>> sizes;
    std::vector<double> usedAreas;
    std::vector<std::size_t> parts;
    QStringList purchaseList;
};

// The order matters: the purchase list is built from the sheets of the cutting layout, so the
// layout runs first, then the tables are written, then read back. EXPECT is used throughout
// because ASSERT cannot stand in a function that returns a value.
Papers papersOf(IModel& model, TestDatabase& database)
{
    Papers papers;
    CuttingLayoutRun run;
    run.run(model, model.getProject()->getBladeWidth(), model.getProject()->getTrimWidth());
    // The result is held by reference, so run has to stay alive until the purchase list has been
    // written.
    const CuttingLayoutResult& result = run.result();
    papers.materials = result.materialIds;
    papers.sizes = result.sheetSizes;
    papers.usedAreas = result.usedAreas;
    for (const auto& sheet : result.sheets)
        papers.parts.push_back(sheet.size());
    // The purchase list's rows as its report reads them, written into the test's database.
    QString error;
    EXPECT_TRUE(writePurchaseListTables(&database, model, purchaseListSheets(result), &error))
        << error.toStdString();
    QSqlQuery rows = database.newQuery();
    EXPECT_TRUE(rows.exec(QStringLiteral("SELECT * FROM purchase_list")));
    while (rows.next())
    {
        QStringList fields;
        // All columns are joined into one text, such as a|b|c, so a difference in any of them
        // shows up in the comparison.
        for (int i = 0; i < rows.record().count(); ++i)
            fields << rows.value(i).toString();
        papers.purchaseList << fields.join(QLatin1Char('|'));
    }
    // The query has no ORDER BY, so the row order is not guaranteed; sorting makes two lists
    // comparable.
    papers.purchaseList.sort();
    return papers;
}

// Areas and sizes are compared exactly, without tolerance, since both sides come from the same
// calculation on what should be the same input. The order of the sheets counts too; that of the
// purchase rows does not.
void expectSamePapers(const Papers& actual, const Papers& expected)
{
    EXPECT_EQ(actual.materials, expected.materials);
    EXPECT_EQ(actual.sizes, expected.sizes);
    EXPECT_EQ(actual.usedAreas, expected.usedAreas);
    EXPECT_EQ(actual.parts, expected.parts);
    EXPECT_EQ(actual.purchaseList, expected.purchaseList);
}
} // namespace

// Change Materials, then the mode's exit button (Save As): the open copy is the copy with its new
// material for the cutting layout and the purchase list, exactly as the copy reopened.
TEST_F(ProjectCommands, TheChangeMaterialsCopyReportsItsNewMaterialsAsWhenReopened)
{
    for (const char* sql :
         {"INSERT INTO texture (texture_id, texture_name) VALUES (1, 'Birch'), (2, 'White'), (3, 'Maple')",
          "INSERT INTO material (material_id, material_material_type, material_material_name, texture_id, "
          "material_thickness, material_width, material_length, material_cost_per_units) VALUES "
          "(1, 1, 'Birch Ply 19', 1, 19, 1220, 2440, 50), (2, 1, 'White Melamine 19', 2, 19, 1220, 2440, 30)"})
        ASSERT_TRUE(database.exec(QString::fromLatin1(sql)));
    // The cache is a single shared instance and the textures were just inserted by plain SQL, so
    // whatever it holds from before is dropped.
    TextureIconCache::instance().invalidate();
    openKitchen(3);
    {
        // The open model has not read the rows inserted above, so textures and materials are
        // loaded into it here. The braces end the connection scope before the test goes on.
        CConnectionScope scope(&database);
        model()->loadTextures(scope.database());
        model()->loadMaterials(scope.database());
    }
    // Carcass boards of birch, everything else of melamine.
    for (int a = 0; a < project()->CAssemblyMixinCollection::getCount(); ++a)
    {
        CAssembly* cabinet = assembly(a);
        // Ids 1 and 2 are those inserted above, birch for the carcass and melamine for the doors.
        // Only the birch is exchanged later, so the two can be told apart in the result.
        for (int b = 0; b < cabinet->CBoardMixinCollection::getCount(); ++b)
            cabinet->CBoardMixinCollection::getAt(b, nullptr)->setMaterialId(1);
        for (int d = 0; d < cabinet->CDoorMixinCollection::getCount(); ++d)
            for (int b = 0; b < cabinet->CDoorMixinCollection::getAt(d, nullptr)->CBoardMixinCollection::getCount(); ++b)
                cabinet->CDoorMixinCollection::getAt(d, nullptr)->CBoardMixinCollection::getAt(b, nullptr)->setMaterialId(2);
    }
    ASSERT_TRUE(controller->saveModel());

    {
        ChangeMaterialsDialog dialog(window.get());
        QTableWidget* table = dialog.table();
        for (int row = 1; row < table->rowCount(); ++row)
        {
            // The name is matched at the end of the text, so anything the cell shows in front of
            // it does not matter.
            if (!table->item(row, ChangeMaterialsDialog::ColName)->text().endsWith(QStringLiteral("Birch Ply 19")))
                continue;
            QComboBox* box = dialog.textureBox(row);
            // The texture is chosen by its id, 3 for Maple, and not by its place in the list.
            box->setCurrentIndex(box->findData(3));
            table->item(row, ChangeMaterialsDialog::ColNewName)->setText(QStringLiteral("Maple Ply 19"));
            table->item(row, ChangeMaterialsDialog::ColPrice)->setText(QStringLiteral("72.9"));
        }
        // The slot is called directly and the dialog is not run, so no event loop has to be
        // driven; the result still tells whether the changes were accepted.
        dialog.OnApplyMaterialChanges();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Applying the changes puts the project into this mode, and Save As has to end it, as checked
    // after the copy is made.
    ASSERT_TRUE(project()->isInsertMaterialsMode());
    const CMainWindow::SaveAsPrompt previous = CMainWindow::setSaveAsPrompt(
        [](QWidget*, QString& name, const QString&, const QString&)
        {
            name = QStringLiteral("Kitchen in maple");
            return true;
        });
    window->onSaveModelAs();
    CMainWindow::setSaveAsPrompt(previous);
    ASSERT_EQ(project()->getName(), "Kitchen in maple");
    ASSERT_FALSE(project()->isInsertMaterialsMode());
    const int copy = project()->getDatabaseId();

    QSqlQuery stored = database.newQuery();
    ASSERT_TRUE(stored.exec(
        QStringLiteral("SELECT material_id FROM material WHERE material_material_name = 'Maple Ply 19'")));
    // The id is read before the query moves on. No row gives 0, which the ASSERT below rejects,
    // and a second row fails the next check.
    const int maple = stored.next() ? stored.value(0).toInt() : 0;
    EXPECT_FALSE(stored.next());
    ASSERT_GT(maple, 0) << "the new material is stored once";
    EXPECT_EQ(assembly()->CBoardMixinCollection::getAt(0, nullptr)->getMaterialId(), maple);
    ASSERT_NE(model()->getMaterialById(maple), nullptr) << "the open copy knows its new material";

    // Taken before the project is reopened, since these papers must come from the copy as Save As
    // left it in memory.
    const Papers open = papersOf(*model(), database);
    // Without this check the comparison below could pass with both sides still cut from the old
    // material.
    EXPECT_NE(std::find(open.materials.begin(), open.materials.end(), maple), open.materials.end())
        << "the carcasses are cut from the new material";
    window->openProject(copy);
    ASSERT_EQ(project()->getDatabaseId(), copy);
    expectSamePapers(open, papersOf(*model(), database));
    controller->newModel();
}

TEST_F(ProjectCommands, SaveAsRefusesAnEmptyNameAndKeepsATakenOneUnlessAllowed)
{
    openEditedKitchen();
    QString answer;
    // The hook reads answer by reference, so assigning it between the two commands changes what
    // the next prompt returns.
    const CMainWindow::SaveAsPrompt previous = CMainWindow::setSaveAsPrompt(
        [&](QWidget*, QString& name, const QString&, const QString&)
        {
            name = answer;
            return true;
        });
    window->onSaveModelAs();
    EXPECT_EQ(boxTexts().back(), "Empty project name");
    answer = QStringLiteral("Kitchen");
    answers = {platform::Cancel};
    window->onSaveModelAs();
    CMainWindow::setSaveAsPrompt(previous);
    EXPECT_EQ(boxTexts().back(), "A project with the same name exists! Overwrite?");
    // Giving up Save As must not store the pending edits in the original on the way.
    EXPECT_TRUE(controller->isModified());
    std::map<int, std::string> names;
    ASSERT_TRUE(CDatabaseServiceManager::ProjectCustomService()->getProjectNames(&database, names));
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(ProjectCommands, AutosaveWaitsForAModalDialogAndNeverClaimsAFailedSave)
{
    openEditedKitchen();
    // A modal dialog may hold a provisional change: no save while it is open.
    QDialog dialog(window.get());
    // The zero timer fires only once an event loop runs, which is inside dialog.exec(), so the
    // autosave is tried while the dialog is open. The reject() at the end lets exec() return.
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           fireAutosave();
                           EXPECT_TRUE(controller->isModified());
                           dialog.reject();
                       });
    dialog.exec();
    // The same call now saves, which shows that the open dialog alone held it back. Success is
    // silent: no box appears.
    fireAutosave();
    EXPECT_FALSE(controller->isModified());
    EXPECT_TRUE(boxes.empty());

    window->AddAssembly();
    makeDatabaseReadOnly();
    fireAutosave();
    EXPECT_TRUE(controller->isModified());
    // The user did not ask for this save, so its failure goes to the status bar and not into a box
    // that would interrupt the work.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(window->statusBar()->currentMessage(), "Autosave failed: the project could not be saved.");
}

TEST_F(ProjectCommands, TheCustomerManagerClosesTheProjectThroughTheWindow)
{
    openEditedKitchen();
    makeDatabaseReadOnly();
    answers = {platform::Yes};
    EXPECT_FALSE(closeOpenProject(nullptr));
    EXPECT_NE(project(), nullptr);

    // The database still refuses writes, yet No succeeds because discarding the changes needs
    // none.
    answers = {platform::No};
    EXPECT_TRUE(closeOpenProject(nullptr));
    EXPECT_EQ(project(), nullptr);
    // The window's own close ran: its menus follow the closed project.
    EXPECT_FALSE(window->ui.miFileSaveProject->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Tarnwick 3D Pro");
}

// Sizes and positions no scene can hold, from damaged rows: the project opens with the values refused
// (the boards keep what they had), and one box names the boards; nothing reaches the views unchecked.
TEST_F(ProjectCommands, SizesAndPositionsThatCannotBePlacedAreRefusedWhenTheProjectOpens)
{
    openKitchen();
    ASSERT_TRUE(controller->saveModel());
    const int projectId = project()->getDatabaseId();
    // The names are taken now because reopening the project replaces the board objects.
    const QString first = QString::fromStdString(board(0)->getName());
    const QString second = QString::fromStdString(board(1)->getName());
    // 1e999 is beyond the range of a double and is read as infinity, while -1e300 is finite but
    // far too large; both kinds have to be refused.
    ASSERT_TRUE(database.exec("UPDATE board SET board_height = 1e999, board_left = -1e300 WHERE board_id = ?",
                              {board(0)->getDatabaseId()}));
    // NaN is written as text because SQLite turns a numeric NaN into NULL. The width of 2e11 is an
    // ordinary finite number beyond the limit of 1e11 checked for positions below.
    ASSERT_TRUE(database.exec("UPDATE board SET board_back = 'NaN', board_width = 2e11 WHERE board_id = ?",
                              {board(1)->getDatabaseId()}));
    ASSERT_TRUE(database.exec("UPDATE assembly SET assembly_rotation_angle = -1e999, assembly_width = 1e308"));
    window->show();
    boxes.clear();

    window->openProject(projectId);
    // Work that opening the project has queued gets its turn before the boxes are counted.
    QCoreApplication::processEvents();
    ASSERT_TRUE(project());
    // Several values on two boards and the assemblies are refused, yet they must share one box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning");
    const QString text = boxes[0].text;
    for (const QString& expected :
         {"Board \"" + first + "\": height (inf)", "Board \"" + first + "\": left (-1e+300)",
          "Board \"" + second + "\": back (nan)", "Board \"" + second + "\": width (2e+11)",
          QString("Assembly \""), QString(": rotation angle (-inf)"), QString(": width (1e+308)")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

    // What the model holds is placeable.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_TRUE(std::isfinite(board(i)->getDimensions()[k]));
            // A NaN fails this comparison as well, so no separate check for finite positions is
            // needed.
            EXPECT_LE(std::fabs(board(i)->getLocation()[k]), 1e11);
        }
    EXPECT_TRUE(std::isfinite(assembly()->getRotationAngle()));

    // A project without such values opens without a word.
    ASSERT_TRUE(database.exec("UPDATE board SET board_height = 700, board_left = 0, board_back = 0, "
                              "board_width = 18"));
    ASSERT_TRUE(database.exec("UPDATE assembly SET assembly_rotation_angle = 0, assembly_width = 600"));
    boxes.clear();
    window->openProject(projectId);
    EXPECT_TRUE(boxes.empty());
}

// Height or Top of an assembly refused in the Project Spreadsheet: the assembly panel lists why, and
// the refused value goes when another row is chosen.
TEST_F(ProjectCommands, SpreadsheetRefusalsListTheirReasonsInTheLevelPanel)
{
    openKitchen();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    SpreadsheetForm* sheet = window->levelSpreadsheet();
    auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
    SHItem* row = rowOf(sheet, *assembly(0));
    ASSERT_NE(row, nullptr);
    clickRow(sheet, *assembly(0));
    auto* panel = qobject_cast<ContainerForm*>(window->currentLevelPanel());
    ASSERT_NE(panel, nullptr);
    const double height = assembly(0)->getDimensions()[0];

    SHCell* cell = row->getCell(SHCell::Height);
    cell->setAbsoluteValue(100);
    cell->updateText();
    // Setting the cell from code does not go through an editor, so the signal is sent by hand to
    // have the sheet treat the value as entered by the user.
    emit view->model()->dataChanged(cell->index(), cell->index());
    EXPECT_TRUE(panel->ui.groupBoxErrors->isVisible());
    // Height became 100 while Bottom and Top kept their values, so the three no longer fit
    // together and the sheet cannot tell which one should give way.
    EXPECT_TRUE(panel->ui.listErrors->text().startsWith("Bottom, Height and Top do not agree"))
        << panel->ui.listErrors->text().toStdString();

    // Settled by recalculating Top, the height is refused by the assembly's contents.
    sheet->checkCell(SHCell::Top);
    // With Top chosen to follow, the first conflict is gone and the height of 100 reaches the next
    // check, against what the assembly contains.
    EXPECT_TRUE(panel->ui.listErrors->text().contains("dimensions can't be less than its contents"))
        << panel->ui.listErrors->text().toStdString();
    // The refused value lives in the cell only; the assembly keeps the height read at the start.
    EXPECT_EQ(assembly(0)->getDimensions()[0], height);

    clickRow(sheet, *assembly(1));
    // row still belongs to assembly 0, so this shows that leaving the row put the assembly's own
    // height back into its cell.
    EXPECT_DOUBLE_EQ(row->getCellValue(SHCell::Height), height);
    EXPECT_FALSE(panel->ui.groupBoxErrors->isVisible());
}
