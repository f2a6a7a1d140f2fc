// Edit modes and view states through the whole program under a display, as users meet them: a value
// still being typed when they save, close or undo; the program's shortcuts in its other windows;
// explode mode after a reopen; the shape point table against the stored outline; undo in the shape
// editor; the time worked when an unchanged project is closed; the pointer hint in small views.
#include "../spreadsheets/KitchenFixture.h"
#include "ProgramWindows.h"
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"
#include "common/TestSupport.h"

#include "appcore/IDatabase.h"
#include "appcore/TimeManager.h"
#include "commands/CController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "forms/HSDialog.h"
#include "forms/PanelHooks.h"
#include "mainframe/CMainWindow.h"
#include "model/CAssembly.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "platform/UserMessages.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/shapegui/ShapeToolBarUI.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/ShapeSpreadsheetWidget.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreViewport.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The variable exists for its initialiser, which registers the environment before the tests are
// run. GoogleTest takes ownership of the pointer, so it is not deleted here.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new programtest::ProgramEnvironment);

// Delivers one mouse event straight to the view and returns when it has been handled. Qt expects a
// move to name no button as its cause, so that case passes NoButton. The buttons argument holds
// what is down after the event: LeftButton for a press or a drag, NoButton for a release.
void sendMouse(QWidget* view, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// The side of a metric cabinet, 720 high and 510 deep, with a toe-kick notch at its bottom front and
// its top back corner rounded: seven points stored as (bottom, front).
struct OutlinePoint
{
    // The handles t1 and t2 are positions in the same (bottom, front) system, not offsets from the
    // point. They count only where the matching tangent flag is set.
    double bottom, front;
    bool tangent1 = false, tangent2 = false;
    double t1[2] = {0, 0}, t2[2] = {0, 0};
};

std::vector<OutlinePoint> notchedRoundedSide()
{
    // The points run up the front from 100 to 720, back along the top, through the rounded corner,
    // down the back to (0, 510), forward along the bottom to (0, 60) and up to (100, 60). The
    // closing edge to (100, 0) completes a notch 100 high and 60 deep.
    std::vector<OutlinePoint> points = {{100, 0}, {720, 0}, {720, 460}, {670, 510}, {0, 510}, {0, 60}, {100, 60}};
    // The curve runs from point 2 to point 3, so it is shaped by the second handle of its start
    // and the first handle of its end. Both handles lie towards the cut-off corner at (720, 510).
    points[2].tangent2 = true;
    points[2].t2[0] = 720, points[2].t2[1] = 490;
    points[3].tangent1 = true;
    points[3].t1[0] = 690, points[3].t1[1] = 510;
    return points;
}

// Builds a board with a closed outline: the points first, then one edge from each point to the
// next. The caller receives a bare pointer and hands the board to an assembly's collection.
CBoard* makeSide(const std::vector<OutlinePoint>& outline)
{
    auto* board = new CBoard(false);
    board->setName("Side");
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    // The side starts at the origin; both callers give it its real place with setLocation.
    kitchen::place(*board, 0.0, 0.0, 0.0, 720.0, 18.0, 510.0);
    std::vector<CControlPoint*> points;
    for (const OutlinePoint& p : outline)
    {
        auto* point = new CControlPoint;
        point->setX(p.bottom);
        point->setY(p.front);
        point->setHasTangent1(p.tangent1);
        point->setHasTangent2(p.tangent2);
        point->setTangent1X(p.t1[0]);
        point->setTangent1Y(p.t1[1]);
        point->setTangent2X(p.t2[0]);
        point->setTangent2Y(p.t2[1]);
        board->CControlPointMixinCollection::add(point);
        // The edges must refer to the very points the board holds, so the pointers are kept in
        // outline order for the next loop.
        points.push_back(point);
    }
    for (size_t i = 0; i < points.size(); ++i)
    {
        auto* edge = new CEdge;
        edge->setStartPoint(points[i]);
        // The modulo closes the outline: with seven points the last edge runs from point 6 to
        // point (6 + 1) % 7 = 0.
        edge->setEndPoint(points[(i + 1) % points.size()]);
        board->CEdgeMixinCollection::add(edge, -1);
    }
    for (int i = 0; i < 2; ++i)
        board->CSurfaceMixinCollection::add(new CSurface, -1);
    return board;
}
} // namespace

