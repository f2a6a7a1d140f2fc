// The main window's enable rules: which actions, menus and toolbars are usable for the open project,
// the editing level, the current element and board, and the project's modes.
#include "mainframe/CMainWindow.h"

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CEdge.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "renderwindow/engine/SelectionItem.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

namespace
{
// The model's state as the rules read it.
struct RuleState
{
    // Without a project this stays null and the mode flags keep their false defaults, so a rule
    // may read the flags without testing the project first.
    CProject* project = nullptr;
    EditingLevel level = EditingLevel::Project;
    // True if at least one view of the current level holds a dimension drawing.
    bool dimensioning = false;
    bool changeMaterials = false;
    bool slanting = false;
    bool shape = false;
    bool shrink = false;
    // The board, edge and surface are borrowed from the model. Each may be null, and without a
    // board the other two stay null as well.
    CBoard* board = nullptr;
    CEdge* edge = nullptr;
    CSurface* surface = nullptr;
    ItemKind kind = ItemKind::None;

    // Takes a snapshot: a mode or level changed after construction does not show in it. Each
    // handler therefore builds its own at the start and does not keep it.
    explicit RuleState(IModel& model)
    {
        project = model.getProject();
        level = model.getLevel();
        if (project)
        {
            changeMaterials = project->isInsertMaterialsMode();
            slanting = project->isEditSlantingMode();
            shape = project->isEditSurfaceMode();
            shrink = project->isShrinkStretchMode();
            // A null collection leaves dimensioning false.
            if (const CDimensionDrawingMixinCollection* drawings = getLevelDimensionDrawings(model))
                dimensioning = drawings->getViewsWithDrawingCount() > 0;
            board = model.getCurrentBoard();
        }
        if (board)
        {
            edge = board->CEdgeMixinCollection::getCurrent(nullptr);
            surface = board->CSurfaceMixinCollection::getCurrent(nullptr);
        }
        // Read outside the project test, so the kind comes from the model even when no project is
        // open.
        kind = model.getCurrentIdentifier().itemKind;
    }

    bool is(EditingLevel l) const { return level == l; }
    // The insert menu uses this to shut its "new" entry and to open the board attributes.
    bool detailsLevel() const { return isBoardLevel(level); }
};
} // namespace

// Both parameters are ignored and the state is read afresh, so any announcement can trigger it.
// Without a project both actions are off, whatever the history holds.
void CMainWindow::CheckUndoRedoAvailable(eElementChangeSource, ActionDetails*)
{
    const bool project = m_controller->getModel()->getProject() != nullptr;
    ui.actionUndo->setEnabled(project && m_controller->canUndo());
    ui.actionRedo->setEnabled(project && m_controller->canRedo());
}

