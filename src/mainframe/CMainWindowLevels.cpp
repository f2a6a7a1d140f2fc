// The main window's frame kept in step with the model: the level panel and the spreadsheet shown for
// the editing level, the View-menu commands of the docks, the title, the docks in the edit modes and
// the status bar.
#include "mainframe/CMainWindow.h"

#include "commands/CController.h"
#include "commands/ProjectSelection.h"
#include "forms/AssemblyForm.h"
#include "forms/BoardDetailsForm.h"
#include "forms/BoardDetailsSpreadsheetForm.h"
#include "forms/BoardForm.h"
#include "forms/DoorForm.h"
#include "forms/DrawerForm.h"
#include "forms/HardwareForm.h"
#include "forms/HierarchicalLevelsForm.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMutexLocker>
#include <QStatusBar>
#include <QVBoxLayout>

namespace
{
// The panel classes, one panel each.
enum class PanelKey
{
    Assembly = 0,
    Door = 1,
    Drawer = 2,
    Hardware = 3,
    Board = 4,
    BoardDetails = 5,
};

// The codes of the board-details levels: 100 + the level.
constexpr int DetailsCodeBase = CMainWindow::DetailsPanelCodeBase;

struct PanelChoice
{
    PanelKey key;
    ItemKind kind;
    const char* title;
};

std::optional<PanelChoice> panelFor(int code)
{
    if (code >= DetailsCodeBase)
    {
        switch (static_cast<EditingLevel>(code - DetailsCodeBase))
        {
        case EditingLevel::BoardInAssembly:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInAssembly, "Assembly Board Details"};
        case EditingLevel::BoardInDoor:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInDoor, "Door Board Details"};
        case EditingLevel::BoardInDrawer:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInDrawer, "Drawer Board Details"};
        case EditingLevel::BoardInHardware:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInHardware, "Hardware Item Details"};
        case EditingLevel::BoardInHardwareInDoor:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInHardwareInDoor,
                               "Hardware Item Details"};
        case EditingLevel::BoardInHardwareInDrawer:
            return PanelChoice{PanelKey::BoardDetails, ItemKind::BoardInHardwareInDrawer,
                               "Hardware Item Details"};
        default:
            return std::nullopt;
        }
    }
    switch (static_cast<ItemKind>(code))
    {
    case ItemKind::Assembly:
        return PanelChoice{PanelKey::Assembly, ItemKind::Assembly, "Assembly"};
    case ItemKind::DoorInAssembly:
        return PanelChoice{PanelKey::Door, ItemKind::DoorInAssembly, "Door"};
    case ItemKind::DrawerInAssembly:
        return PanelChoice{PanelKey::Drawer, ItemKind::DrawerInAssembly, "Drawer"};
    case ItemKind::HardwareInAssembly:
        return PanelChoice{PanelKey::Hardware, ItemKind::HardwareInAssembly, "Hardware"};
    case ItemKind::HardwareInDoor:
        return PanelChoice{PanelKey::Hardware, ItemKind::HardwareInDoor, "Door Hardware"};
    case ItemKind::HardwareInDrawer:
        return PanelChoice{PanelKey::Hardware, ItemKind::HardwareInDrawer, "Drawer Hardware"};
    case ItemKind::BoardInAssembly:
        return PanelChoice{PanelKey::Board, ItemKind::BoardInAssembly, "Board"};
    case ItemKind::BoardInDoor:
        return PanelChoice{PanelKey::Board, ItemKind::BoardInDoor, "Door Board"};
    case ItemKind::BoardInDrawer:
        return PanelChoice{PanelKey::Board, ItemKind::BoardInDrawer, "Drawer Board"};
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        return PanelChoice{PanelKey::Board, static_cast<ItemKind>(code), "Hardware Item"};
    default:
        return std::nullopt;
    }
}

// The kind of panel a level shows for its current element: an element inside a door, drawer or
// hardware item that the level does not list is edited through that container's panel (back at the
// assembly level from a door's hardware, the door's panel).
ItemKind panelKindAtLevel(ItemKind kind, EditingLevel level)
{
    switch (level)
    {
    case EditingLevel::Assembly:
        switch (kind)
        {
        case ItemKind::BoardInDoor:
        case ItemKind::HardwareInDoor:
        case ItemKind::BoardInHardwareInDoor:
            return ItemKind::DoorInAssembly;
        case ItemKind::BoardInDrawer:
        case ItemKind::HardwareInDrawer:
        case ItemKind::BoardInHardwareInDrawer:
            return ItemKind::DrawerInAssembly;
        case ItemKind::BoardInHardware:
            return ItemKind::HardwareInAssembly;
        default:
            return kind;
        }
    case EditingLevel::Project:
        // The project level edits its assemblies: the current assembly's panel, whatever is current in it.
        return ItemKind::Assembly;
    case EditingLevel::Door:
        return kind == ItemKind::BoardInHardwareInDoor ? ItemKind::HardwareInDoor : kind;
    case EditingLevel::Drawer:
        return kind == ItemKind::BoardInHardwareInDrawer ? ItemKind::HardwareInDrawer : kind;
    default:
        return kind;
    }
}