// Each test starts from a project that was saved to a fresh database and loaded again through the
// main window, so it works on stored data with real ids. Message boxes are answered by the fixture
// and their texts gathered in boxes, which a test clears before the step whose messages it checks.
class EditModes : public ::testing::Test
{
  public:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can count on the
        // engine, the database and the open project.
        ASSERT_NE(engine.engine(), nullptr);
        // Replacing the database first means that projects saved by an earlier test cannot be read
        // by this one. The services are bound to it afterwards.
        ASSERT_TRUE(testsupport::replaceProgramDatabase(testsupport::programFolder() +
                                                        QStringLiteral("/DefaultDatabase/woodworking.local.db3")));
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        panelhooks::installOrientationDialog(nullptr);
        panelhooks::installCloneDialog(nullptr);
        // Answers Yes wherever a box offers it and Ok otherwise, so the question about unsaved
        // changes on closing leads to a save. The callback captures this, which is why TearDown
        // has to put the previous presenter back before the fixture goes.
        previousPresenter = platform::setMessagePresenter(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request.text);
                return (request.buttons & platform::Yes) ? platform::Yes : platform::Ok;
            });
        controller->newModel();
        kitchen::install(2, 2);
        // Metric units, so that lengths such as 720 and 510 appear in the tables as the same plain
        // numbers.
        project()->setUnits(0);
        // A side apart from the other boards, the second board of the first cabinet.
        CAssembly* cabinet = assembly(0);
        CBoard* shelf = cabinet->CBoardMixinCollection::getAt(1, nullptr);
        const double shelfAt[3] = {20.0, 500.0, 50.0};
        shelf->setLocation(shelfAt);
        CBoard* side = makeSide(notchedRoundedSide());
        const double sideAt[3] = {0.0, 20.0, 40.0};
        side->setLocation(sideAt);
        // Added after the two boards already there, the side gets index 2. The accessor side()
        // depends on that place.
        cabinet->CBoardMixinCollection::add(side);
        ASSERT_TRUE(controller->saveModel());
        // The id is read after the save, which is what assigns it. The new model then drops the
        // project from memory, so openProject below has to load it from the database.
        projectId = project()->getDatabaseId();
        controller->newModel();
        window = std::make_unique<CMainWindow>();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->show();
        // The window must be on screen and active before keys and mouse events are sent, since
        // focus and shortcuts depend on the active window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->openProject(projectId);
        ASSERT_NE(project(), nullptr);
        settle();
        // Messages from the set-up are dropped, so a test sees those of its own steps.
        boxes.clear();
    }

    void TearDown() override
    {
        // The project goes first, while the window still exists, then the window. The presenter is
        // restored last, so a message raised by either step is still answered by the fixture and
        // cannot wait for a user.
        controller->newModel();
        window.reset();
        platform::setMessagePresenter(previousPresenter);
    }

    // Runs the event loop for 60 ms, so that queued signals, timers and repaints started by the
    // last step are handled before the test looks at the result. A plain sleep would not process
    // them.
    void settle() { QTest::qWait(60); }

    // The accessors walk down from the controller at each call. Closing and reopening replaces the
    // project and its objects, so a pointer kept across such a step would point to something gone.
    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int i = 0) const { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    CBoard* board(int i) const { return assembly()->CBoardMixinCollection::getAt(i, nullptr); }
    CBoard* side() const { return board(2); }
    CDoor* door() const { return assembly()->CDoorMixinCollection::getAt(0, nullptr); }

    // One value of the database, as a later reopen would read it.
    QVariant stored(const QString& sql)
    {
        // Reads through a connection of its own scope instead of asking the model. Without a
        // database, on an SQL error or when no row matches, an invalid QVariant comes back, which
        // reads as an empty string or 0.
        CConnectionScope scope(currentDatabase());
        if (!scope.database())
            return QVariant();
        QSqlQuery query = scope.database()->newQuery();
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }

    bool saidSaved() const
    {
        // Compares the whole text. Clear boxes before the save in question, or the message of an
        // earlier save counts as well.
        return std::find(boxes.begin(), boxes.end(), QStringLiteral("Project successfully saved")) != boxes.end();
    }

    template <class T> T* panelField(const char* name)
    {
        // The panel changes with the current item and level, so it is looked up at each call. Null
        // means that there is no panel, or that it has no child of this name and type.
        QWidget* panel = window->currentLevelPanel();
        return panel ? panel->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // The keys as a user presses them on the widget with the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the widget that has the focus, whichever window it is in, so a test chooses
        // the receiving window by activating it first. The active window is used when no widget
        // has the focus.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        settle();
    }

    void clickToolbar(QAction* action)
    {
        // widgetForAction gives null when the action is not on this toolbar. Clicking the button
        // sends a real press and release, which triggering the action directly would skip.
        QWidget* button = window->ui.mainToolBar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // An entry of a view's own menu, opened with the menu key: whether it is checked, clicked when asked.
    std::optional<bool> viewMenuEntry(const QString& text, bool click)
    {
        OgreView* view = nullptr;
        // The first visible 3D view is taken; views of other kinds and hidden ones are passed
        // over.
        for (View* shown : layout()->getViews())
            if (auto* candidate = dynamic_cast<OgreView*>(shown); candidate && candidate->isVisible() && !view)
                view = candidate;
        if (!view)
            return std::nullopt;
        std::optional<bool> checked;
        // Scheduled before the event is sent, because an open menu runs its own event loop and
        // holds sendEvent until it closes. The callback writes to locals by reference, so it
        // relies on running within that time.
        QTimer::singleShot(300,
                           [&]
                           {
                               auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                               if (!menu)
                                   return;
                               if (QAction* action = programtest::findMenuEntry(*menu, text))
                               {
                                   // Read before the click, so the result is the state the user
                                   // found: switching an unchecked entry on returns false.
                                   checked = action->isChecked();
                                   if (click && action->isEnabled())
                                   {
                                       // The click goes to the middle of the entry's rectangle. It
                                       // closes the menu itself, hence the return that skips
                                       // close().
                                       QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                         menu->actionGeometry(action).center());
                                       return;
                                   }
                               }
                               // Reached when the entry is absent, disabled or only to be read.
                               // The menu has to be closed here, or the call waiting for it would
                               // not come back.
                               menu->close();
                           });
        const QPoint at(view->width() - 30, view->height() - 30);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &event);
        settle();
        // Empty when no view is visible or the entry was not found, which lets a test tell a
        // missing entry from an unchecked one.
        return checked;
    }

    OgreViewLayout* layout() const
    {
        return qobject_cast<OgreViewLayout*>(window->centralFrame()->getOrgeForm()->getViewLayout());
    }

    void shoot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(TW_SCREENSHOT_DIR));
        // Gives the views extra time to draw. Window 0 then grabs the whole screen, so dialogs
        // beside the main window are in the picture too.
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(TW_SCREENSHOT_DIR) + QLatin1Char('/') +
                                                            name + QStringLiteral(".png"));
    }

    // --- Shape mode as the board details panel enters it ---

    QPushButton* detailsButton(const char* name)
    {
        return panelField<QPushButton>(name);
    }

    // Enters shape mode on the side by the button a user would press. A disabled button ignores
    // click(), so its state is checked first, and the last check shows that the mode really began.
    // editor() and editorView() give null until then.
    void enterShapeMode()
    {
        ASSERT_TRUE(programtest::goToBoardDetails(*side(), false));
        settle();
        QPushButton* shape = detailsButton("btnShape");
        ASSERT_NE(shape, nullptr);
        ASSERT_TRUE(shape->isEnabled());
        shape->click();
        settle();
        ASSERT_TRUE(project()->isEditSurfaceMode());
    }

    ContourEditor* editor() const
    {
        for (View* shown : layout()->getViews())
            if (auto* view = dynamic_cast<OgreView*>(shown); view && view->getContourEditor())
                return dynamic_cast<ContourEditor*>(view->getContourEditor());
        return nullptr;
    }

    OgreView* editorView() const
    {
        for (View* shown : layout()->getViews())
            if (auto* view = dynamic_cast<OgreView*>(shown); view && view->getContourEditor())
                return view;
        return nullptr;
    }

    // The pixel of the editing view where an outline point (bottom, front) shows: the editor reads a
    // side's world point as (z, x).
    QPoint pixelOfOutline(OgreView* view, double bottom, double front)
    {
        Ogre::Camera* camera = view->getCamera();
        // The outline's front value becomes world x and its bottom value world z: the point (720,
        // 510) lies at (510, 0, 720).
        const Ogre::Vector3 world(float(front), 0.0f, float(bottom));
        // Multiplying a Vector3 by the projection matrix also divides by w, so the result is
        // already in the range -1 to 1 for points in view.
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        const Ogre::Viewport* viewport = camera->getViewport();
        // Maps -1 to 1 onto the viewport. In a view 800 wide an x of 0.5 gives 1.5 * 0.5 * 800 =
        // 600. The y axis is turned round because pixel rows count downwards.
        return QPoint(int(std::lround((ndc.x + 1.0f) * 0.5f * float(viewport->getActualWidth()))),
                      int(std::lround((1.0f - ndc.y) * 0.5f * float(viewport->getActualHeight()))));
    }

    void dragOutlinePoint(double bottom, double front, double toBottom, double toFront)
    {
        OgreView* view = editorView();
        ASSERT_NE(view, nullptr);
        // Both pixels are worked out before the press, so nothing the drag changes in the view can
        // shift the target.
        const QPoint from = pixelOfOutline(view, bottom, front);
        const QPoint to = pixelOfOutline(view, toBottom, toFront);
        sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Four moves at a quarter, half, three quarters and the full distance, as a hand would
        // make them. Multiplying before dividing makes the last one land exactly on the target.
        for (int i = 1; i <= 4; ++i)
            sendMouse(view, QEvent::MouseMove, from + (to - from) * i / 4, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        settle();
    }

    // The side's outline in the model: (bottom, front) of each edge's start point.
    std::vector<std::pair<double, double>> sideOutline() const
    {
        std::vector<std::pair<double, double>> points;
        // A closed outline has as many edges as points, so the point count serves as the edge
        // count. Going by edges gives the order along the outline rather than the order in the
        // point collection.
        for (int i = 0; i < side()->CControlPointMixinCollection::getCount(); ++i)
            if (const CControlPoint* p = side()->getEdgeStartPoint(i))
                points.emplace_back(p->getX(), p->getY());
        return points;
    }

    // Declared before the window, so it is destroyed after it: the views must not outlive the
    // engine they draw with.
    viewstest::ViewsEngine engine{false};
    CEntityFactory factory;
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    QStringList boxes;
    platform::MessagePresenter previousPresenter;
    int projectId = 0;
};