// Applies the rules that belong to one kind of change; a source without a case leaves everything
// as it is. The three mode changes share a case because their common rules combine the flags of
// all three, so whichever changes, the result is worked out from the full state.
void CMainWindow::checkMenuAvailablility(eElementChangeSource p_eChangeSource)
{
    const RuleState s(*m_controller->getModel());
    switch (p_eChangeSource)
    {
    case eElementChangeSource::ecsEditSlantingMode:
    case eElementChangeSource::ecsInsertMaterialsMode:
    case eElementChangeSource::ecsDimInsertMode:
    {
        // True only if none of the three modes is on. With slanting alone it is false: the insert
        // buttons and the file entries go off, while the frame's toolbar stays on through free ||
        // slanting, and the menu bar stays on because only dimensioning shuts it.
        const bool free = !s.dimensioning && !s.changeMaterials && !s.slanting;
        for (QAction* button : {m_insertAssembly, m_insertBoard, m_insertHardware, m_insertDoor,
                                m_insertDrawer, m_inObjectBoard, m_inObjectHardware})
            button->setEnabled(free);
        ui.menuBar->setEnabled(!s.dimensioning);
        ui.actionChangeMaterials->setEnabled(!s.dimensioning && !s.slanting);
        // Not tied to change materials, because in that mode Save As is a way out: it stores a
        // copy, or ends the mode when its prompt is declined.
        ui.actionSave_Project_As->setEnabled(!s.dimensioning && !s.slanting);
        for (QAction* action : {ui.actionNew_Open_Project, ui.miFileSaveProject, ui.actionEdit_Project,
                                ui.actionApplication_Database_Configuration, ui.actionGraphicalOptions})
            action->setEnabled(free);
        ui.miReport->setEnabled(!s.slanting);
        m_assemblyToolbar->setEnabled(free);
        m_centralFrame->enableToolBar(free || s.slanting);
        m_materialsToolbar->setVisible(s.changeMaterials);
        // What follows belongs to change materials mode alone. The other two sources stop here, so
        // they do not touch the selection mask or the arrangement of the views.
        if (p_eChangeSource != eElementChangeSource::ecsInsertMaterialsMode)
            break;

        const bool on = s.changeMaterials;
        // A mask of 0 leaves no kind of item selectable while materials are being changed. Leaving
        // sets all kinds again and does not bring back an earlier mask.
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->setSelectableMask(on ? 0 : SelectionItem::AllKinds);
        for (QAction* action :
             {ui.actionTrackTime, ui.actionStartTimer, ui.actionCoordinatesRelative, ui.actionPhotoRender,
              ui.actionPdfExport, ui.miFileExit, ui.actionClose_project, ui.actionImport_Export_Project,
              ui.actionRestore_Database_Backup})
            action->setEnabled(!on);
        // The menu bar itself stays enabled in this mode, so these menus are shut one by one.
        // miReport was already set from slanting above; for this source the value set here is the
        // one that stands.
        for (QMenu* menu : {ui.menuDatabases, ui.menuStandard, ui.miHelp, ui.miInsert, ui.miReport, ui.miView,
                            ui.miSetup, ui.menuTools})
            menu->setEnabled(!on);
        updateDeleteShortcut();
        if (on)
            statusBar()->showMessage(tr("Change Materials Mode"));
        OgreViewLayout* layout = m_centralFrame->getOrgeForm()->getViewLayout();
        for (const ViewType type : viewtypes::ModelViews)
            if (OgreView* view = layout->findViewByType(type, false, false))
                view->setChangeMaterialsMode(on);
        if (on)
        {
            // The count has to be read before setNumViews changes the arrangement. setNumViews
            // takes one less than the number of views: a stored 4 is restored with setNumViews(3).
            // A stored 0 leaves the arrangement alone.
            m_viewsBeforeChangeMaterials = layout->getArrangedViewCount();
            m_centralFrame->setNumViews(0);
        }
        else if (m_viewsBeforeChangeMaterials > 0)
            m_centralFrame->setNumViews(m_viewsBeforeChangeMaterials - 1);
        break;
    }
    case eElementChangeSource::ecsProjectLoaded:
    {
        // Also used after closing, when the model has been replaced: without a project, ready is
        // false and the entries listed below go off.
        const bool ready = s.project && !s.dimensioning;
        for (QAction* action : {ui.miFileSaveProject, ui.actionSave_Project_As, ui.actionEdit_Project,
                                ui.actionClose_project, ui.actionTrackTime, ui.actionStartTimer,
                                ui.miSetupCustomerInfo, ui.miSetupProjectInfo, ui.actionCoordinatesRelative,
                                ui.actionPdfExport, ui.actionPhotoRender, ui.actionChangeMaterials})
            action->setEnabled(ready);
        for (QMenu* menu : {ui.miViewForms, ui.miViewSpreadSheets, ui.miInsert, ui.miReport, ui.menuTools})
            menu->setEnabled(ready);
        // The attributes belong to a board's details level; onInsertMenuOpened switches this menu
        // on again there.
        ui.menuBoard_attribute->setEnabled(false);
        break;
    }
    case eElementChangeSource::ecsCurrentLevel:
        // An assembly shown exploded again at its level (a reopened project's) takes the explode rule.
        if (CAssembly* assembly = m_controller->getModel()->getCurrentAssembly();
            assembly && assembly->isExploded() && s.is(EditingLevel::Assembly))
        {
            // This case only switches off. An assembly that is not exploded leaves both as the
            // other rules set them.
            ui.miInsert->setEnabled(false);
            m_assemblyToolbar->setEnabled(false);
        }
        break;
    case eElementChangeSource::ecsExplodeMode:
    {
        CAssembly* assembly = m_controller->getModel()->getCurrentAssembly();
        // No current assembly counts as not exploded. Unlike the level case, the result is applied
        // both ways, so putting an assembly together again enables insertion.
        const bool exploded = assembly && assembly->isExploded();
        ui.miInsert->setEnabled(!exploded);
        m_assemblyToolbar->setEnabled(!exploded);
        break;
    }
    default:
        break;
    }
}

