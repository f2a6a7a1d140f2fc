// The edit modes switched from the main window (shape, slanting, change materials), the tools docked
// while they are on, and the Delete key.
#include "mainframe/CMainWindow.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/IController.h"
#include "commands/ProjectSelection.h"
#include "dialogs/materials/ChangeMaterialsDialog.h"
#include "forms/CAbstractForm.h"
#include "forms/CollectHiddenBoardsDelegate.h"
#include "forms/PanelSupport.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/ISHView.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QDockWidget>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// Sets the current edge id and the current surface id to -1, so that no face of the board is
// current. The calls are qualified because the board inherits one collection for edges and one for
// surfaces, and the qualifier says which is meant.
void clearCurrentFaces(CBoard* board)
{
    board->CEdgeMixinCollection::setCurrentId(-1);
    board->CSurfaceMixinCollection::setCurrentId(-1);
}

// The blocker holds back the action's signals until the function returns. Without it, taking the
// check mark away would emit toggled and could re-enter the handler that is just refusing the
// mode.
void uncheck(QAction* action)
{
    const QSignalBlocker blocker(action);
    action->setChecked(false);
}
} // namespace

// Walks the whole project with a collecting delegate and tests its count. Without an open project
// the answer is false and no walk is made.
bool CMainWindow::projectHasHiddenBoards(IModel& model)
{
    if (!model.getProject())
        return false;
    CollectHiddenBoardsDelegate hidden;
    model.traverseProject(&hidden);
    return hidden.count() > 0;
}

// Checks whether shape mode may be entered, then sends the switch through the controller as a
// command. A refusal shows a message and takes the entry's check mark back. Docking the tools is
// not done here but in updateShapeGUI, which reacts to the announced mode change.
void CMainWindow::onShapeToggled(bool checked)
{
    IModel* model = m_controller->getModel();
    CBoard* board = model->getCurrentBoard();
    if (!model->getProject() || !board)
    {
        // Reached only through a stale menu: there is nothing to shape.
        if (checked)
            platform::information(this, tr("Warning"),
                                  tr("Can't enter shape mode because no board is selected."));
        uncheck(ui.miViewAttributesShape);
        return;
    }
    // Tested on entry only: a slant must not keep the user from leaving the mode.
    if (checked && board->hasNonZeroSlant())
    {
        platform::information(this, tr("Warning"), tr("Can't enter shape mode because the board is slanted"));
        uncheck(ui.miViewAttributesShape);
        return;
    }
    ICommand* toggle = createSwitchEditSurfaceCommand(checked);
    ItemIdentifier identifier;
    // If the board cannot fill in an identifier, the plain switch command runs and its current
    // faces stay as they are.
    if (!checked && board->makeIdentifier(&identifier))
    {
        // Leaving clears the board's current faces in the same step, so that its undo brings them
        // back together with the mode and the mode's entry stays usable.
        toggle = panelsupport::withoutCurrentFaces(identifier, toggle);
    }
    m_controller->executeCommand(toggle, nullptr);
}

// The bool is ignored. The direction comes from the project's own flag, so the mode flips even if
// the menu entry's check mark is out of step: flag off sends true, flag on sends false.
void CMainWindow::onSlantingToggled(bool)
{
    IModel* model = m_controller->getModel();
    CProject* project = model->getProject();
    CBoard* board = model->getCurrentBoard();
    if (!project || !board)
    {
        platform::information(this, tr("Warning"),
                              tr("Can't enter slanting mode because no board is selected."));
        uncheck(ui.miViewSlanting);
        return;
    }
    const bool on = project->isEditSlantingMode();
    // These tests guard entry only; leaving is always possible. Attributes, contouring and joinery
    // each refuse. A shaped outline refuses only an unslanted board: with outline and slant both
    // true the last part is true && !true, which is false, so a slanted board can be opened again
    // to edit its angles.
    if (!on && (board->hasAttributes() || board->hasEdgeWithContouring() || board->hasEdgeWithJoinery() ||
                (board->hasShapedOutline() && !board->hasNonZeroSlant())))
    {
        platform::information(this, tr("Warning"),
                              tr("Can't enter slanting mode because the board has attributes applied."));
        uncheck(ui.miViewSlanting);
        return;
    }
    // No edge or surface stays current across the switch, in either direction. This acts on the
    // board directly and is not part of the command.
    clearCurrentFaces(board);
    m_controller->executeCommand(createSwitchEditSlantingCommand(!on), nullptr);
}