// A value still in its field is what Save stores and what Undo takes back.
TEST_F(EditModes, SaveCloseAndUndoApplyTheValueStillBeingTyped)
{
    // Filled in the last row before the project closes, since door() has no project to look in
    // afterwards.
    int doorId = 0;
    // One user action and its result. The rows share one project and build on each other: the undo
    // row expects the door note that the row before it saved, so their order matters.
    struct Row
    {
        const char* steps;
        std::function<void()> run;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"the cabinet's Unique Name typed without Enter, then Ctrl+S",
         [&]
         {
             ASSERT_TRUE(programtest::goTo(*assembly(), EditingLevel::Project));
             settle();
             auto* name = panelField<QLineEdit>("lineEditName");
             ASSERT_NE(name, nullptr);
             name->setFocus();
             // The typed text replaces the old name. No Enter follows, so the name is still in the
             // field when Ctrl+S comes.
             name->selectAll();
             QTest::keyClicks(name, "Base unit 60");
             press(Qt::Key_S, Qt::ControlModifier);
         },
         [&]
         {
             EXPECT_EQ(stored(QStringLiteral("SELECT assembly_assembly_name FROM assembly WHERE assembly_id = %1")
                                  .arg(assembly()->getDatabaseId()))
                           .toString(),
                       "Base unit 60");
             EXPECT_TRUE(saidSaved());
             EXPECT_TRUE(window->centralFrame()->getBreadcrumbLabel()->text().contains("Base unit 60"));
             EXPECT_EQ(panelField<QLineEdit>("lineEditName"), QApplication::focusWidget())
                 << "the focus stays in the field";
         }},
        {"a door note, then Tab, then Ctrl+S",
         [&]
         {
             ASSERT_TRUE(programtest::goTo(*door(), EditingLevel::Assembly));
             settle();
             auto* notes = panelField<QTextEdit>("textEdit");
             ASSERT_NE(notes, nullptr);
             notes->setFocus();
             QTest::keyClicks(notes, "Soft-close hinges");
             // A text edit can take Tab as a character. The note expected below has none, so the
             // key must move the focus on instead.
             press(Qt::Key_Tab);
             press(Qt::Key_S, Qt::ControlModifier);
         },
         [&]
         {
             EXPECT_EQ(door()->getNotes(), "Soft-close hinges");
             EXPECT_EQ(stored(QStringLiteral("SELECT door_door_notes FROM door WHERE door_id = %1")
                                  .arg(door()->getDatabaseId()))
                           .toString(),
                       "Soft-close hinges");
             EXPECT_TRUE(saidSaved());
         }},
        {"a door note typed, then the toolbar's Undo, then its Redo",
         [&]
         {
             ASSERT_TRUE(programtest::goTo(*door(), EditingLevel::Assembly));
             settle();
             auto* notes = panelField<QTextEdit>("textEdit");
             ASSERT_NE(notes, nullptr);
             notes->setFocus();
             // Puts the cursor behind the note of the row before, so the typed words are added to
             // it.
             notes->moveCursor(QTextCursor::End);
             QTest::keyClicks(notes, " and a damper");
             clickToolbar(window->ui.actionUndo);
             // The pending text becomes a step of its own and is then undone whole: the earlier
             // note remains, neither cut by one letter nor removed as well.
             EXPECT_EQ(door()->getNotes(), "Soft-close hinges");
             EXPECT_EQ(panelField<QTextEdit>("textEdit")->toPlainText(), "Soft-close hinges");
             clickToolbar(window->ui.actionRedo);
         },
         [&]
         {
             EXPECT_EQ(door()->getNotes(), "Soft-close hinges and a damper");
             EXPECT_EQ(panelField<QTextEdit>("textEdit")->toPlainText(), "Soft-close hinges and a damper");
         }},
        {"the door's name typed, then Close Project: the close asks to save it",
         [&]
         {
             ASSERT_TRUE(programtest::goTo(*door(), EditingLevel::Assembly));
             settle();
             auto* name = panelField<QLineEdit>("lineEditName");
             ASSERT_NE(name, nullptr);
             name->setFocus();
             name->selectAll();
             QTest::keyClicks(name, "Left door");
             doorId = door()->getDatabaseId();
             // The save question is answered Yes by the fixture, so the typed name has to be in
             // the model before the question decides what is stored.
             window->onCloseProject();
             settle();
         },
         [&]
         {
             EXPECT_TRUE(boxes.contains("The project has been modified.\nDo you want to save your changes?"));
             EXPECT_EQ(stored(QStringLiteral("SELECT door_door_name FROM door WHERE door_id = %1").arg(doorId)).toString(),
                       "Left door");
             EXPECT_EQ(project(), nullptr) << "closed";
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.steps);
        boxes.clear();
        row.run();
        row.check();
        // The difference of the addresses is the row's index, so the pictures are numbered from 0
        // to 3.
        shoot(QStringLiteral("field-in-edit-") + QString::number(&row - rows.data()));
    }
}

