// The enable rules of the main window's actions, menus and toolbars per editing level, current element,
// board and edge, and mode.
#include "MainWindowFixture.h"

#include "commands/ProjectSelection.h"

#include "commands/CInsertMaterialsModeCommand.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

namespace
{
// What the Insert menu and the toolbars offer at one level.
struct LevelRow
{
    // Goes only into the trace message, so a failed expectation says which row was being checked;
    // it plays no part in reaching the level.
    const char* name;
    EditingLevel level;
    bool newMenu;
    // Expected for both the plain and the standard assembly entry. The board flag below covers its
    // two entries in the same way, and doorDrawer covers the door and the drawer entry.
    bool assembly;
    bool board;
    bool doorDrawer;
    bool hardware;
    bool boardAttributes;
    bool insertAssemblyButton;
    // One expectation shared by the four toolbar buttons that insert a board, hardware, a door or
    // a drawer. They are on in the assembly row only, so at door level the Insert menu offers a
    // board while this toolbar button stays off.
    bool assemblyButtons;
    // Compared with whether the toolbar is shown, not with whether it is enabled.
    bool inObjectToolbar;
};

// The values are matched to the fields by position and nearly all are bool, so a field added in
// the middle of LevelRow shifts the later columns without a compile error. Example: the door row
// reads newMenu true, assembly false, board true, doorDrawer false, hardware true, then three
// false, and inObjectToolbar true. The test walks the rows in this order in one session, so a
// level is entered from the one before it.
const LevelRow levelRows[] = {
    {"project", EditingLevel::Project, true, true, false, false, false, false, true, false, false},
    {"assembly", EditingLevel::Assembly, true, false, true, true, true, false, false, true, false},
    {"board details", EditingLevel::BoardInAssembly, false, false, false, false, false, true, false, false,
     false},
    {"door", EditingLevel::Door, true, false, true, false, true, false, false, false, true},
    {"drawer", EditingLevel::Drawer, true, false, true, false, true, false, false, false, true},
    {"hardware", EditingLevel::HardwareInAssembly, true, false, true, false, false, false, false, false,
     true},
    {"door board details", EditingLevel::BoardInDoor, false, false, false, false, false, true, false, false,
     false},
};
} // namespace

// Adds a single helper to the shared window fixture. The tests use it when they need a level
// entered, and call goTo directly when an element should only be current at its parent's level.
class EnableRules : public MainWindowTest
{
  protected:
    // Moves down to the level through the elements of the kitchen's first assembly.
    void reach(EditingLevel level)
    {
        // Nested levels are approached from above: the element is first visited at the assembly
        // level and then entered at its own. For a drawer that means goTo with Assembly, then goTo
        // with Drawer, on the same element.
        switch (level)
        {
        case EditingLevel::Project:
            goTo(*assembly(), EditingLevel::Project);
            break;
        case EditingLevel::Assembly:
            goTo(*assembly(), EditingLevel::Assembly);
            break;
        case EditingLevel::BoardInAssembly:
            goTo(*board(), EditingLevel::Assembly);
            goTo(*board(), EditingLevel::BoardInAssembly);
            break;
        case EditingLevel::Door:
            goTo(*door(), EditingLevel::Assembly);
            goTo(*door(), EditingLevel::Door);
            break;
        case EditingLevel::Drawer:
            goTo(*drawer(), EditingLevel::Assembly);
            goTo(*drawer(), EditingLevel::Drawer);
            break;
        case EditingLevel::HardwareInAssembly:
        {
            // The call names its base class to pick the hardware collection's getAt among the
            // assembly's collections. The second argument is where the key would be returned; null
            // is passed because only the element is needed.
            CHardware* handle = assembly()->CHardwareMixinCollection::getAt(0, nullptr);
            goTo(*handle, EditingLevel::Assembly);
            goTo(*handle, EditingLevel::HardwareInAssembly);
            break;
        }
        case EditingLevel::BoardInDoor:
        {
            // A board inside a door lies one step deeper, so the route is the door at assembly
            // level, the door's own level, and then the panel.
            CBoard* panel = door()->CBoardMixinCollection::getAt(0, nullptr);
            goTo(*door(), EditingLevel::Assembly);
            goTo(*door(), EditingLevel::Door);
            goTo(*panel, EditingLevel::BoardInDoor);
            break;
        }
        default:
            // FAIL and the ASSERT below return from reach alone, not from the calling test. The
            // caller carries on, so an unreached level can be followed by failed expectations that
            // are merely its consequence.
            FAIL() << "no route to the level";
        }
        ASSERT_EQ(model()->getLevel(), level);
    }
};