// Receives the slanting panel's exit signal, connected in updateSlantingGUI. It only issues the
// switch; taking the panel down is left to updateSlantingGUI.
void CMainWindow::onExitSlantingMode()
{
    if (!m_controller->getModel()->getProject())
        return;
    m_controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr);
}

// Reads the mode from the project and not from the details, so one handler both docks and undocks.
// No open project counts as mode off, which also takes the tools away.
void CMainWindow::updateShapeGUI(eElementChangeSource source, ActionDetails*)
{
    if (source != eElementChangeSource::ecsEditSurfaceMode)
        return;
    const CProject* project = m_controller->getModel()->getProject();
    if (project && project->isEditSurfaceMode())
    {
        QWidget* tools = m_centralFrame->getOrgeForm()->getViewLayout()->getShapeToolBar();
        // The layout hands out a plain QWidget. The cast yields null for another widget type, and
        // that null sends control on to the toolbar case.
        m_shapeToolbarDock = qobject_cast<QDockWidget*>(tools);
        if (m_shapeToolbarDock)
        {
            addDockWidget(Qt::LeftDockWidgetArea, m_shapeToolbarDock);
            m_shapeToolbarDock->show();
        }
        // The outline editor may also hand a plain toolbar.
        else if (auto* toolbar = qobject_cast<QToolBar*>(tools))
        {
            m_shapeToolbar = toolbar;
            addToolBar(Qt::LeftToolBarArea, toolbar);
            toolbar->show();
        }
    }
    else
    {
        // Removing a dock or a toolbar from the main window does not delete it. This branch only
        // lets go of the widgets and clears the pointers, so a repeated announcement of mode off
        // finds nothing left to do.
        if (m_shapeToolbarDock)
            removeDockWidget(m_shapeToolbarDock);
        if (m_shapeToolbar)
        {
            removeToolBar(m_shapeToolbar);
            m_shapeToolbar->hide();
        }
        m_shapeToolbarDock = nullptr;
        m_shapeToolbar = nullptr;
    }
}

// A non-null m_slantingPanel means that the panel is docked. Both branches rely on it: entry does
// nothing if it is set, and leaving does nothing if it is null.
void CMainWindow::updateSlantingGUI(eElementChangeSource source, ActionDetails*)
{
    if (source != eElementChangeSource::ecsEditSlantingMode)
        return;
    const CProject* project = m_controller->getModel()->getProject();
    if (project && project->isEditSlantingMode())
    {
        // A second announcement while the mode is on must not insert the panel again or connect
        // its exit signal twice, which would run the slot twice for one signal.
        if (m_slantingPanel)
            return;
        m_slantingPanel = m_centralFrame->getOrgeForm()->getViewLayout()->getSlantingPanel();
        if (!m_slantingPanel)
            return;
        // The panel belongs to the slanting editor; its exit signal is matched by name.
        connect(m_slantingPanel, SIGNAL(onExitSlantingMode()), this, SLOT(onExitSlantingMode()));
        // Directly below the level form; scrolled into sight below, since the board panels under it are long.
        m_formsLayout->insertWidget(1, m_slantingPanel);
        m_slantingPanel->setVisible(true);
        // The panel's inputs are angles: decimal degrees in any project, never inch fractions.
        for (FractionSpinBox* input : m_slantingPanel->findChildren<FractionSpinBox*>())
        {
            input->lockFractionMode(false);
            input->setFractionMode(false);
        }
        // The container has to grow by the inserted panel before scrolling makes sense. The
        // position goes to the top now, and the queued call below then brings the panel into
        // sight.
        m_formsContainer->adjustSize();
        m_formsScrollArea->verticalScrollBar()->setValue(0);
        // The dock's range is known once the layout has run.
        QTimer::singleShot(0, this,
                           [this]
                           {
                               // This runs from the event loop, when the mode may already be off
                               // again. The member is therefore tested anew, which a captured
                               // panel pointer would not allow.
                               if (m_slantingPanel)
                                   m_formsScrollArea->ensureWidgetVisible(m_slantingPanel, 0, 0);
                           });
        statusBar()->showMessage(tr("Slanting mode ON."));
    }
    else if (m_slantingPanel)
    {
        // deleteLater keeps the widget alive until the event loop runs again, so the panel is
        // first taken from the layout and disconnected. A late exit signal can then no longer
        // reach this window.
        m_formsLayout->removeWidget(m_slantingPanel);
        disconnect(m_slantingPanel, SIGNAL(onExitSlantingMode()), this, SLOT(onExitSlantingMode()));
        // The editor may still be inside a call of the panel: it goes once control is back.
        m_slantingPanel->hide();
        m_slantingPanel->deleteLater();
        // Cleared at once although the widget still exists, so the next entry fetches a panel anew
        // and a scroll call still queued finds null.
        m_slantingPanel = nullptr;
        statusBar()->showMessage(QString());
    }
}