// The holes window and the other windows that stay open beside the main window take its shortcuts.
TEST_F(EditModes, SaveUndoAndRedoKeysWorkInTheHolesWindowAndTheShapeTable)
{
    ASSERT_TRUE(programtest::goToBoardDetails(*board(0), true));
    settle();
    // A change to save: the board renamed in the panel.
    auto* name = panelField<QLineEdit>("lineEditName");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Drilled side");
    // Return commits the name as a command, which gives Ctrl+S something to store and Ctrl+Z
    // something to take back.
    press(Qt::Key_Return);
    ASSERT_EQ(board(0)->getName(), "Drilled side");
    QPushButton* holes = detailsButton("btnHolesSpreadsheet");
    ASSERT_NE(holes, nullptr);
    ASSERT_TRUE(holes->isEnabled());
    holes->click();
    settle();
    HSDialog* dialog = nullptr;
    for (HSDialog* candidate : window->findChildren<HSDialog*>())
        if (candidate->isVisible())
            dialog = candidate;
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    // press() follows the focus, so without this wait the keys could still reach the main window
    // and the test would prove nothing about the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    shoot(QStringLiteral("holes-window-active"));

    boxes.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(saidSaved()) << "Ctrl+S in the Holes window saves";
    const QString storedName =
        QStringLiteral("SELECT board_board_name FROM board WHERE board_id = %1").arg(board(0)->getDatabaseId());
    EXPECT_EQ(stored(storedName).toString(), "Drilled side");
    // The save must leave the dialog active, as the next two keys are meant for it.
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Saving does not clear the undo history: the rename made before the save can still be taken
    // back.
    EXPECT_EQ(board(0)->getName(), "Board0") << "Ctrl+Z in the Holes window undoes";
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board(0)->getName(), "Drilled side") << "Ctrl+Y in the Holes window redoes";
    dialog->hide();
    settle();

    // The shape point table of shape mode: a point dragged, then undone and saved from the table.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    enterShapeMode();
    detailsButton("btnShapeSpreadsheet")->click();
    settle();
    QWidget* table = nullptr;
    for (ShapeSpreadsheetWidget* candidate : window->findChildren<ShapeSpreadsheetWidget*>())
        if (candidate->isVisible())
            table = candidate->window();
    ASSERT_NE(table, nullptr);
    // The select tool has to be on, or the press would not pick up the point for the drag.
    editor()->getToolBar()->ui().mBtnSelect->click();
    dragOutlinePoint(720, 0, 700, 20);
    // Makes sure that there is an edit to undo. The new position is not compared with (700, 20),
    // because a drag is rounded to pixels; the undo below restores the exact old values.
    ASSERT_NE(sideOutline()[1], (std::pair<double, double>(720, 0))) << "the drag reached the side";
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sideOutline()[1], (std::pair<double, double>(720, 0)));
    boxes.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(saidSaved()) << "Ctrl+S in the shape point table saves";
}