TEST_F(EnableRules, InsertMenuAndToolbarsPerLevel)
{
    openKitchen();
    const Ui::MainWindowClass& ui = window->ui;
    for (const LevelRow& row : levelRows)
    {
        SCOPED_TRACE(row.name);
        // The level is reached before the menus are opened, so that the entries are judged by
        // their state for this row and not for the previous one.
        reach(row.level);
        openMenus();
        EXPECT_EQ(ui.miInsertNew->isEnabled(), row.newMenu);
        EXPECT_EQ(ui.miInsertAssembly->isEnabled(), row.assembly);
        EXPECT_EQ(ui.miInsertStandardAssembly->isEnabled(), row.assembly);
        EXPECT_EQ(ui.miInsertBoard->isEnabled(), row.board);
        EXPECT_EQ(ui.miInsertStandardBoard->isEnabled(), row.board);
        EXPECT_EQ(ui.miInsertDoor->isEnabled(), row.doorDrawer);
        EXPECT_EQ(ui.miInsertDrawer->isEnabled(), row.doorDrawer);
        EXPECT_EQ(ui.miInsertHardware->isEnabled(), row.hardware);
        EXPECT_EQ(ui.menuBoard_attribute->isEnabled(), row.boardAttributes);
        EXPECT_EQ(window->insertAssemblyButton()->isEnabled(), row.insertAssemblyButton);
        for (QAction* button : {window->insertBoardButton(), window->insertHardwareButton(),
                                window->insertDoorButton(), window->insertDrawerButton()})
            EXPECT_EQ(button->isEnabled(), row.assemblyButtons);
        // isHidden reports the toolbar's own state, whereas isVisible would also be false whenever
        // a parent window is not shown.
        EXPECT_EQ(!window->inObjectToolbar()->isHidden(), row.inObjectToolbar);
    }
}

TEST_F(EnableRules, ViewMenuOffersTheLevelSpreadsheetOnlyAtItsLevelWhileHidden)
{
    openKitchen();
    const Ui::MainWindowClass& ui = window->ui;
    reach(EditingLevel::Assembly);
    // The dock state is changed first and the handler called afterwards, because the entries are
    // checked as that handler leaves them. The same pair of steps is repeated for each later
    // change of a dock.
    window->spreadsheetDock()->hide();
    window->onViewMenuOpened();
    EXPECT_TRUE(ui.miViewAssemblySheet->isEnabled());
    EXPECT_FALSE(ui.miViewProjectSheet->isEnabled());
    EXPECT_FALSE(ui.miViewAssemblyHardwareDetails->isEnabled());
    EXPECT_EQ(ui.miViewCurrentItem->text(), "Assembly");
    window->spreadsheetDock()->show();
    window->onViewMenuOpened();
    EXPECT_FALSE(ui.miViewAssemblySheet->isEnabled());
    // The forms entry is offered only while the forms dock is hidden.
    EXPECT_FALSE(ui.miViewCurrentItem->isEnabled());
    window->formsDock()->hide();
    window->onViewMenuOpened();
    EXPECT_TRUE(ui.miViewCurrentItem->isEnabled());
}

TEST_F(EnableRules, ADoorBindsTheInObjectButtonsToTheDoorAlone)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    CHardware* handle = assembly()->CHardwareMixinCollection::getAt(0, nullptr);
    // The handle is made current without being entered, which ties the in-object buttons to the
    // hardware item first. Without this step there would be no earlier binding for the door to
    // replace.
    goTo(*handle, EditingLevel::Assembly);
    EXPECT_EQ(window->inObjectBoardButton()->toolTip(), "Insert Hardware Item");
    EXPECT_FALSE(window->inObjectHardwareButton()->isVisible());
    goTo(*door(), EditingLevel::Assembly);
    EXPECT_FALSE(window->inObjectToolbar()->isHidden());
    EXPECT_EQ(window->inObjectBoardButton()->toolTip(), "Insert Board in Door");
    EXPECT_EQ(window->inObjectHardwareButton()->toolTip(), "Insert Hardware in Door");

    // Both counts are taken before the click. One trigger runs whatever is still connected to the
    // button, so a leftover binding would show up as an extra board in the handle.
    const int doorBoards = door()->CBoardMixinCollection::getCount();
    const int handleBoards = handle->CBoardMixinCollection::getCount();
    window->inObjectBoardButton()->trigger();
    EXPECT_EQ(door()->CBoardMixinCollection::getCount(), doorBoards + 1);
    // The earlier binding (a board in the hardware item) is gone.
    EXPECT_EQ(handle->CBoardMixinCollection::getCount(), handleBoards);
}