void CMainWindow::onStartChangeMaterials()
{
    IModel* model = m_controller->getModel();
    CProject* project = model->getProject();
    if (!project)
    {
        platform::information(this, tr("Warning"), tr("Open a project before changing its materials."));
        return;
    }
    // With the mode already on, the level is left as it is; otherwise the project level is made
    // current before the dialog opens.
    if (!project->isInsertMaterialsMode())
        m_controller->executeCommand(createChangeLevelCommand(EditingLevel::Project), nullptr);
    // A notice without a choice: the dialog opens after it in either case.
    if (projectHasHiddenBoards(*model))
        platform::warning(this, tr("Hidden Boards"),
                          tr("The Hidden Boards in this project will be made visible!"));
    ChangeMaterialsDialog dialog(this);
    dialog.exec();
}

// A chain of refusals: dimension drawings on the level, no project, or a current item that does
// not fit the level each end the method with nothing deleted. What remains goes to the board's
// panel or to a sheet.
void CMainWindow::onDeleteCurrentItem()
{
    IModel* model = m_controller->getModel();
    // A null collection does not block the key; one view with a drawing is enough to do so.
    if (const CDimensionDrawingMixinCollection* drawings = getLevelDimensionDrawings(*model))
        if (drawings->getViewsWithDrawingCount() > 0)
            return;
    if (!model->getProject())
        return;
    const EditingLevel level = model->getLevel();
    // A listed kind can be deleted only from the level that holds it. With a door of an assembly
    // current, the key works at the Assembly level and is refused at the Project level. Kinds not
    // listed are not tied to a level here.
    switch (model->getCurrentIdentifier().itemKind)
    {
    case ItemKind::Assembly:
        if (level != EditingLevel::Project)
            return;
        break;
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        if (level != EditingLevel::Assembly)
            return;
        break;
    case ItemKind::HardwareInDoor:
        if (level != EditingLevel::Door)
            return;
        break;
    case ItemKind::HardwareInDrawer:
        if (level != EditingLevel::Drawer)
            return;
        break;
    default:
        break;
    }
    // At a board's details level the key deletes what its panel holds current (a hole); elsewhere it
    // deletes the picked items, and nothing when nothing is picked.
    if (isBoardLevel(level))
    {
        if (auto* form = qobject_cast<CAbstractForm*>(m_currentLevelForm))
            form->deleteCurrentItem();
        return;
    }
    const ProjectSelection* selection = ProjectSelection::instance();
    if (!selection || selection->isEmpty())
        return;
    // The sheet with the focus has precedence over the general one. The selection was read only to
    // see that something is picked; the deletion itself is the view's work, and with neither view
    // nothing happens.
    if (ISHView* view = focusedSpreadsheetView())
        view->onItemDeleteAction();
    else if (ISHView* view = generalView())
        view->onItemDeleteAction();
}