// Explode mode stored with the project is shown again after a reopen and stays stored.
TEST_F(EditModes, ExplodeModeComesBackAfterAReopen)
{
    // Built while the project is open. The cabinet keeps its id in the database, so the same query
    // serves after the reopen.
    const QString storedFlag =
        QStringLiteral("SELECT assembly_exploded FROM assembly WHERE assembly_id = %1").arg(assembly()->getDatabaseId());
    ASSERT_TRUE(programtest::goTo(*assembly(), EditingLevel::Assembly));
    settle();
    // The result is the state before the click, so false here means that the mode was off and has
    // now been switched on.
    ASSERT_EQ(viewMenuEntry("Explode", true), std::optional<bool>(false));
    ASSERT_TRUE(layout()->isExploded());
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(stored(storedFlag).toInt(), 1);

    window->onCloseProject();
    settle();
    window->openProject(projectId);
    settle();
    ASSERT_TRUE(assembly()->isExploded()) << "the stored flag is read";
    ASSERT_TRUE(programtest::goTo(*assembly(), EditingLevel::Assembly));
    settle();
    // Checked again because going to the cabinet's level must not reset the flag that was just
    // loaded.
    EXPECT_TRUE(assembly()->isExploded());
    EXPECT_TRUE(layout()->isExploded()) << "the cabinet is shown exploded";
    EXPECT_EQ(viewMenuEntry("Explode", false), std::optional<bool>(true));
    EXPECT_FALSE(window->ui.miInsert->isEnabled()) << "inserting waits for the explosion to end";
    shoot(QStringLiteral("explode-after-reopen"));
    boxes.clear();
    window->onSaveModel();
    // A save after the reopen writes the flag anew, so this would fail if loading or showing the
    // cabinet had cleared it in the model.
    EXPECT_EQ(stored(storedFlag).toInt(), 1) << "the next save keeps it";

    // Switched off by the user, it is stored off.
    ASSERT_EQ(viewMenuEntry("Explode", true), std::optional<bool>(true));
    EXPECT_FALSE(layout()->isExploded());
    EXPECT_TRUE(window->ui.miInsert->isEnabled());
    window->onSaveModel();
    EXPECT_EQ(stored(storedFlag).toInt(), 0);
}