// The two in-object buttons are shared between doors, drawers and hardware, so the icon, text and
// slot have to change together, or the button would show one action and run another.
void CMainWindow::bindInObjectButton(QAction* button, const QString& tooltip, const QString& icon,
                                     void (CMainWindow::*slot)())
{
    button->setIcon(QIcon(QStringLiteral(":/TW_V21/Resources/") + icon));
    button->setToolTip(tooltip);
    button->setText(tooltip);
    // Drops every connection of this button's triggered signal, whoever made it. Without this each
    // rebinding would add one more, and after going from a door to a drawer one click would run
    // both AddBoardInDoor and AddBoardInDrawer.
    disconnect(button, &QAction::triggered, nullptr, nullptr);
    connect(button, &QAction::triggered, this, slot);
}

// Shows the in-object tools that fit the current item or level and enables the insert buttons of
// the assembly toolbar. It can be called again at any time, since it works everything out from the
// model.
void CMainWindow::onAssemblyBoardInsertionAvailable()
{
    IModel* model = m_controller->getModel();
    const RuleState s(*model);
    // In these modes checkMenuAvailablility has switched the insert buttons off; going on would
    // enable them again.
    if (s.dimensioning || s.changeMaterials)
        return;
    if (!s.project)
    {
        for (QAction* button :
             {m_insertAssembly, m_insertBoard, m_insertHardware, m_insertDoor, m_insertDrawer})
            button->setEnabled(false);
        m_inObjectToolbar->hide();
        return;
    }
    const bool hasAssembly = model->getCurrentAssembly() != nullptr;
    m_assemblyToolbar->setVisible(hasAssembly);

    // The kind and the level are both tested, so the tools appear for a door picked in its
    // assembly and for one that is opened. The first match wins: at the Door level with hardware
    // of the door current, this branch applies and not the HardwareInDoor one below.
    if (s.kind == ItemKind::DoorInAssembly || s.is(EditingLevel::Door))
    {
        m_inObjectToolbar->show();
        bindInObjectButton(m_inObjectBoard, tr("Insert Board in Door"), "board_in_door.png",
                           &CMainWindow::AddBoardInDoor);
        m_inObjectHardware->setVisible(true);
        bindInObjectButton(m_inObjectHardware, tr("Insert Hardware in Door"), "hardware_in_door.png",
                           &CMainWindow::AddHardwareInDoor);
    }
    else if (s.kind == ItemKind::DrawerInAssembly || s.is(EditingLevel::Drawer))
    {
        m_inObjectToolbar->show();
        bindInObjectButton(m_inObjectBoard, tr("Insert Board in Drawer"), "board_in_drawer.png",
                           &CMainWindow::AddBoardInDrawer);
        m_inObjectHardware->setVisible(true);
        bindInObjectButton(m_inObjectHardware, tr("Insert Hardware in Drawer"), "hardware_in_drawer.png",
                           &CMainWindow::AddHardwareInDrawer);
    }
    else if (s.kind == ItemKind::HardwareInAssembly || s.is(EditingLevel::HardwareInAssembly))
    {
        m_inObjectToolbar->show();
        bindInObjectButton(m_inObjectBoard, tr("Insert Hardware Item"), "board.png",
                           &CMainWindow::AddBoardInHardware);
        // Hardware takes only boards here, so the second button is hidden. The door and drawer
        // branches make it visible again, which is why they set it explicitly.
        m_inObjectHardware->setVisible(false);
    }
    else if (s.kind == ItemKind::HardwareInDoor || s.is(EditingLevel::HardwareInDoor))
    {
        m_inObjectToolbar->show();
        bindInObjectButton(m_inObjectBoard, tr("Insert Hardware Item"), "board.png",
                           &CMainWindow::AddBoardInHardwareInDoor);
        m_inObjectHardware->setVisible(false);
    }
    else if (s.kind == ItemKind::HardwareInDrawer || s.is(EditingLevel::HardwareInDrawer))
    {
        m_inObjectToolbar->show();
        bindInObjectButton(m_inObjectBoard, tr("Insert Hardware Item"), "board.png",
                           &CMainWindow::AddBoardInHardwareInDrawer);
        m_inObjectHardware->setVisible(false);
    }
    else
        m_inObjectToolbar->hide();

    const bool atProject = s.is(EditingLevel::Project);
    const bool atAssembly = s.is(EditingLevel::Assembly);
    // Assemblies go in at the project level only, and not in shrink mode. The four other buttons
    // need the Assembly level and a current assembly.
    m_insertAssembly->setEnabled(atProject && !s.shrink);
    for (QAction* button : {m_insertBoard, m_insertHardware, m_insertDoor, m_insertDrawer})
        button->setEnabled(atAssembly && hasAssembly);
}