bool isDetailsLevel(EditingLevel level)
{
    return isBoardLevel(level);
}

bool editSlantingOrShrink(const CProject* project)
{
    return project && (project->isShrinkStretchMode() || project->isEditSlantingMode());
}
} // namespace

QWidget* CMainWindow::createLevelForms(int code)
{
    const std::optional<PanelChoice> choice = panelFor(code);
    if (!choice)
        return nullptr;
    QWidget*& panel = m_levelForms[static_cast<int>(choice->key)];
    switch (choice->key)
    {
    case PanelKey::Assembly:
        if (!panel)
            panel = new AssemblyForm();
        break;
    case PanelKey::Door:
        if (!panel)
            panel = new DoorForm();
        break;
    case PanelKey::Drawer:
        if (!panel)
            panel = new DrawerForm();
        break;
    case PanelKey::Hardware:
        if (!panel)
            panel = new HardwareForm(ItemKind::HardwareInAssembly);
        static_cast<HardwareForm*>(panel)->setLevel(choice->kind);
        break;
    case PanelKey::Board:
        if (!panel)
            panel = new BoardForm(ItemKind::BoardInAssembly);
        static_cast<BoardForm*>(panel)->setItemKind(choice->kind);
        break;
    case PanelKey::BoardDetails:
        if (!panel)
        {
            auto* details = new BoardDetailsForm(ItemKind::BoardInAssembly);
            connect(details, &BoardDetailsForm::updateBoard, this, &CMainWindow::updateBoard);
            panel = details;
        }
        static_cast<BoardDetailsForm*>(panel)->setItemKind(choice->kind);
        break;
    }
    panel->setWindowTitle(tr(choice->title));
    return panel;
}

void CMainWindow::SetCurrentLevel(eElementChangeSource p_eChangeSource, ActionDetails* pDetails)
{
    IModel* model = m_controller->getModel();
    const EditingLevel level = model->getLevel();
    const auto title = m_spreadsheetTitles.find(static_cast<int>(level));
    m_spreadsheetDock->setWindowTitle(title != m_spreadsheetTitles.end() ? title->second : tr("Spreadsheet"));
    ui.actionGraphicalOptions->setVisible(level == EditingLevel::Assembly);

    const bool levelRelevant =
        p_eChangeSource == eElementChangeSource::ecsCurrentLevel ||
        p_eChangeSource == eElementChangeSource::ecsHoleInEdge ||
        p_eChangeSource == eElementChangeSource::ecsHoleInSurface ||
        (p_eChangeSource == eElementChangeSource::ecsBoardInAssembly &&
         level == EditingLevel::BoardInAssembly) ||
        (p_eChangeSource == eElementChangeSource::ecsBoardInDrawer && level == EditingLevel::BoardInDrawer);
    const bool detailsLevel = levelRelevant && isDetailsLevel(level);
    if (levelRelevant)
    {
        QWidget* wanted = detailsLevel ? static_cast<QWidget*>(m_boardDetailsTable) : m_levelSpreadsheet;
        if (m_spreadsheetDock->widget() != wanted)
        {
            if (QWidget* shown = m_spreadsheetDock->widget())
            {
                shown->hide();
                // The dock would delete the widget it gives up; both tables live as long as the window.
                shown->setParent(m_spreadsheetDock);
            }
            m_spreadsheetDock->setWidget(wanted);
            wanted->show();
        }
    }
    if (model->isLoading() && m_currentLevelForm)
        return;

    QWidget* panel = nullptr;
    if (levelRelevant)
    {
        if (detailsLevel)
            panel = createLevelForms(DetailsCodeBase + static_cast<int>(level));
        else
        {
            const ItemKind kind = model->getCurrentIdentifier().itemKind;
            panel = createLevelForms(static_cast<int>(kind == ItemKind::None || static_cast<int>(kind) == 0
                                                          ? ItemKind::Assembly
                                                          : panelKindAtLevel(kind, level)));
        }
    }
    if (!panel && pDetails && !isDetailsLevel(level) && isObjectKind(itemKindOf(p_eChangeSource)) &&
        (pDetails->action == ActionDetails::CurrentChanged ||
         pDetails->getEffectiveAction() == ActionDetails::Inserted))
        panel = createLevelForms(static_cast<int>(panelKindAtLevel(itemKindOf(p_eChangeSource), level)));
    if (!panel)
        return;

    QMutexLocker lock(&m_levelMutex);
    if (panel != m_currentLevelForm)
    {
        const bool first = m_currentLevelForm == nullptr;
        if (m_currentLevelForm)
        {
            m_currentLevelForm->hide();
            m_formsLayout->removeWidget(m_currentLevelForm);
            m_currentLevelForm->setParent(nullptr);
            disconnect(m_controller, nullptr, m_currentLevelForm, nullptr);
        }
        m_currentLevelForm = panel;
        m_formsLayout->insertWidget(0, panel);
        panel->show();
        fitFormsDock(panel);
        if (auto* form = qobject_cast<CAbstractForm*>(panel))
            connect(m_controller, &IController::ModelChanged, form, &CAbstractForm::Update,
                    Qt::UniqueConnection);
        if (first)
            m_formsDock->show();
    }
    if (auto* form = qobject_cast<CAbstractForm*>(panel))
        form->updateForCurrentItem();
    m_formsDock->setWindowTitle(panel->windowTitle());
}