// The shape point table shows each point as the toolbar and the database have it.
TEST_F(EditModes, TheShapeTableShowsTheStoredOutlineOfANotchedRoundedSide)
{
    enterShapeMode();
    QPushButton* sheetButton = detailsButton("btnShapeSpreadsheet");
    ASSERT_NE(sheetButton, nullptr);
    sheetButton->click();
    settle();
    ShapeSpreadsheetWidget* table = nullptr;
    for (ShapeSpreadsheetWidget* candidate : window->findChildren<ShapeSpreadsheetWidget*>())
        if (candidate->isVisible())
            table = candidate;
    ASSERT_NE(table, nullptr);
    shoot(QStringLiteral("shape-point-table"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Point Front");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Point Bottom");

    // The stored outline: every point, with its handles, once in the table.
    std::vector<QStringList> storedRows;
    {
        CConnectionScope scope(currentDatabase());
        QSqlQuery query = scope.database()->newQuery();
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT control_point_x, control_point_y, control_point_tangent_1_x, "
                                              "control_point_tangent_1_y, control_point_tangent_2_x, "
                                              "control_point_tangent_2_y, control_point_has_tangent_1, "
                                              "control_point_has_tangent_2 FROM control_point WHERE board_id = %1")
                                   .arg(side()->getDatabaseId())));
        while (query.next())
        {
            // Uses the widget's own number format, so the database values can be compared with the
            // cells as text.
            auto n = [&](int column) { return ShapeSpreadsheetWidget::number(query.value(column).toDouble()); };
            const bool t1 = query.value(6).toInt() != 0, t2 = query.value(7).toInt() != 0;
            // The table shows front before bottom, so y comes before x in each pair, and a missing
            // handle leaves its two cells empty. The point (720, 460) with its second handle at
            // (720, 490) gives 460, 720, two blanks, 490, 720.
            storedRows.push_back({n(1), n(0), t1 ? n(3) : QString(), t1 ? n(2) : QString(), t2 ? n(5) : QString(),
                                  t2 ? n(4) : QString()});
        }
    }
    ASSERT_EQ(storedRows.size(), 7u);
    std::vector<QStringList> shownRows;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        QStringList cells;
        // Column 0 is left out, as the query has no value to compare it with.
        for (int column = 1; column <= 6; ++column)
            cells << table->item(row, column)->text();
        shownRows.push_back(cells);
    }
    // The query sets no order, so both lists are sorted before they are compared. The sort goes by
    // text, which serves as well as numbers when both sides use the same format.
    std::sort(storedRows.begin(), storedRows.end());
    std::sort(shownRows.begin(), shownRows.end());
    EXPECT_EQ(shownRows, storedRows);
    // The corners of the 510 deep side read 0 and 510 from the front, as the toolbar shows them.
    ASSERT_EQ(table->rowCount(), 7);
    // Here the order does count: row 1 is the point (720, 0) and row 4 is (0, 510), each shown
    // with its front value first.
    EXPECT_EQ(table->item(1, 1)->text(), "0");
    EXPECT_EQ(table->item(1, 2)->text(), "720");
    EXPECT_EQ(table->item(4, 1)->text(), "510");
    EXPECT_EQ(table->item(4, 2)->text(), "0");
    EXPECT_EQ(table->item(2, 5)->text(), "490") << "the rounded corner's handle";

    // The toolbar agrees for a picked point.
    editor()->getToolBar()->ui().mBtnSelect->click();
    OgreView* view = editorView();
    ASSERT_NE(view, nullptr);
    const QPoint corner = pixelOfOutline(view, 0, 510);
    // Press and release on the same pixel pick the point without moving it, so the toolbar shows
    // its stored position and not the rounded one of the pixel.
    sendMouse(view, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, corner, Qt::NoButton);
    settle();
    const PointProperties& picked = editor()->getToolBar()->pointProperties();
    EXPECT_NEAR(picked.location.x, 510.0, 1e-3) << "Point Front in the toolbar";
    EXPECT_NEAR(picked.location.y, 0.0, 1e-3) << "Point Bottom in the toolbar";
}