// Works out the entries from the model's present state each time it runs, so they need no update
// while the menu is closed.
void CMainWindow::onViewMenuOpened()
{
    const RuleState s(*m_controller->getModel());
    ui.miViewFullSpreadSheet->setEnabled(true);
    ui.miViewForms->setEnabled(!s.slanting);
    ui.miViewSpreadSheets->setEnabled(!s.slanting);

    const bool dockHidden = m_spreadsheetDock->isHidden();
    const std::pair<QAction*, EditingLevel> levelEntries[] = {
        {ui.miViewProjectSheet, EditingLevel::Project},
        {ui.miViewAssemblySheet, EditingLevel::Assembly},
        {ui.miViewDoorSheet, EditingLevel::Door},
        {ui.miViewDrawerSheet, EditingLevel::Drawer},
        {ui.miViewHardwareSheet, EditingLevel::HardwareInAssembly},
        {ui.miViewAssemblyBoardDetails, EditingLevel::BoardInAssembly},
        {ui.miViewDoorBoardDetails, EditingLevel::BoardInDoor},
        {ui.miViewDrawerBoardDetails, EditingLevel::BoardInDrawer},
        {ui.miViewHardwareBoardDetails, EditingLevel::BoardInHardware},
    };
    // An entry is on only at its own level and while the spreadsheet dock is hidden. At the Door
    // level with the dock hidden, miViewDoorSheet alone of these is enabled; a level without a
    // row, such as HardwareInDoor, enables none.
    for (const auto& [action, level] : levelEntries)
        action->setEnabled(s.is(level) && dockHidden);
    for (QAction* action :
         {ui.miViewAssemblyHardwareDetails, ui.miViewDoorHardwareDetails, ui.miViewDrawerHardwareDetails})
        action->setEnabled(false);

    if (m_currentLevelForm)
    {
        const QString title = m_currentLevelForm->windowTitle();
        if (!title.isEmpty())
        {
            // The entry carries the title of the current form; a form with an empty title leaves
            // the earlier text standing.
            ui.miViewCurrentItem->setText(title);
            ui.miViewCurrentItem->setToolTip(title);
        }
        else
            ui.miViewCurrentItem->setEnabled(false);
    }
    ui.miViewCurrentItem->setEnabled(m_formsDock->isHidden());
    // Offered only while the levels dock is hidden, as with the forms dock above.
    ui.miViewFormsLevels->setEnabled(m_levelsDock->isHidden());
}

