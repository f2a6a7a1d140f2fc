// The one selection of the open project through the whole program under a display: sequences of picks
// in the 3D views and the spreadsheets, inserts, clones, deletes, level changes, undo and redo, after
// each of which every observer (each view's highlight, every spreadsheet's rows, the level selector,
// the panel, the breadcrumb) shows what the selection holds, and the context menu's "Delete selected",
// "Board Color" and "Hide selected" and the panel's edits act on exactly that.
#include "../forms/SpinBoxTyping.h"
#include "../spreadsheets/KitchenFixture.h"
#include "ProgramWindows.h"
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"
#include "common/TestSupport.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CController.h"
#include "commands/ProjectSelection.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "forms/HierarchicalLevelsForm.h"
#include "forms/PanelHooks.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "mainframe/CMainWindow.h"
#include "model/CAssembly.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEntityFactory.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "platform/UserMessages.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreViewport.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QStandardItem>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// The initializer of this namespace-scope constant runs before main, so the environment is
// registered by the time the tests are run. GoogleTest takes ownership of the pointer, so nothing
// here deletes it.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new programtest::ProgramEnvironment);

// The identifier is a value of its own, so a step can take it before a delete and look it up
// afterwards, when the entity pointer must no longer be used.
ItemIdentifier idOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    entity.makeIdentifier(&identifier);
    return identifier;
}

// Comparing sets of key texts leaves out order and repeats: picks listed as A, B equal rows listed
// as B, A.
std::set<std::string> keysOf(const QList<ItemIdentifier>& items)
{
    std::set<std::string> keys;
    for (const ItemIdentifier& item : items)
        keys.insert(item.keyText());
    return keys;
}

// Tries one type after another. A null entity fails each dynamic_cast, so null, like a type not
// listed here, gives an empty string.
std::string nameOf(IEntity* entity)
{
    if (auto* board = dynamic_cast<CBoard*>(entity))
        return board->getName();
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        return assembly->getName();
    if (auto* door = dynamic_cast<CDoor*>(entity))
        return door->getName();
    if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        return drawer->getName();
    if (auto* hardware = dynamic_cast<CHardware*>(entity))
        return hardware->getName();
    return std::string();
}

} // namespace