TEST_F(EnableRules, BoardAttributeEntriesFollowTheEdgeAndTheBoard)
{
    openKitchen();
    reach(EditingLevel::BoardInAssembly);
    CBoard* current = model()->getCurrentBoard();
    ASSERT_NE(current, nullptr);
    CEdge* edge = current->getEdgeAt(1);
    // The current edge is set by key, not by index, so index 1 is translated through getKeyAt
    // first. This makes the current edge the same one that edge points to.
    current->CEdgeMixinCollection::setCurrentId(current->CEdgeMixinCollection::getKeyAt(1));
    // The id -1 stands for no current surface, which is why Surfacing is expected to be off below
    // while the edge entries are on.
    current->CSurfaceMixinCollection::setCurrentId(-1);
    const Ui::MainWindowClass& ui = window->ui;

    window->onInsertMenuOpened();
    EXPECT_TRUE(ui.actionJoinery->isEnabled());
    EXPECT_TRUE(ui.actionContouring->isEnabled());
    EXPECT_FALSE(ui.actionSurfacing->isEnabled());
    EXPECT_TRUE(ui.miViewAddHole->isEnabled());
    EXPECT_FALSE(ui.actionEdging->isEnabled());
    EXPECT_FALSE(ui.actionFace_Frame->isVisible());

    auto* joinery = new CJoinery;
    joinery->setJoineryType(kindValue(JoineryType::Butt));
    edge->setJoinery(joinery);
    // The next expectations only mean something if the edge really carries the joint, so the test
    // stops here otherwise.
    ASSERT_TRUE(edge->hasJoinery());
    window->onInsertMenuOpened();
    EXPECT_TRUE(ui.actionJoinery->isEnabled());
    // Contouring was enabled for this same edge a moment ago; the joint is the only thing that
    // changed. Joinery stays enabled for an edge that already has one.
    EXPECT_FALSE(ui.actionContouring->isEnabled());

    // In shape mode only Shaping stays usable, checked, and opening the menu does not toggle the mode.
    int surfaceKey = -1;
    current->CSurfaceMixinCollection::getAt(0, &surfaceKey);
    // With a surface now current, the disabled Surfacing entry below is due to shape mode and not
    // to a missing surface.
    current->CSurfaceMixinCollection::setCurrentId(surfaceKey);
    project()->setEditSurfaceMode(true);
    window->onInsertMenuOpened();
    EXPECT_TRUE(ui.miViewAttributesShape->isEnabled());
    EXPECT_TRUE(ui.miViewAttributesShape->isChecked());
    EXPECT_TRUE(project()->isEditSurfaceMode());
    for (QAction* action : {ui.actionJoinery, ui.actionContouring, ui.actionSurfacing,
                            ui.miViewHolesSpreadsheet, ui.miViewAddHole, ui.miViewSlanting})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    project()->setEditSurfaceMode(false);
}

TEST_F(EnableRules, ChangeMaterialsModeLocksTheWindowDownAndGivesTheViewsBack)
{
    openKitchen();
    const Ui::MainWindowClass& ui = window->ui;
    // Remembered before the mode starts, since the layout drops to a single view and must return
    // to this number afterwards.
    const int views = window->centralFrame()->getOrgeForm()->getViewLayout()->getArrangedViewCount();
    project()->setInsertMaterialsMode(true);
    // The flag is set before the notification so that whoever reacts to it already finds the new
    // mode. Leaving the mode below follows the same order.
    controller->notifyModelChanged(eElementChangeSource::ecsInsertMaterialsMode, nullptr);
    EXPECT_FALSE(window->materialsToolbar()->isHidden());
    EXPECT_EQ(window->statusBar()->currentMessage(), "Change Materials Mode");
    // The File menu is not in this list because Save Project As must remain reachable; its other
    // entries are checked one by one.
    for (QMenu* menu : {ui.miInsert, ui.miReport, ui.miView, ui.miSetup, ui.menuTools, ui.miHelp})
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    for (QAction* action :
         {ui.miFileExit, ui.actionClose_project, ui.actionNew_Open_Project, ui.miFileSaveProject})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(ui.actionSave_Project_As->isEnabled());
    EXPECT_FALSE(window->deleteShortcut()->isEnabled());
    // A mask of 0 means no kind of item can be selected; leaving the mode brings back AllKinds.
    EXPECT_EQ(SelectionManager::getInstance()->getSelectableMask(), 0);
    EXPECT_EQ(window->centralFrame()->getOrgeForm()->getViewLayout()->getArrangedViewCount(), 1);

    project()->setInsertMaterialsMode(false);
    controller->notifyModelChanged(eElementChangeSource::ecsInsertMaterialsMode, nullptr);
    EXPECT_TRUE(window->materialsToolbar()->isHidden());
    EXPECT_TRUE(ui.miInsert->isEnabled());
    EXPECT_TRUE(window->deleteShortcut()->isEnabled());
    EXPECT_EQ(SelectionManager::getInstance()->getSelectableMask(), int(SelectionItem::AllKinds));
    EXPECT_EQ(window->centralFrame()->getOrgeForm()->getViewLayout()->getArrangedViewCount(), views);
}