// Every undo in the shape editor steps back one edit, after the toolbar's Cancel and its undo too. The
// plain side is reshaped as users do it: a notch from two inserted points and a dragged corner, and a
// rounded corner.
TEST_F(EditModes, EveryUndoOfTheShapeEditorStepsBackOneEdit)
{
    // The side as a plain rectangle first.
    {
        CBoard* plain = side();
        std::vector<OutlinePoint> rectangle = {{0, 0}, {720, 0}, {720, 510}, {0, 510}};
        auto* replacement = makeSide(rectangle);
        // The location is copied before the old side is removed; plain is not used after the
        // removal.
        replacement->setLocation(plain->getLocation());
        int key = -1;
        // getAt writes the key of the board it returns, so leaving the loop at the match keeps the
        // side's key. The new board takes the same key once the old one has freed it.
        for (int i = 0; i < assembly()->CBoardMixinCollection::getCount(); ++i)
            if (assembly()->CBoardMixinCollection::getAt(i, &key) == plain)
                break;
        assembly()->CBoardMixinCollection::remove(key);
        assembly()->CBoardMixinCollection::add(replacement, key);
        // The boards were exchanged directly in the collection and not by a command, so the window
        // has to be told before it shows the new side.
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        settle();
    }
    enterShapeMode();
    ShapeToolBar* toolbar = editor()->getToolBar();
    OgreView* view = editorView();
    ASSERT_NE(view, nullptr);
    // Entry 0 is the outline at the start and entry n the one after step n. Undoing step n must
    // therefore bring back entry n - 1.
    std::vector<std::vector<std::pair<double, double>>> states{sideOutline()};
    auto clickAt = [&](double bottom, double front)
    {
        const QPoint at = pixelOfOutline(view, bottom, front);
        sendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        settle();
    };
    struct Step
    {
        const char* what;
        std::function<void()> run;
        int commands; // undo steps the edit takes
    };
    // The steps are a chain: the second click relies on the insert tool chosen in the first, and
    // the drag needs both inserted points.
    const std::vector<Step> steps = {
        {"a point inserted on the front edge", [&] { toolbar->ui().mBtnInsertPoint->click(); clickAt(100, 0); }, 1},
        {"a point inserted on the bottom edge", [&] { clickAt(0, 60); }, 1},
        {"the corner dragged in to make the notch",
         [&]
         {
             toolbar->ui().mBtnSelect->click();
             // The corner moves to (100, 60), between the inserted points (100, 0) and (0, 60),
             // which turns the plain corner into the notch.
             dragOutlinePoint(0, 0, 100, 60);
         },
         1},
        {"the top back corner rounded", [&] { toolbar->ui().mBtnPointFillet->click(); clickAt(720, 510); }, 1},
    };
    std::vector<std::vector<std::pair<double, double>>> afterEach;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        const int before = controller->getCurrentCommandId();
        step.run();
        ASSERT_NE(sideOutline(), states.back()) << "the step reached the side";
        // An edit has to arrive as a command as well as change the outline, or the undo count
        // further down would not match.
        ASSERT_NE(controller->getCurrentCommandId(), before);
        states.push_back(sideOutline());
    }
    toolbar->ui().mBtnCancel->click();
    settle();
    // Cancel takes back all four edits at once and is itself a single undo step, so one Ctrl+Z
    // returns to the last outline.
    EXPECT_EQ(sideOutline(), states.front()) << "Cancel brings back the outline of the start";
    window->activateWindow();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sideOutline(), states.back()) << "the undo of Cancel brings the edits back";
    // Each undo steps back one shape command: the outline changes every time until the start.
    int undos = 0;
    // Goes backwards from the last edit. The index is step - 1, so the unsigned counter stops at 1
    // and does not wrap below zero. With four steps the undos lead to states[3], [2], [1] and [0].
    for (size_t step = steps.size(); step >= 1; --step)
        for (int command = 0; command < steps[step - 1].commands; ++command)
        {
            SCOPED_TRACE(std::string("undo ") + std::to_string(++undos) + " in " + steps[step - 1].what);
            const auto before = sideOutline();
            press(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(project()->isEditSurfaceMode());
            EXPECT_NE(sideOutline(), before) << "the undo did something";
            // An edit made of several commands reaches its earlier outline with the last of them,
            // so the exact comparison waits for that one.
            if (command + 1 == steps[step - 1].commands)
            {
                EXPECT_EQ(sideOutline(), states[step - 1]);
            }
        }
    EXPECT_EQ(sideOutline(), states.front());
    // With the edits used up, the next undo takes back the entry into shape mode and leaves the
    // outline alone.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(project()->isEditSurfaceMode()) << "the next undo leaves shape mode";
    EXPECT_EQ(sideOutline(), states.front());
}