// GoogleTest builds a fresh fixture for each test, so each gets its own window and its own saved
// kitchen. Inside one test the steps share both. The members are public because the steps are
// lambdas outside the class that reach them through a reference.
class Selection : public ::testing::Test
{
  public:
    // The order matters: the database is put in place before the services start, the kitchen is
    // built and saved without a window, and then the window opens it by its id. The tests
    // therefore work on a project read back from the database. A fatal assertion here skips the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_NE(engine.engine(), nullptr);
        ASSERT_TRUE(testsupport::replaceProgramDatabase(testsupport::programFolder() +
                                                        QStringLiteral("/DefaultDatabase/woodworking.local.db3")));
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        // The test answers the questions; the panels take their dialog-free paths.
        panelhooks::installOrientationDialog(nullptr);
        panelhooks::installCloneDialog(nullptr);
        // Each question is recorded as "title: text" and answered at once, with Yes where that
        // button is offered and Ok otherwise, so a delete that asks goes ahead. The lambda holds
        // this fixture's pointer, which is why TearDown has to put the previous presenter back.
        previousPresenter = platform::setMessagePresenter(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request.title + QStringLiteral(": ") + request.text);
                return (request.buttons & platform::Yes) ? platform::Yes : platform::Ok;
            });
        controller->newModel();
        kitchen::install(2, 2);
        project()->setUnits(0);
        // Every board cut from an 18 mm sheet of the library, as thick as the sheet.
        const int material = firstMetricMaterial();
        // firstMetricMaterial gives 0 when it finds nothing, so a missing sheet stops the set-up
        // here and not at some later check.
        ASSERT_GT(material, 0);
        // Boards apart from each other, so that a click finds each one; the second is the shelf.
        for (int a = 0; a < 2; ++a)
        {
            CAssembly* cabinet = assembly(a);
            for (int b = 0; b < 2; ++b)
            {
                // The collection is named in the call because an assembly holds boards, doors and
                // drawers through separate base classes, each with its own getAt.
                CBoard* board = cabinet->CBoardMixinCollection::getAt(b, nullptr);
                // Board 0 is placed at (50, 20, 50) and board 1 at (350, 620, 50). The steps of
                // 300 and 600 are larger than the sizes 250 and 18 below, which keeps the two
                // boards apart.
                const double location[3] = {50.0 + 300.0 * b, 20.0 + 600.0 * b, 50.0};
                // The first value is the height that later steps read as getDimensions()[0]. The
                // refused edit expects 250 before it is settled and 200 after, so a change here
                // has to be carried over there.
                const double size[3] = {250.0, 18.0, 400.0};
                board->setLocation(location);
                board->setDimensions(size);
                // The question asked before several items are deleted is checked for this name.
                if (b == 1)
                    board->setName("Shelf");
                board->setMaterialId(material);
            }
        }
        // The id read next is what the window opens later, so the save must succeed first, and the
        // id must be read before newModel replaces the project.
        ASSERT_TRUE(controller->saveModel());
        const int projectId = project()->getDatabaseId();
        controller->newModel();
        window = std::make_unique<CMainWindow>();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->show();
        // Picking needs views that are really on the screen: pointOver skips a view that is not
        // visible and projects with the view's actual width and height.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->openProject(projectId);
        ASSERT_NE(project(), nullptr);
        settle();
    }

    void TearDown() override
    {
        // The project is replaced while the window still exists, then the window goes, and the
        // presenter is restored last. A question asked during the closing is thus still answered
        // by the test and does not wait for a user.
        controller->newModel();
        window.reset();
        platform::setMessagePresenter(previousPresenter);
    }

    // Gives 0 when there is no connection, when the query fails or when no row matches. Ordering
    // by id makes the choice the same on each run over the same data.
    int firstMetricMaterial()
    {
        // Declared before the query, so that the query is destroyed first and never outlives its
        // connection scope.
        CConnectionScope scope(currentDatabase());
        if (!scope.database())
            return 0;
        QSqlQuery query = scope.database()->newQuery();
        if (!query.exec(QStringLiteral("SELECT material_id FROM material WHERE material_metrics = 0 AND "
                                       "material_material_name LIKE '%18 mm%' ORDER BY material_id LIMIT 1")) ||
            !query.next())
            return 0;
        return query.value(0).toInt();
    }

    // Runs the event loop for 60 ms, so that queued signals, short timers and repaints are dealt
    // with before a check reads the widgets.
    void settle() { QTest::qWait(60); }

    // These accessors look the entity up at each call and keep no pointer, so a step that follows
    // a delete, an undo or a reopening gets what the project holds at that moment.
    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int i = 0) const { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    // Always a board of the first cabinet, whichever assembly the model has as its current one.
    // The index is a place in the collection, so after a delete the same index can mean another
    // board.
    CBoard* board(int i) const { return assembly()->CBoardMixinCollection::getAt(i, nullptr); }
    CBoard* shelf() const { return board(1); }
    CDoor* door() const { return assembly()->CDoorMixinCollection::getAt(0, nullptr); }
    CDrawer* drawer() const { return assembly()->CDrawerMixinCollection::getAt(0, nullptr); }
    ProjectSelection& selection() { return controller->selection(); }
    IEntity* entity(const ItemIdentifier& identifier) const
    {
        // The lookup takes a pointer to a non-const identifier, so it gets a copy. An empty path
        // means no item and gives null without asking the model.
        ItemIdentifier copy = identifier;
        return identifier.path.empty() ? nullptr : model()->getEntityFromId(&copy);
    }

    // --- Picking as the user does ---

    // A point of a shown view over the element's middle where a click picks it; null view when none.
    std::pair<OgreView*, QPoint> pointOver(const IEntity& element)
    {
        // The search goes from the element to its scene object, projects that object's box into
        // each usable view, and tries points inside the resulting rectangle until a ray through
        // one of them hits the object itself.
        Object* node = SceneRegistry::getInstance().findObject(idOf(element));
        OgreViewLayout* layout = OgreViewLayout::getInstance();
        SelectionManager* manager = SelectionManager::getInstance();
        if (!node || !layout || !manager)
            return {nullptr, QPoint()};
        // The box is in world coordinates, so the same one serves for each view's camera below.
        const Ogre::AxisAlignedBox box = node->getWorldBoundingBox();
        for (View* shown : layout->getViews())
        {
            auto* view = dynamic_cast<OgreView*>(shown);
            if (!view || !view->isVisible() || !view->getCamera() || !view->getCamera()->getViewport())
                continue;
            Ogre::Camera* camera = view->getCamera();
            // The element's box on the screen, searched on a grid for a point where nothing covers it.
            QRect area;
            // The eight corners give the rectangle that encloses the box on the screen. It can be
            // larger than the visible shape, and other elements may lie in front, so it only
            // bounds the search.
            for (const Ogre::Vector3& corner : box.getAllCorners())
            {
                // Multiplying a Vector3 by an Ogre Matrix4 also divides by w, so the result is
                // already in normalized coordinates, with -1 to 1 across the view.
                const Ogre::Vector3 projected = camera->getProjectionMatrix() * (camera->getViewMatrix() * corner);
                // Maps -1 to 1 onto pixels and turns y over, because Qt counts y downwards. In a
                // view of 800 by 600, x = 0 and y = 0.5 give the point (400, 150).
                const QPoint point(int((projected.x * 0.5f + 0.5f) * float(view->width())),
                                   int((0.5f - projected.y * 0.5f) * float(view->height())));
                // Each corner enters as a rectangle of one pixel, since an empty one would add
                // nothing to the union. Corners at (100, 50) and (300, 200) give a rectangle 201
                // wide and 151 high.
                area = area.isNull() ? QRect(point, QSize(1, 1)) : area.united(QRect(point, QSize(1, 1)));
            }
            constexpr int steps = 9;
            // The indexes run from 1 to 8, which gives 64 points at ninths of the rectangle and
            // leaves out its left and top edges. With left = 100 and width = 90, x goes from 110
            // to 180.
            for (int i = 1; i < steps; ++i)
                for (int j = 1; j < steps; ++j)
                {
                    const QPoint point(area.left() + area.width() * i / steps, area.top() + area.height() * j / steps);
                    // Clear of the title in the top left corner, which opens the view's menu.
                    if ((point.x() < 120 && point.y() < 40) || point.x() < 2 || point.y() < 2 ||
                        point.x() >= view->width() - 2 ||
                        point.y() >= view->height() - 2)
                        continue;
                    // What a ray hits depends on the selection mode and on the view's focused
                    // object, so both are passed. The same spot can give a whole cabinet at one
                    // level and a single board at another.
                    const SelectionItem item = manager->itemAtRay(view->rayAt(point.x(), point.y()),
                                                                  manager->getSelectionMode(), view->getFocusedObject());
                    // A hit on anything else means the element is covered or missed at this point,
                    // and the search goes on. The first view with a matching point wins.
                    if (item.object == node)
                        return {view, point};
                }
        }
        return {nullptr, QPoint()};
    }

    void clickInView(const IEntity& element)
    {
        const auto [view, point] = pointOver(element);
        // A fatal assertion leaves this helper only, and the calling step goes on. The sequence
        // test notices it through HasFatalFailure once the step returns.
        ASSERT_NE(view, nullptr) << "no view shows " << nameOf(const_cast<IEntity*>(&element));
        // The point is in the view's own coordinates, as pointOver worked it out from the view's
        // width and height.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, point);
        settle();
    }

    // A right click as the context menu's opening runs it: the element under the pointer picked first.
    void rightClickInView(const IEntity& element)
    {
        const auto [view, point] = pointOver(element);
        ASSERT_NE(view, nullptr) << "no view shows " << nameOf(const_cast<IEntity*>(&element));
        // No mouse event is sent and no menu is opened. Only the pick is run here, and the steps
        // then run the entries through runMenuEntry.
        view->pickBeforeContextMenu(point);
        settle();
    }

    void clickRow(SpreadsheetForm* sheet, const IEntity& element, int column = 0,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The row is found by identifier and not by position, so sorting or added rows don't
        // matter. A sheet that does not list the element fails the assertion below.
        SHItem* row = sheet->model()->findRow(idOf(element));
        ASSERT_NE(row, nullptr);
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        // The item found stands for one cell of the row. Its sibling in the wanted column is the
        // cell that gets clicked, and that cell becomes the current one, which matters to a step
        // that types afterwards.
        const QModelIndex index = row->index().sibling(row->index().row(), column);
        // A row outside the visible part has its rectangle outside the viewport, and the click
        // would miss it, so it is scrolled into view first.
        view->scrollTo(index);
        QTest::qWait(20);
        // Item views take mouse events on their viewport, and visualRect is given in the
        // viewport's coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
        settle();
    }

    void clickHeader(SpreadsheetForm* sheet, int section)
    {
        // The sheets may be tables or trees, and the header is reached differently in each, hence
        // the two casts below.
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        ASSERT_NE(header, nullptr);
        // The middle of the section, away from the borders that resize it: a section at 120 that
        // is 80 wide is clicked at x = 160. The viewport position already allows for horizontal
        // scrolling.
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
        settle();
    }

    // The first cabinet picked in a view at the project level, then the assembly level.
    void openFirstCabinet()
    {
        // A whole cabinet is what a click picks at the project level, so that level comes first.
        // Starting from there also frees a sequence from the level at which the one before it
        // ended.
        pickLevel(EditingLevel::Project);
        clickInView(*assembly(0));
        pickLevel(EditingLevel::Assembly);
    }

    void pickLevel(EditingLevel level)
    {
        QTreeWidget* tree = window->levelsForm()->findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        // Setting the current item makes the tree signal the change, so the form reacts as it does
        // to a user's choice. Qt sends no signal when the item is already current, so picking the
        // present level again changes nothing.
        tree->setCurrentItem(window->levelsForm()->itemForLevel(level));
        settle();
    }

    // Runs the context menu's entry as the views' menu offers it; false when it is not offered.
    bool runMenuEntry(const QString& text)
    {
        // The menu is built anew for each call, so its entries reflect the selection as it is now.
        // The pointer owns it and deletes it on return.
        std::unique_ptr<QMenu> menu(window->buildViewsContextMenu(nullptr));
        QAction* action = programtest::findMenuEntry(*menu, text);
        // An entry that is there but disabled counts as not offered, because triggering it would
        // do nothing and the step would wrongly go on.
        if (!action || !action->isEnabled())
            return false;
        // The trigger returns when the action is done. Questions are answered inside this call by
        // the presenter, while a modal box keeps it waiting until something closes the box.
        action->trigger();
        settle();
        return true;
    }

    void undo()
    {
        // Goes through the window's own action. Triggering a disabled action does nothing, so the
        // steps check the outcome and not merely that the call returned.
        window->ui.actionUndo->trigger();
        settle();
    }
    void redo()
    {
        window->ui.actionRedo->trigger();
        settle();
    }

    // --- What every observer shows ---

    static QString panelTitle(ItemKind kind, EditingLevel level)
    {
        // At the project level the title does not depend on the item's kind: with a board as the
        // current item it is still "Assembly".
        if (level == EditingLevel::Project)
            return QStringLiteral("Assembly");
        switch (kind)
        {
        case ItemKind::BoardInAssembly:
            return QStringLiteral("Board");
        case ItemKind::DoorInAssembly:
            return QStringLiteral("Door");
        case ItemKind::DrawerInAssembly:
            return QStringLiteral("Drawer");
        case ItemKind::HardwareInAssembly:
            return QStringLiteral("Hardware");
        case ItemKind::BoardInDoor:
            return QStringLiteral("Door Board");
        default:
            return QStringLiteral("Assembly");
        }
    }

    // Takes the selection and the model's level as the truth and compares each observer with them.
    // The checks are not fatal, so one step reports all the observers that disagree and not just
    // the first.
    void expectObserversAgree(const std::string& step)
    {
        SCOPED_TRACE(step);
        const QList<ItemIdentifier> picked = selection().picked();
        const ItemIdentifier current = selection().current();
        const EditingLevel level = model()->getLevel();
        for (const ItemIdentifier& item : picked)
            EXPECT_NE(entity(item), nullptr) << "a picked item exists: " << item.keyText();
        // An empty path means that there is no current item, which is allowed, for instance after
        // a delete.
        if (!current.path.empty())
        {
            EXPECT_NE(entity(current), nullptr) << "the current item exists: " << current.keyText();
        }
        if (!picked.isEmpty())
        {
            // The current item may lie deeper than what is picked. When a board is current at the
            // project level, atLevel gives its assembly, and that assembly is what has to be among
            // the picks.
            EXPECT_TRUE(picked.contains(current) || picked.contains(ProjectSelection::atLevel(current, level)))
                << "the current item is picked, or shown by its picked container";
        }

        // Each view's highlight: the picked elements, in every view (the views share the scene).
        std::set<std::string> lit;
        for (const SelectionItem& item : SelectionManager::getInstance()->getSelectionList(0))
        {
            // Scene objects without an identifier are left out, since they stand for no item of
            // the project.
            ItemIdentifier identifier;
            if (SceneRegistry::getInstance().findIdentifier(dynamic_cast<Object*>(item.object), identifier))
                lit.insert(identifier.keyText());
        }
        // Comparing whole sets fails both on a pick that is not highlighted and on a highlight
        // left over from an earlier pick.
        EXPECT_EQ(lit, keysOf(picked)) << "the views highlight the picked elements";

        // Every spreadsheet, shown or not, selects the picked rows it lists; the General one lists all.
        for (SpreadsheetForm* sheet :
             {window->levelSpreadsheet(), window->generalSpreadsheet(), window->objectSpreadsheet()})
        {
            // A sheet may list only part of the project, so it is asked only about the picks it
            // has a row for. If none is listed, it must have no row selected.
            QList<ItemIdentifier> listed;
            for (const ItemIdentifier& item : picked)
                if (sheet->model()->findRow(item))
                    listed << item;
            QList<ItemIdentifier> rows;
            for (SHItem* row : sheet->selectedRows())
                rows << row->getIdentifier();
            EXPECT_EQ(keysOf(rows), keysOf(listed)) << "spreadsheet mode " << sheet->model()->getMode();
        }
        // Compared with the picks unfiltered. A pick without a row in this sheet would pass the
        // loop above, with nothing listed and nothing selected, but fails here.
        QList<ItemIdentifier> general;
        for (SHItem* row : window->generalSpreadsheet()->selectedRows())
            general << row->getIdentifier();
        EXPECT_EQ(keysOf(general), keysOf(picked)) << "the General spreadsheet holds the picked items";

        // The level selector marks the model's level.
        QTreeWidget* tree = window->levelsForm()->findChild<QTreeWidget*>();
        EXPECT_EQ(tree->currentItem(), window->levelsForm()->itemForLevel(level));

        // The panel: the current item's (the current assembly's at the project level), enabled when it
        // edits the one picked item or, with nothing picked, the level's own container.
        if (!isBoardLevel(level))
        {
            EXPECT_EQ(window->formsDock()->windowTitle(), panelTitle(current.itemKind, level));
            // At the project level the panel belongs to the model's current assembly, even when
            // the current item is one of its boards.
            IEntity* shown = level == EditingLevel::Project ? model()->getCurrentAssembly() : entity(current);
            // A panel without a name field gives null here, and then only its title and enabled
            // state are checked.
            auto* name = window->currentLevelPanel()->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
            if (shown && name)
            {
                EXPECT_EQ(name->text().toStdString(), nameOf(shown)) << "the panel shows the current item";
            }
            // True when nothing is picked and the current item comes to nothing at this level, so
            // that the panel edits the level's container.
            const bool container = picked.isEmpty() && ProjectSelection::atLevel(current, level).path.empty();
            // One pick enables the panel and three disable it. With no pick, it is enabled only in
            // the container case.
            EXPECT_EQ(window->formsDock()->isEnabled(), picked.size() == 1 || container);
        }
        // The breadcrumb names the current item, or at the project level its assembly.
        const ItemIdentifier named = level == EditingLevel::Project ? ProjectSelection::atLevel(current, level) : current;
        // An empty path gives a null entity, so with no current item the breadcrumb is not
        // checked.
        if (IEntity* shown = entity(named); shown)
        {
            // The quotes are part of the text searched for, so that a name does not match a longer
            // one: 'Door' is not found in 'Door1'.
            EXPECT_TRUE(window->centralFrame()->getBreadcrumbLabel()->text().contains(
                QString::fromStdString("'" + nameOf(shown) + "'")))
                << window->centralFrame()->getBreadcrumbLabel()->text().toStdString();
        }
    }

    // Checks for exactly these elements, so an extra pick fails as well as a missing one. The
    // pointers are dereferenced and must not be null; steps that may have lost an element assert
    // its presence first.
    void expectPicked(const std::vector<const IEntity*>& elements, const std::string& step)
    {
        QList<ItemIdentifier> expected;
        for (const IEntity* element : elements)
            expected << idOf(*element);
        EXPECT_EQ(keysOf(selection().picked()), keysOf(expected)) << step;
    }

    // Saves a picture of the window for the record.
    void shoot(const QString& name)
    {
        // mkpath also succeeds when the folder already exists, so each call may run it.
        QDir().mkpath(QStringLiteral(TW_SCREENSHOT_DIR));
        // The whole screen: the views draw with OpenGL, which a widget grab leaves out.
        QTest::qWait(300);
        // The result of the save is not checked, so a picture that can't be written does not fail
        // the test.
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(TW_SCREENSHOT_DIR) + QLatin1Char('/') +
                                                            name + QStringLiteral(".png"));
    }

    // Declared before the window, so that even without TearDown it would be destroyed after it, as
    // members are destroyed in reverse order.
    viewstest::ViewsEngine engine{false};
    // Its address is handed to the database services in SetUp, so it has to live as long as the
    // fixture and can't be a local variable there.
    CEntityFactory factory;
    // The cast is not checked at run time and relies on getController returning a CController.
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    // Grows with each box shown. A step that counts questions clears it first, otherwise the boxes
    // of earlier steps would be counted too.
    QStringList boxes;
    platform::MessagePresenter previousPresenter;
};