TEST_F(EnableRules, DimensioningDisablesTheMenuBarAndExplodingTheInsertMenu)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    CDimensionDrawingMixinCollection* drawings = getLevelDimensionDrawings(*model());
    ASSERT_NE(drawings, nullptr);
    // In the slot at index 1, the value 0 puts the level into dimensioning and -1 ends it, as the
    // menu bar checks show.
    drawings->setIdAt(1, 0);
    controller->notifyModelChanged(eElementChangeSource::ecsDimInsertMode, nullptr);
    EXPECT_FALSE(window->ui.menuBar->isEnabled());
    // The Delete key belongs to the dimensioning meanwhile.
    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    // At project level with an assembly current, a delete that went through would lower the
    // assembly count by one.
    goTo(*assembly(), EditingLevel::Project);
    // The drawings belong to the current level, so they are fetched again after the move; the
    // earlier pointer refers to the assembly's collection.
    drawings = getLevelDimensionDrawings(*model());
    drawings->setIdAt(1, 0);
    window->onDeleteCurrentItem();
    EXPECT_EQ(project()->CAssemblyMixinCollection::getCount(), assemblies);
    drawings->setIdAt(1, -1);
    controller->notifyModelChanged(eElementChangeSource::ecsDimInsertMode, nullptr);
    EXPECT_TRUE(window->ui.menuBar->isEnabled());

    assembly()->setExploded(true);
    controller->notifyModelChanged(eElementChangeSource::ecsExplodeMode, nullptr);
    EXPECT_FALSE(window->ui.miInsert->isEnabled());
    EXPECT_FALSE(window->assemblyToolbar()->isEnabled());
}

TEST_F(EnableRules, UndoAndRedoFollowTheHistory)
{
    openKitchen();
    EXPECT_FALSE(window->ui.actionUndo->isEnabled());
    window->AddAssembly();
    EXPECT_TRUE(window->ui.actionUndo->isEnabled());
    EXPECT_FALSE(window->ui.actionRedo->isEnabled());
    window->ui.actionUndo->trigger();
    EXPECT_TRUE(window->ui.actionRedo->isEnabled());
    // Redo is available just before this call, so the last check shows that a new model drops the
    // history instead of merely finding it empty.
    controller->newModel();
    EXPECT_FALSE(window->ui.actionUndo->isEnabled());
    EXPECT_FALSE(window->ui.actionRedo->isEnabled());
}

TEST_F(EnableRules, TheFormsDockFollowsTheSelection)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    QDockWidget* forms = window->formsDock();
    ProjectSelection& selection = controller->selection();
    // makeIdentifier fills an object handed to it, so the lambda wraps it to return a value that
    // can be used directly in the setPicked lists.
    const auto id = [](const IEntity& entity)
    {
        ItemIdentifier identifier;
        entity.makeIdentifier(&identifier);
        return identifier;
    };
    selection.setPicked({id(*board(0)), id(*board(1))});
    EXPECT_FALSE(forms->isEnabled()) << "two picked items have no one panel";
    selection.setPicked({id(*board(0))});
    EXPECT_TRUE(forms->isEnabled());
    selection.clear();
    EXPECT_FALSE(forms->isEnabled()) << "nothing picked: the board's panel edits nothing";

    // Shrink/stretch works on several elements at once: the panel stays usable.
    project()->setShrinkStretchMode(true);
    selection.setPicked({id(*board(0)), id(*board(1))});
    EXPECT_TRUE(forms->isEnabled());
    // An empty selection disabled the dock a few lines above; with shrink/stretch on, the same
    // call must leave it enabled.
    selection.clear();
    EXPECT_TRUE(forms->isEnabled());
    project()->setShrinkStretchMode(false);
}