// Undoing "Exit Shape" comes back into shape mode with the face tools grey, as on the first entry.
TEST_F(EditModes, UndoingExitShapeKeepsTheFaceToolsGrey)
{
    const char* faceTools[] = {"btnHoles", "btnNonRound", "btnSurfacing", "btnHolesSpreadsheet"};
    enterShapeMode();
    // Looks the buttons up again at each call, because the panel may have been rebuilt between the
    // two checks.
    auto expectGrey = [&](const char* when)
    {
        SCOPED_TRACE(when);
        for (const char* name : faceTools)
        {
            QPushButton* button = detailsButton(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(button->isEnabled()) << name;
        }
        auto* edge = panelField<QGroupBox>("groupBoxEdge");
        ASSERT_NE(edge, nullptr);
        EXPECT_FALSE(edge->isEnabled());
        EXPECT_EQ(detailsButton("btnShape")->text(), "Exit Shape");
    };
    expectGrey("first entry");
    editor()->getToolBar()->ui().mBtnSelect->click();
    // An edit made before leaving, so the undo that follows has to take back the exit and not this
    // drag.
    dragOutlinePoint(720, 0, 710, 10);
    detailsButton("btnShape")->click();
    settle();
    ASSERT_FALSE(project()->isEditSurfaceMode());
    clickToolbar(window->ui.actionUndo);
    ASSERT_TRUE(project()->isEditSurfaceMode());
    expectGrey("after undoing Exit Shape");
    shoot(QStringLiteral("shape-mode-after-undo-exit"));
}

// The time worked on an unchanged project since its last save is kept when it is closed.
TEST_F(EditModes, ClosingAnUnchangedProjectKeepsTheTimeTracked)
{
    const QString storedTime =
        QStringLiteral("SELECT project_time_spent FROM project WHERE project_id = %1").arg(projectId);
    struct Row
    {
        const char* steps;
        // Seconds of work to simulate: 11 * 60 + 37 = 697.
        int seconds;
        std::function<void()> close;
    };
    const std::vector<Row> rows = {
        {"worked 37 s, Close Project", 37, [&] { window->onCloseProject(); }},
        {"worked 11 min 37 s, opened another project", 697, [&] { ASSERT_TRUE(window->closeProject()); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.steps);
        if (!project() || project()->getDatabaseId() != projectId)
            window->openProject(projectId);
        settle();
        // With changes pending, the close would ask and save the project anyway, and the test
        // would not show that the time is kept without them.
        ASSERT_FALSE(controller->isModified());
        // One call stands for one second worked, so the time passes without waiting for it.
        for (int i = 0; i < row.seconds; ++i)
            getTimeManager().updateTimer();
        // Taken before the close, while the time still belongs to this project.
        const QDateTime tracked = getTimeManager().getElapsed();
        row.close();
        settle();
        EXPECT_TRUE(boxes.filter("modified").isEmpty()) << "nothing to ask";
        EXPECT_EQ(stored(storedTime).toString(), tracked.toString(Qt::ISODateWithMs));
        // Reopening checks the way back from the database and leaves the project open for the next
        // row.
        window->openProject(projectId);
        settle();
        EXPECT_EQ(TimeManager::formatElapsed(getTimeManager().getElapsed()), TimeManager::formatElapsed(tracked))
            << "the reopened project counts on from there";
    }
}

// The coordinate hint stays inside the view, also in the small views of the seven-view layout.
TEST_F(EditModes, ThePointerHintStaysInsideTheSmallViews)
{
    ASSERT_TRUE(programtest::goTo(*assembly(), EditingLevel::Assembly));
    window->centralFrame()->setNumViews(6);
    QTest::qWait(300);
    std::vector<OgreView*> small;
    for (View* shown : layout()->getViews())
        if (auto* view = dynamic_cast<OgreView*>(shown);
            view && view->isVisible() && view->getViewType() >= View::Back && view->getViewType() <= View::Right)
            small.push_back(view);
    ASSERT_GE(small.size(), 3u);
    // The narrowest view comes first, where the hint is most likely to run over an edge.
    std::sort(small.begin(), small.end(), [](OgreView* a, OgreView* b) { return a->width() < b->width(); });
    OgreView* view = small.front();
    struct Row
    {
        const char* where;
        double x, y; // share of the view's width and height
    };
    const Row rows[] = {{"top left", 0.05, 0.05}, {"right edge", 0.97, 0.3}, {"bottom edge", 0.3, 0.97},
                        {"bottom right corner", 0.98, 0.98}, {"middle", 0.5, 0.5}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.where);
        const QPoint at(int(view->width() * row.x), int(view->height() * row.y));
        // The pointer has to enter the view before it moves, as it would on screen. The check that
        // follows confirms that the view is the one to show the hint.
        QEnterEvent enter(QPointF(at), view->mapToGlobal(QPointF(at)), view->mapToGlobal(QPointF(at)));
        QApplication::sendEvent(view, &enter);
        sendMouse(view, QEvent::MouseMove, at, Qt::NoButton);
        ASSERT_TRUE(view->isHintTarget());
        // Draws at once, so the title overlay holds the hint's place for this pointer position and
        // not for the row before.
        view->renderView();
        OgreViewTitle* title = view->getTitleOverlay();
        ASSERT_NE(title, nullptr);
        // An empty hint would fit anywhere and let the bounds below pass without testing them.
        ASSERT_GT(title->getHintWidth(), 0);
        EXPECT_GE(title->getHintLeft(), 0.0f);
        EXPECT_GE(title->getHintTop(), 0.0f);
        EXPECT_LE(title->getHintLeft() + float(title->getHintWidth()), float(title->getViewportWidth()));
        EXPECT_LE(title->getHintTop() + float(title->getHintHeight()), float(title->getViewportHeight()));
        // Of the five rows just "top left" is below half in both directions; "middle" is exactly
        // 0.5. There the hint has room and starts 20 pixels to the right of the pointer.
        if (row.x < 0.5 && row.y < 0.5)
        {
            EXPECT_EQ(title->getHintLeft(), float(at.x() + 20)) << "beside the pointer where there is room";
        }
        shoot(QStringLiteral("hint-") + QString::fromLatin1(row.where).replace(' ', '-'));
    }
}