// One sequence of steps; the observers are checked after each.
struct Step
{
    // Names a string literal, so the bare pointer stays valid. It ends up in the failure trace.
    const char* name;
    // Gets the fixture as an argument, since the lambdas capture nothing. The loop at the end of
    // the test passes itself.
    std::function<void(Selection&)> run;
};

struct Sequence
{
    const char* name;
    std::vector<Step> steps;
};

TEST_F(Selection, EveryObserverShowsTheOneSelectionAndActionsTakeExactlyIt)
{
    // The sequences run in this order on one window and one project, and each starts from what the
    // one before it left. Most take back their changes with undo, and some leave them, so the
    // steps compare with counts and sizes read just before the action.
    const std::vector<Sequence> sequences = {
        // Case 1: the Shelf picked at the assembly level, cloned from the view menu, the clone undone.
        {"clone then undo at the assembly level",
         {{"the first cabinet opened", [](Selection& t) { t.openFirstCabinet(); }},
          {"shelf picked in a view",
           [](Selection& t)
           {
               t.clickInView(*t.shelf());
               t.expectPicked({t.shelf()}, "the click picks the shelf");
           }},
          {"clone selected",
           [](Selection& t)
           {
               const int boards = t.assembly()->CBoardMixinCollection::getCount();
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Clone selected")));
               EXPECT_EQ(t.assembly()->CBoardMixinCollection::getCount(), boards + 1);
               // The count alone would not show which board is picked. The shelf keeps its index,
               // so a current item that differs from it shows that the pick has moved.
               EXPECT_NE(t.selection().current(), idOf(*t.shelf())) << "the clone is picked";
           }},
          {"undo of the clone",
           [](Selection& t)
           {
               // Undo has to bring back the earlier pick along with the earlier boards, for the
               // clone that was picked is gone.
               t.undo();
               t.expectPicked({t.shelf()}, "what was picked before the clone");
               EXPECT_EQ(t.model()->getLevel(), EditingLevel::Assembly);
               t.shoot(QStringLiteral("case1-clone-undone"));
           }},
          {"delete selected takes the shelf alone",
           [](Selection& t)
           {
               // Taken before the delete. Afterwards shelf() can't tell, since index 1 may be
               // empty or hold another board, whereas the identifier still means this one.
               const ItemIdentifier shelf = idOf(*t.shelf());
               t.boxes.clear();
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Delete selected")));
               EXPECT_EQ(t.entity(shelf), nullptr);
               EXPECT_NE(t.drawer(), nullptr) << "the drawer stays";
               EXPECT_TRUE(t.boxes.isEmpty()) << "one board goes without a question";
               EXPECT_TRUE(t.selection().isEmpty());
           }},
          {"undo of the delete picks the restored shelf",
           [](Selection& t)
           {
               t.undo();
               // Fatal because the next line dereferences the shelf.
               ASSERT_NE(t.shelf(), nullptr);
               t.expectPicked({t.shelf()}, "the restored item");
           }}}},
        // Case 2: a door inserted and undone; the spreadsheets and the General one agree.
        {"insert a door then undo",
         {{"assembly level, a board picked in the spreadsheet",
           [](Selection& t)
           {
               t.openFirstCabinet();
               t.clickRow(t.window->levelSpreadsheet(), *t.board(0));
               t.expectPicked({t.board(0)}, "the row's board");
           }},
          {"insert a door",
           [](Selection& t)
           {
               const int doors = t.assembly()->CDoorMixinCollection::getCount();
               t.window->AddDoor();
               t.settle();
               EXPECT_EQ(t.assembly()->CDoorMixinCollection::getCount(), doors + 1);
               // The new door must take over the pick from the board, which the following undo
               // then has to give back.
               EXPECT_EQ(t.selection().current().itemKind, ItemKind::DoorInAssembly);
           }},
          {"undo of the insert",
           [](Selection& t)
           {
               t.undo();
               t.expectPicked({t.board(0)}, "what was picked before the insert");
               t.shoot(QStringLiteral("case2-insert-undone"));
           }},
          {"redo and undo again",
           [](Selection& t)
           {
               t.redo();
               // The loop checks the observers only when a step is over. This call also covers the
               // state between the redo and the undo.
               t.expectObserversAgree("after the redo");
               t.undo();
           }},
          {"delete selected takes the board, not the cabinet",
           [](Selection& t)
           {
               const ItemIdentifier first = idOf(*t.board(0));
               const int assemblies = t.project()->CAssemblyMixinCollection::getCount();
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Delete selected")));
               // The cabinet contains the picked board, so an unchanged number of assemblies shows
               // that the delete did not act on the container.
               EXPECT_EQ(t.project()->CAssemblyMixinCollection::getCount(), assemblies);
               EXPECT_EQ(t.entity(first), nullptr);
           }},
          {"undo of the delete", [](Selection& t) { t.undo(); }}}},
        // Case 3: a board picked, then the project level: the assembly's panel, and its edits move it.
        {"project level after a board pick",
         {{"a board picked at the assembly level",
           [](Selection& t)
           {
               t.openFirstCabinet();
               t.clickInView(*t.board(0));
           }},
          {"project level",
           [](Selection& t)
           {
               t.pickLevel(EditingLevel::Project);
               // The board can't be picked at this level, so its pick turns into one of the
               // cabinet that contains it.
               t.expectPicked({t.assembly()}, "the board's assembly");
               t.shoot(QStringLiteral("case3-project-level"));
           }},
          {"a value typed into the panel moves the assembly, not the board",
           [](Selection& t)
           {
               // Read before the typing. Both the cabinet and the board have a height, and an edit
               // sent to the wrong one would show as a change here.
               const double boardHeight = t.board(0)->getDimensions()[0];
               auto* dimensions = t.window->currentLevelPanel()->findChild<GeneralDimLocWidget*>();
               ASSERT_NE(dimensions, nullptr);
               typing::typeAndEnter(*dimensions->ui.doubleSpinBoxHeight, "850");
               // The height is checked only after the Top button has been clicked, so typing and
               // clicking belong together as one edit.
               QTest::mouseClick(dimensions->ui.pushButtonTop, Qt::LeftButton);
               t.settle();
               EXPECT_DOUBLE_EQ(t.assembly()->getDimensions()[0], 850.0);
               EXPECT_DOUBLE_EQ(t.board(0)->getDimensions()[0], boardHeight);
           }}}},
        // Case 4: a right click on an unpicked board picks it before the menu acts.
        {"right click picks first",
         {{"board 0 picked",
           [](Selection& t)
           {
               t.openFirstCabinet();
               t.clickInView(*t.board(0));
           }},
          {"right click on the shelf",
           [](Selection& t)
           {
               t.rightClickInView(*t.shelf());
               t.expectPicked({t.shelf()}, "the board under the pointer");
           }},
          {"board colour red",
           [](Selection& t)
           {
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Red")));
               EXPECT_EQ(t.shelf()->getColor(), QColor(255, 0, 0, 255));
               // Board 0 was the pick before the right click, so this would catch an entry still
               // acting on the old selection.
               EXPECT_NE(t.board(0)->getColor(), QColor(255, 0, 0, 255));
               t.shoot(QStringLiteral("case4-right-click-red"));
           }},
          {"a value typed into the panel changes the shelf alone",
           [](Selection& t)
           {
               const double other = t.board(0)->getDimensions()[0];
               auto* dimensions = t.window->currentLevelPanel()->findChild<GeneralDimLocWidget*>();
               ASSERT_NE(dimensions, nullptr);
               typing::typeAndEnter(*dimensions->ui.doubleSpinBoxHeight, "220");
               QTest::mouseClick(dimensions->ui.pushButtonTop, Qt::LeftButton);
               t.settle();
               // The shelf goes from 250 to the typed 220, while board 0 keeps the height read
               // above.
               EXPECT_DOUBLE_EQ(t.shelf()->getDimensions()[0], 220.0);
               EXPECT_DOUBLE_EQ(t.board(0)->getDimensions()[0], other);
           }},
          {"right click on the picked shelf keeps it",
           [](Selection& t)
           {
               t.rightClickInView(*t.shelf());
               t.expectPicked({t.shelf()}, "still the shelf");
           }},
          {"hide selected",
           [](Selection& t)
           {
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Hide selected")));
               EXPECT_TRUE(t.shelf()->isHiddenInScene());
               EXPECT_FALSE(t.board(0)->isHiddenInScene());
           }},
          {"undo of the hide, the edit and the colour",
           [](Selection& t)
           {
               // Undo takes the newest first: the hide, then the height of 220, then the red.
               // Three calls match the three changes, so the right clicks between them are taken
               // to add no undo step.
               t.undo();
               t.undo();
               t.undo();
               EXPECT_FALSE(t.shelf()->isHiddenInScene());
           }}}},
        // Cases 5 and 6: a pick in one view is highlighted in all; an inserted board and a row of the
        // General spreadsheet are highlighted too.
        {"picks from every picker are highlighted",
         {{"a pick in a view",
           [](Selection& t)
           {
               t.openFirstCabinet();
               t.clickInView(*t.drawer());
               t.expectPicked({t.drawer()}, "the drawer");
               t.shoot(QStringLiteral("case5-pick-in-a-view"));
           }},
          {"an inserted board",
           [](Selection& t)
           {
               const int boards = t.assembly()->CBoardMixinCollection::getCount();
               t.window->AddBoard();
               t.settle();
               ASSERT_EQ(t.assembly()->CBoardMixinCollection::getCount(), boards + 1);
               // Exactly one pick: the drawer picked before must have been replaced, not joined by
               // the new board.
               EXPECT_EQ(t.selection().picked().size(), 1);
               EXPECT_TRUE(isBoardKind(t.selection().current().itemKind));
               t.shoot(QStringLiteral("case6-inserted-board"));
           }},
          {"a row of the General spreadsheet",
           [](Selection& t)
           {
               // The sheet is brought up before the click, because clickRow needs a visible row to
               // aim at.
               t.window->ShowFullSpreadsheet();
               t.settle();
               t.clickRow(t.window->generalSpreadsheet(), *t.door());
               t.expectPicked({t.door()}, "the door's row");
               t.shoot(QStringLiteral("case6-general-row"));
           }},
          {"a row of another assembly in the General spreadsheet",
           [](Selection& t)
           {
               // One click changes two things: the pick, and the assembly the model works on. The
               // accessors of the fixture still mean the first cabinet.
               t.clickRow(t.window->generalSpreadsheet(), *t.assembly(1)->CBoardMixinCollection::getAt(0, nullptr));
               EXPECT_EQ(t.model()->getLevel(), EditingLevel::Assembly);
               EXPECT_EQ(t.model()->getCurrentAssembly(), t.assembly(1));
           }},
          {"the door's board level",
           [](Selection& t)
           {
               // Back to the first cabinet, through its door. A board inside a door belongs to the
               // door's own level, so the level has to follow the pick.
               t.clickRow(t.window->generalSpreadsheet(), *t.door()->CBoardMixinCollection::getAt(0, nullptr));
               EXPECT_EQ(t.model()->getLevel(), EditingLevel::Door);
               // Hidden again so that the next sequence finds the window laid out as before.
               t.window->fullSpreadsheetDock()->hide();
           }}}},
        // Case 7: header clicks of the level spreadsheet.
        {"header clicks",
         {{"a board picked",
           [](Selection& t)
           {
               t.openFirstCabinet();
               t.clickRow(t.window->levelSpreadsheet(), *t.shelf(), 1);
               t.expectPicked({t.shelf()}, "the clicked row");
           }},
          {"a value header selects nothing",
           [](Selection& t)
           {
               t.clickHeader(t.window->levelSpreadsheet(), 2);
               t.expectPicked({t.shelf()}, "the pick stays");
               auto* view = qobject_cast<QAbstractItemView*>(t.window->levelSpreadsheet()->viewWidget());
               // Just the clicked cell is selected. A plain Qt table selects a whole column on a
               // header click, which would give one index for each row.
               EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 1) << "no cells of the column";
           }},
          {"the name header selects the level",
           [](Selection& t)
           {
               t.clickHeader(t.window->levelSpreadsheet(), 0);
               // Counted against the rows of the sheet itself, so doors and drawers are included
               // and a board left by an earlier sequence does no harm.
               EXPECT_EQ(t.selection().picked().size(),
                         int(t.window->levelSpreadsheet()->model()->topRows().size()));
               t.shoot(QStringLiteral("case7-name-header"));
           }},
          {"delete selected asks first and names them",
           [](Selection& t)
           {
               t.boxes.clear();
               const int boards = t.assembly()->CBoardMixinCollection::getCount();
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Delete selected")));
               // One question for the whole group, not one for each item.
               ASSERT_EQ(t.boxes.size(), 1);
               EXPECT_TRUE(t.boxes.front().contains(QStringLiteral("Shelf"))) << t.boxes.front().toStdString();
               EXPECT_EQ(t.assembly()->CBoardMixinCollection::getCount(), 0);
               // Makes sure there was something to delete. With no boards at the start, the count
               // of 0 above would prove nothing.
               EXPECT_LT(0, boards);
               EXPECT_TRUE(t.selection().isEmpty());
           }},
          {"undo", [](Selection& t) { t.undo(); }}}},
        // A refused edit typed into the level spreadsheet says why above the rows; a click on the value
        // header recalculates that cell from the other two, keeps the typed value and selects nothing.
        {"a refused edit settled by its header",
         {{"the shelf's height cell picked",
           [](Selection& t)
           {
               t.openFirstCabinet();
               // The column matters: the clicked cell becomes the current one, and the typing in
               // the next step goes into it.
               t.clickRow(t.window->levelSpreadsheet(), *t.shelf(), 5);
               t.expectPicked({t.shelf()}, "the shelf");
           }},
          {"a height typed that disagrees with the top",
           [](Selection& t)
           {
               auto* view = qobject_cast<QAbstractItemView*>(t.window->levelSpreadsheet()->viewWidget());
               view->setFocus();
               // The first key opens the cell's editor with it; the rest goes to the editor.
               QTest::keyClick(view, Qt::Key_2);
               // Gives the editor time to open and take the focus, since the next line finds it
               // through the focus.
               QTest::qWait(20);
               QWidget* editor = QApplication::focusWidget();
               ASSERT_NE(editor, nullptr);
               // Together with the first key, which opened the editor, the cell now reads 200.
               // Return then submits it.
               QTest::keyClicks(editor, QStringLiteral("00"));
               QTest::keyClick(editor, Qt::Key_Return);
               t.settle();
               QLabel* refusal = t.window->levelSpreadsheet()->refusalMessage();
               EXPECT_TRUE(refusal->isVisible());
               EXPECT_TRUE(refusal->text().contains(QStringLiteral("click the header"))) << refusal->text().toStdString();
               // The sheet holds back the typed 200 as long as it disagrees with the other values,
               // so the shelf keeps the 250 from SetUp.
               EXPECT_DOUBLE_EQ(t.shelf()->getDimensions()[0], 250.0) << "nothing applied yet";
               t.shoot(QStringLiteral("refused-edit-beside-the-sheet"));
           }},
          {"the Top header recalculates and applies the typed height",
           [](Selection& t)
           {
               t.clickHeader(t.window->levelSpreadsheet(), 6);
               // With the top recalculated, the values agree, and the typed 200 is applied in
               // place of 250.
               EXPECT_DOUBLE_EQ(t.shelf()->getDimensions()[0], 200.0);
               EXPECT_FALSE(t.window->levelSpreadsheet()->refusalMessage()->isVisible());
               t.expectPicked({t.shelf()}, "still the shelf");
           }},
          {"undo", [](Selection& t) { t.undo(); }}}},
        // An assembly deleted at the project level asks first; undo restores and picks it.
        {"assembly delete at the project level",
         {{"project level, second cabinet picked",
           [](Selection& t)
           {
               t.pickLevel(EditingLevel::Project);
               t.clickInView(*t.assembly(1));
               t.expectPicked({t.assembly(1)}, "the cabinet");
           }},
          {"delete selected",
           [](Selection& t)
           {
               t.boxes.clear();
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Delete selected")));
               // A single assembly already asks, unlike the single board in the first sequence,
               // which went without a question.
               ASSERT_EQ(t.boxes.size(), 1);
               EXPECT_TRUE(t.boxes.front().contains(QStringLiteral("Assembly1"))) << t.boxes.front().toStdString();
               EXPECT_EQ(t.project()->CAssemblyMixinCollection::getCount(), 1);
           }},
          {"undo",
           [](Selection& t)
           {
               t.undo();
               // Fatal because the next line dereferences the second cabinet, which is there only
               // if the undo restored it.
               ASSERT_EQ(t.project()->CAssemblyMixinCollection::getCount(), 2);
               t.expectPicked({t.assembly(1)}, "the restored cabinet");
           }},
          {"redo", [](Selection& t) { t.redo(); }},
          {"undo again", [](Selection& t) { t.undo(); }}}},
        // A merge from the view menu: the merged assembly is what the user sees picked; undo and redo
        // keep it so.
        {"merge two cabinets",
         {{"project level, first cabinet picked",
           [](Selection& t)
           {
               // This sequence comes last because it ends with the cabinets merged: the project
               // then has one assembly, and a step that needs a second would find none.
               t.pickLevel(EditingLevel::Project);
               t.clickInView(*t.assembly(0));
               t.expectPicked({t.assembly(0)}, "the first cabinet");
           }},
          {"merge this assembly with another",
           [](Selection& t)
           {
               // The box that asks for the second assembly: its first entry (the other cabinet), Ok.
               QTimer::singleShot(100,
                                  []
                                  {
                                      // Runs while runMenuEntry is still waiting, inside the event
                                      // loop of the modal box. That is why the timer has to be
                                      // started before the entry is triggered.
                                      QWidget* box = QApplication::activeModalWidget();
                                      // Without a modal box the list is empty and nothing is
                                      // clicked. The ampersand that marks a shortcut is taken out
                                      // before comparing, so "&Ok" matches as well as "Ok".
                                      for (QPushButton* button : box ? box->findChildren<QPushButton*>()
                                                                     : QList<QPushButton*>())
                                          if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Ok"))
                                              button->click();
                                  });
               ASSERT_TRUE(t.runMenuEntry(QStringLiteral("Merge this assembly with another")));
               ASSERT_EQ(t.project()->CAssemblyMixinCollection::getCount(), 1);
               t.expectPicked({t.assembly(0)}, "the merged assembly");
               SHItem* row = t.window->levelSpreadsheet()->model()->findRow(idOf(*t.assembly(0)));
               ASSERT_NE(row, nullptr);
               // Compares the rows themselves, so exactly one row may be selected, and it must be
               // the one of the merged assembly.
               EXPECT_EQ(t.window->levelSpreadsheet()->selectedRows(), std::vector<SHItem*>{row});
               t.shoot(QStringLiteral("merge-picks-the-merged-assembly"));
           }},
          {"undo of the merge", [](Selection& t) { t.undo(); }},
          {"redo of the merge",
           [](Selection& t)
           {
               t.redo();
               ASSERT_EQ(t.project()->CAssemblyMixinCollection::getCount(), 1);
               t.expectPicked({t.assembly(0)}, "the merged assembly again");
           }}}},
    };

    for (const Sequence& sequence : sequences)
    {
        SCOPED_TRACE(sequence.name);
        for (const Step& step : sequence.steps)
        {
            step.run(*this);
            // A fatal assertion in a step only leaves that step's lambda. Without this check the
            // following steps would go on and dereference what the failed one did not find. Failed
            // EXPECT checks do not stop the run.
            if (HasFatalFailure())
                return;
            // A failure is reported with both names, for example "insert a door then undo / undo
            // of the insert".
            expectObserversAgree(std::string(sequence.name) + " / " + step.name);
        }
    }
}