void CMainWindow::ShowFullSpreadsheet()
{
    if (m_fullSpreadsheet->isHidden() || m_fullSpreadsheetDock->isHidden())
        m_fullSpreadsheet->updateForCurrentItem();
    m_fullSpreadsheetDock->setWindowTitle(tr("General Spreadsheet"));
    placeFloatingDock(m_fullSpreadsheetDock);
    m_fullSpreadsheetDock->setVisible(true);
    m_fullSpreadsheetDock->show();
}

void CMainWindow::ShowLevelSpreadsheet()
{
    m_spreadsheetDock->show();
}

void CMainWindow::ShowBoardDetailsTable()
{
    if (m_spreadsheetDock->widget() != m_boardDetailsTable)
    {
        if (QWidget* shown = m_spreadsheetDock->widget())
        {
            shown->hide();
            shown->setParent(m_spreadsheetDock);
        }
        m_spreadsheetDock->setWidget(m_boardDetailsTable);
        m_boardDetailsTable->show();
    }
    m_spreadsheetDock->show();
}

void CMainWindow::ShowAssemblyContentSpreadsheet(eElementChangeSource objectsType, QString title)
{
    if (m_objectSpreadsheet->isHidden() || m_objectSpreadsheetDock->isHidden())
        m_objectSpreadsheet->updateForCurrentItem();
    m_objectSpreadsheet->show();
    m_objectSpreadsheet->setContentKind(itemKindOf(objectsType));
    // Filled at once from the current assembly, at any level.
    m_objectSpreadsheet->showAssemblyContent(true);
    m_objectSpreadsheetDock->setWindowTitle(title);
    placeFloatingDock(m_objectSpreadsheetDock);
    m_objectSpreadsheetDock->setVisible(true);
    m_objectSpreadsheetDock->show();
}

void CMainWindow::ShowAssemblyBoardsSpreadsheet()
{
    ShowAssemblyContentSpreadsheet(eElementChangeSource::ecsBoardInAssembly, tr("Assembly's Boards"));
}

void CMainWindow::ShowAssemblyHardwareSpreadsheet()
{
    ShowAssemblyContentSpreadsheet(eElementChangeSource::ecsHardwareInAssembly, tr("Assembly's Hardware"));
}

void CMainWindow::ShowAssemblyDoorsSpreadsheet()
{
    ShowAssemblyContentSpreadsheet(eElementChangeSource::ecsDoor, tr("Assembly's Doors"));
}

void CMainWindow::ShowAssemblyDrawersSpreadsheet()
{
    ShowAssemblyContentSpreadsheet(eElementChangeSource::ecsDrawer, tr("Assembly's Drawers"));
}

void CMainWindow::ShowItemForm()
{
    m_formsDock->show();
}

void CMainWindow::onShowLevelForm()
{
    m_levelsDock->show();
}

void CMainWindow::onFormVisibilityChange(bool visible)
{
    if (!visible)
        return;
    if (auto* form = qobject_cast<CAbstractForm*>(m_currentLevelForm))
        form->updateForCurrentItem();
}

void CMainWindow::spreadsheetVisibilityChange(QDockWidget* sender, bool visible)
{
    if (!visible || !sender)
        return;
    QWidget* panel = nullptr;
    if (sender == m_spreadsheetDock)
        panel = sender->widget();
    else if (sender->widget() && sender->widget()->layout() && sender->widget()->layout()->itemAt(0))
        panel = sender->widget()->layout()->itemAt(0)->widget();
    if (auto* form = qobject_cast<CAbstractForm*>(panel))
    {
        form->NotifyVerified();
        form->updateForCurrentItem();
    }
    onFormVisibilityChange(true);
}

void CMainWindow::onSpreadsheetVisibilityChange(bool visible)
{
    spreadsheetVisibilityChange(m_spreadsheetDock, visible);
}