void CMainWindow::onInsertMenuOpened()
{
    const RuleState s(*m_controller->getModel());
    using L = EditingLevel;
    // True if the current level is among those given.
    const auto levelIn = [&s](std::initializer_list<L> levels)
    {
        for (L level : levels)
            if (s.is(level))
                return true;
        return false;
    };
    ui.miInsertNew->setEnabled(!s.detailsLevel() && !s.slanting);
    const bool assembly = s.is(L::Project) && !s.shrink;
    ui.miInsertAssembly->setEnabled(assembly);
    ui.miInsertStandardAssembly->setEnabled(assembly);
    // These are the six levels whose item can hold boards. The project level and the board details
    // levels are not among them.
    const bool board = levelIn(
        {L::Assembly, L::Door, L::Drawer, L::HardwareInAssembly, L::HardwareInDoor, L::HardwareInDrawer});
    ui.miInsertBoard->setEnabled(board);
    ui.miInsertStandardBoard->setEnabled(board);
    for (QAction* action :
         {ui.miInsertDoor, ui.miInsertDrawer, ui.miInsertStandardDoor, ui.miInsertStandardDrawer})
        action->setEnabled(s.is(L::Assembly));
    // The hardware levels are left out, so hardware is not offered inside hardware.
    const bool hardware = levelIn({L::Assembly, L::Door, L::Drawer});
    ui.miInsertHardware->setEnabled(hardware);
    ui.miInsertStandardHardware->setEnabled(hardware);
    ui.menuStandard->setEnabled(!s.slanting);
    ui.menuBoard_attribute->setEnabled(s.detailsLevel());

    const bool slanted = s.board && s.board->hasNonZeroSlant();
    const bool shaped = s.board && s.board->hasShapedOutline();
    // The attributes need a board without slant and neither shape nor slanting mode on. Without a
    // board slanted is false and this may still be true, so the rules for attributes also test the
    // edge or the surface.
    const bool attrFree = !s.shape && !s.slanting && !slanted;
    // Joinery and contouring shut each other out on an edge. A bare edge offers both. One with
    // contouring alone gives false || !true for joinery, so that entry is off, while contouring
    // stays on for editing.
    ui.actionJoinery->setEnabled(attrFree && s.edge && (s.edge->hasJoinery() || !s.edge->hasContouring()));
    ui.actionContouring->setEnabled(attrFree && s.edge && (s.edge->hasContouring() || !s.edge->hasJoinery()));
    ui.actionEdging->setEnabled(false);
    ui.actionFace_Frame->setEnabled(false);
    ui.actionFace_Frame->setVisible(false);
    ui.actionSurfacing->setEnabled(attrFree && s.surface);
    ui.miViewHolesSpreadsheet->setEnabled(attrFree);
    {
        // Without the blocker, matching the check mark to the project could emit toggled on
        // opening the menu, as if the user had clicked the entry.
        const QSignalBlocker blockShape(ui.miViewAttributesShape);
        // In shape mode the entry is the way out, whatever face is current.
        ui.miViewAttributesShape->setEnabled(s.is(L::BoardInAssembly) && s.board && (s.surface || s.shape));
        ui.miViewAttributesShape->setChecked(s.shape);
    }
    {
        const QSignalBlocker blockSlanting(ui.miViewSlanting);
        // Stays enabled while slanting is on, so that the entry can also end the mode; shape mode
        // shuts it.
        ui.miViewSlanting->setEnabled(s.is(L::BoardInAssembly) && !s.shape);
        ui.miViewSlanting->setChecked(s.slanting);
    }
    // A hole needs either a straight edge without contouring, or a surface without surfacing on a
    // board whose outline is not shaped. A shaped outline closes the surface route but not the
    // edge route; a curved edge with no surface current gives false.
    const bool holes = s.board && attrFree &&
                       ((s.edge && !s.edge->hasContouring() && !s.edge->isCurved()) ||
                        (s.surface && !s.surface->hasSurfacing() && !shaped));
    ui.miViewAddHole->setEnabled(holes);
    ui.miViewAddNonRoundedHole->setEnabled(holes);
}