// Undo of a delete brings the rows back at their former places in every spreadsheet, not at the end.
TEST_F(Selection, UndoOfADeleteBringsTheRowsBackAtTheirPlaces)
{
    // Lists the first column of an item's direct children in row order, so comparing two lists
    // also compares places. A null parent gives an empty list.
    const auto names = [](QStandardItem* parent)
    {
        QStringList listed;
        for (int i = 0; parent && i < parent->rowCount(); ++i)
            listed << parent->child(i, 0)->text();
        return listed;
    };
    SpreadsheetForm* general = window->generalSpreadsheet();
    SpreadsheetForm* level = window->levelSpreadsheet();
    QStandardItem* generalRoot = general->model()->invisibleRootItem();
    QStandardItem* levelRoot = level->model()->invisibleRootItem();

    // Both sheets list the cabinets at this level, which is what makes the two lists comparable.
    pickLevel(EditingLevel::Project);
    const QStringList cabinets = names(generalRoot);
    ASSERT_EQ(cabinets.size(), 2);
    ASSERT_EQ(names(levelRoot), cabinets);
    // The first row is deleted on purpose. With cabinets A and B, a row put back at the end would
    // give B, A and fail, while deleting the last row could not show the difference.
    clickRow(level, *assembly(0));
    ASSERT_TRUE(runMenuEntry(QStringLiteral("Delete selected")));
    ASSERT_EQ(project()->CAssemblyMixinCollection::getCount(), 1);
    EXPECT_EQ(names(generalRoot), QStringList{cabinets.back()});
    undo();
    EXPECT_EQ(names(generalRoot), cabinets) << "the first cabinet's row is first again";
    EXPECT_EQ(names(levelRoot), cabinets);
    // Both cabinets are built alike, so the untouched one tells how many rows the restored one
    // must have.
    EXPECT_EQ(names(generalRoot->child(0, 0)).size(), names(generalRoot->child(1, 0)).size())
        << "with all its rows";

    // The first board of the first cabinet, at the assembly level.
    openFirstCabinet();
    // The item is fetched again through the root and not kept, because the delete and undo above
    // removed and restored that row.
    const QStringList elements = names(generalRoot->child(0, 0));
    ASSERT_EQ(names(levelRoot), elements);
    clickRow(level, *board(0));
    ASSERT_TRUE(runMenuEntry(QStringLiteral("Delete selected")));
    // Exactly one row less: the board is gone and the rest of the cabinet is still listed.
    EXPECT_EQ(names(levelRoot).size(), elements.size() - 1);
    undo();
    EXPECT_EQ(names(generalRoot->child(0, 0)), elements);
    EXPECT_EQ(names(levelRoot), elements);
    shoot(QStringLiteral("rows-restored-in-place"));
}