void CMainWindow::onFullSpreadsheetVisibilityChange(bool visible)
{
    spreadsheetVisibilityChange(m_fullSpreadsheetDock, visible);
}

void CMainWindow::onSpreadsheetByObjectVisibilityChange(bool visible)
{
    spreadsheetVisibilityChange(m_objectSpreadsheetDock, visible);
}

void CMainWindow::onModelChanged(eElementChangeSource source)
{
    IModel* model = m_controller->getModel();
    CProject* project = model->getProject();
    setWindowTitle(project ? tr("Tarnwick 3D Pro") + QStringLiteral(" - ") +
                                 QString::fromStdString(project->getName())
                           : tr("Tarnwick 3D Pro"));
    if (!project)
        return;
    switch (source)
    {
    case eElementChangeSource::ecsProjectLoaded:
        ui.menuTools->setEnabled(true);
        return;
    case eElementChangeSource::ecsHoleInEdge:
    case eElementChangeSource::ecsHoleInSurface:
        updateBoard();
        return;
    case eElementChangeSource::ecsEditSurfaceMode:
        ui.menuTools->setEnabled(!project->isEditSurfaceMode());
        if (!project->isEditSurfaceMode())
            if (CBoard* board = model->getCurrentBoard())
            {
                board->CEdgeMixinCollection::setCurrentId(-1);
                board->CSurfaceMixinCollection::setCurrentId(-1);
            }
        break;
    default:
        break;
    }
    const bool docksEnabled =
        !(project->isEditSlantingMode() || project->isShrinkStretchMode() || project->isBatchMoveMode());
    for (QDockWidget* dock :
         {m_levelsDock, m_spreadsheetDock, m_fullSpreadsheetDock, m_objectSpreadsheetDock})
        dock->setEnabled(docksEnabled);
}

void CMainWindow::onSpreadsheetEnteredNotVerifiedState(std::list<std::string>& p_lsMessages)
{
    if (auto* form = qobject_cast<CAbstractForm*>(m_currentLevelForm))
        form->NotifyNotVerified(p_lsMessages);
}

void CMainWindow::onSpreadsheetLeftNotVerifiedState()
{
    if (auto* form = qobject_cast<CAbstractForm*>(m_currentLevelForm))
        form->NotifyVerified();
}

void CMainWindow::onProjectSelectionChanged()
{
    const ProjectSelection* selection = ProjectSelection::instance();
    IModel* model = m_controller->getModel();
    if (!selection || !model)
        return;
    const ItemIdentifier current = selection->current();
    const EditingLevel level = model->getLevel();
    if (model->getProject() && (current != m_panelItem || level != m_panelLevel))
    {
        // The panel shows the current item: a current item made by the selection itself (one that
        // took the place of a removed item) reaches the panel here.
        m_panelItem = current;
        m_panelLevel = level;
        ActionDetails details(ActionDetails::CurrentChanged, current.path.empty() ? nullptr : &current);
        SetCurrentLevel(current.path.empty() ? eElementChangeSource::ecsNone : changeSourceOf(current.itemKind),
                        &details);
    }
    const bool one = selection->picked().size() == 1;
    const bool levelContainer =
        selection->isEmpty() && ProjectSelection::atLevel(current, level).path.empty();
    m_formsDock->setEnabled(one || levelContainer || editSlantingOrShrink(model->getProject()));
}

void CMainWindow::updateBoard()
{
    if (m_boardDetailsTable)
        m_boardDetailsTable->updateBoard();
}

void CMainWindow::onRelativeToProjectCoordsChanged(bool projectRelated)
{
    if (auto* controller = qobject_cast<CController*>(m_controller))
        controller->setProjectRelatedCoords(projectRelated);
}

void CMainWindow::onAbsoluteCoordSysChanged(bool projRel)
{
    statusBar()->showMessage(projRel ? tr("Coordinate System : Relative to Project Coordinates.")
                                     : tr("Coordinate System : Relative to Assembly/Sub-Unit Coordinates."));
}

void CMainWindow::onStatusBarMessage(QString message)
{
    statusBar()->showMessage(message);
}

void CMainWindow::onReceiveApplicationMessage(QString message)
{
    platform::warning(this, QStringLiteral("Warning"),
                      message + QStringLiteral("\r\nOnly one instance of application can run at one time."));
}

void CMainWindow::handleOtherInstanceStartAttempt(QString message)
{
    platform::information(this, QStringLiteral("Information"), message);
}

SpreadsheetForm* CMainWindow::enclosingSpreadsheetForm(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* sheet = qobject_cast<SpreadsheetForm*>(widget))
            return sheet;
    return nullptr;
}

ISHView* CMainWindow::focusedSpreadsheetView()
{
    SpreadsheetForm* sheet = enclosingSpreadsheetForm(QApplication::focusWidget());
    return sheet ? sheet->view() : nullptr;
}
