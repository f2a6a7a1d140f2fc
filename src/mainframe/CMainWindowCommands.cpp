// The main window's insert, library, board attribute, option, report, tool and help commands. An entry
// whose subsystem is not part of the program yet tells the user so from its own handler.
#include "mainframe/CMainWindow.h"
#include "mainframe/PhotoPdfLaunchers.h"

#include "appcore/CApplicationSettings.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "commands/IController.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "dataaccess/FaceIdentifier.h"
#include "dialogs/materials/CSelectStandardDialog.h"
#include "forms/BoardDetailDialogs.h"
#include "forms/BoardDetailsForm.h"
#include "help/HelpViewer.h"
#include "helpers/showErrorList.h"
#include "mainwindow/CAboutDialog.h"
#include "mainwindow/updater/AutoUpdatesOptionsDialog.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ContainerContents.h"
#include "model/FloatSetting.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/engine/CGraphicalOptionsDialog.h"
#include "reporting/ui/ReportCommands.h"
#include "reporting/ui/images_report_dialog_drawings.h"
#include "spreadsheets/InsertObjectOfKind.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include <optional>

namespace
{
// The provider kinds and titles of the standard-item dialog.
enum class StandardKind
{
    Assemblies = 6,
    Doors = 7,
    Drawers = 8,
    Hardware = 9,
    Boards = 10,
};

QString standardTitle(StandardKind kind)
{
    switch (kind)
    {
    case StandardKind::Assemblies:
        return QObject::tr("Standard Assemblies");
    case StandardKind::Doors:
        return QObject::tr("Standard Doors");
    case StandardKind::Drawers:
        return QObject::tr("Standard Drawers");
    case StandardKind::Hardware:
        return QObject::tr("Standard Hardware");
    case StandardKind::Boards:
        return QObject::tr("Standard Boards");
    }
    return QString();
}

void browseStandards(StandardKind kind)
{
    CSelectStandardDialog dialog(static_cast<int>(kind), standardTitle(kind));
    dialog.setManageMode(true);
    if (auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonCancel")))
        cancel->hide();
    dialog.fillTable(true);
    dialog.exec();
}

// The item kind a standard item of that kind takes at the editing level; none where it has no place.
ItemKind standardItemKind(StandardKind kind, EditingLevel level)
{
    switch (kind)
    {
    case StandardKind::Assemblies:
        return ItemKind::Assembly;
    case StandardKind::Doors:
        return ItemKind::DoorInAssembly;
    case StandardKind::Drawers:
        return ItemKind::DrawerInAssembly;
    case StandardKind::Hardware:
        switch (level)
        {
        case EditingLevel::Assembly:
            return ItemKind::HardwareInAssembly;
        case EditingLevel::Door:
            return ItemKind::HardwareInDoor;
        case EditingLevel::Drawer:
            return ItemKind::HardwareInDrawer;
        default:
            return ItemKind::None;
        }
    case StandardKind::Boards:
        switch (level)
        {
        case EditingLevel::Assembly:
            return ItemKind::BoardInAssembly;
        case EditingLevel::Door:
            return ItemKind::BoardInDoor;
        case EditingLevel::Drawer:
            return ItemKind::BoardInDrawer;
        case EditingLevel::HardwareInAssembly:
            return ItemKind::BoardInHardware;
        case EditingLevel::HardwareInDoor:
            return ItemKind::BoardInHardwareInDoor;
        case EditingLevel::HardwareInDrawer:
            return ItemKind::BoardInHardwareInDrawer;
        default:
            return ItemKind::None;
        }
    }
    return ItemKind::None;
}

// Puts the item at the origin of its parent.
void moveToOrigin(IEntity& entity)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    if (auto* assembly = dynamic_cast<CAssembly*>(&entity))
        assembly->setLocation(origin);
    else if (auto* door = dynamic_cast<CDoor*>(&entity))
        door->setLocation(origin);
    else if (auto* drawer = dynamic_cast<CDrawer*>(&entity))
        drawer->setLocation(origin);
    else if (auto* hardware = dynamic_cast<CHardware*>(&entity))
        hardware->setLocation(origin);
    else if (auto* board = dynamic_cast<CBoard*>(&entity))
        board->setLocation(origin);
}

void insertStandard(QWidget* window, StandardKind kind)
{
    IController* controller = getController();
    CSelectStandardDialog dialog(static_cast<int>(kind), standardTitle(kind));
    dialog.fillTable(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::unique_ptr<IEntity> item = dialog.copySelectedForInsert();
    if (!item)
        return;
    IModel* model = controller->getModel();
    const ItemKind itemKind = standardItemKind(kind, model->getLevel());
    if (itemKind == ItemKind::None)
        return;
    // A handle or knob goes onto the front face of the door or drawer, standing out of it, whatever
    // depth the library holds it at: it never reaches into the cabinet behind the face.
    auto* hardware = dynamic_cast<CHardware*>(item.get());
    std::optional<double> frontFace;
    if (hardware && itemKind == ItemKind::HardwareInDoor && model->getCurrentDoor())
        frontFace = containercontents::frontFaceDepth(*model->getCurrentDoor());
    else if (hardware && itemKind == ItemKind::HardwareInDrawer && model->getCurrentDrawer())
        frontFace = containercontents::frontFaceDepth(*model->getCurrentDrawer());
    if (frontFace)
        containercontents::placeOnFrontFace(*hardware, *frontFace);
    // Where the stored location does not fit, the item goes to the origin of its parent (on the front
    // face for hardware on a door or drawer).
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        std::list<std::string> messages;
        if (controller->executeCommand(createInsertStandardCommands(itemKind, std::string(), item.get()),
                                       &messages))
            return;
        if (attempt == 0)
        {
            moveToOrigin(*item);
            if (frontFace)
                containercontents::placeOnFrontFace(*hardware, *frontFace);
        }
        else
            showErrorList(window, messages);
    }
}

} // namespace

BoardDetailsForm* CMainWindow::currentDetailsPanel()
{
    const EditingLevel level = m_controller->getModel()->getLevel();
    if (!isBoardLevel(level))
        return nullptr;
    return qobject_cast<BoardDetailsForm*>(createLevelForms(DetailsPanelCodeBase + static_cast<int>(level)));
}

void CMainWindow::notAvailable(const QString& what)
{
    platform::information(this, tr("Information"), tr("%1 is not available in this version.").arg(what));
}

void CMainWindow::AddAssembly()
{
    insertItemOfKind(ItemKind::Assembly, this);
}

void CMainWindow::AddBoard()
{
    insertItemOfKind(ItemKind::BoardInAssembly, this);
}

void CMainWindow::AddHardware()
{
    insertItemOfKind(ItemKind::HardwareInAssembly, this);
}

void CMainWindow::AddDoor()
{
    insertItemOfKind(ItemKind::DoorInAssembly, this);
}

void CMainWindow::AddDrawer()
{
    insertItemOfKind(ItemKind::DrawerInAssembly, this);
}

void CMainWindow::AddBoardInDoor()
{
    insertItemOfKind(ItemKind::BoardInDoor, this);
}

void CMainWindow::AddHardwareInDoor()
{
    insertItemOfKind(ItemKind::HardwareInDoor, this);
}

void CMainWindow::AddBoardInDrawer()
{
    insertItemOfKind(ItemKind::BoardInDrawer, this);
}

void CMainWindow::AddHardwareInDrawer()
{
    insertItemOfKind(ItemKind::HardwareInDrawer, this);
}

void CMainWindow::AddBoardInHardware()
{
    insertItemOfKind(ItemKind::BoardInHardware, this);
}

void CMainWindow::AddBoardInHardwareInDoor()
{
    insertItemOfKind(ItemKind::BoardInHardwareInDoor, this);
}

void CMainWindow::AddBoardInHardwareInDrawer()
{
    insertItemOfKind(ItemKind::BoardInHardwareInDrawer, this);
}

void CMainWindow::AddLevelDependentBoard()
{
    switch (m_controller->getModel()->getLevel())
    {
    case EditingLevel::Assembly:
        AddBoard();
        break;
    case EditingLevel::Door:
        AddBoardInDoor();
        break;
    case EditingLevel::Drawer:
        AddBoardInDrawer();
        break;
    case EditingLevel::HardwareInAssembly:
        AddBoardInHardware();
        break;
    case EditingLevel::HardwareInDoor:
        AddBoardInHardwareInDoor();
        break;
    case EditingLevel::HardwareInDrawer:
        AddBoardInHardwareInDrawer();
        break;
    default:
        break;
    }
}

void CMainWindow::AddLevelDependentHardware()
{
    switch (m_controller->getModel()->getLevel())
    {
    case EditingLevel::Assembly:
        AddHardware();
        break;
    case EditingLevel::Door:
        AddHardwareInDoor();
        break;
    case EditingLevel::Drawer:
        AddHardwareInDrawer();
        break;
    default:
        break;
    }
}

void CMainWindow::onView_Databases_Standards_Assemblies()
{
    browseStandards(StandardKind::Assemblies);
}

void CMainWindow::onView_Databases_Standards_Doors()
{
    browseStandards(StandardKind::Doors);
}

void CMainWindow::onView_Databases_Standards_Drawers()
{
    browseStandards(StandardKind::Drawers);
}

void CMainWindow::onView_Databases_Standards_Hardwares()
{
    browseStandards(StandardKind::Hardware);
}

void CMainWindow::onView_Databases_Standards_Boards()
{
    browseStandards(StandardKind::Boards);
}

void CMainWindow::onInsert_Standard_Assembly()
{
    insertStandard(this, StandardKind::Assemblies);
}

void CMainWindow::onInsert_Standard_Door()
{
    insertStandard(this, StandardKind::Doors);
}

void CMainWindow::onInsert_Standard_Drawer()
{
    insertStandard(this, StandardKind::Drawers);
}

void CMainWindow::onInsert_Standard_Hardware()
{
    insertStandard(this, StandardKind::Hardware);
}

void CMainWindow::onInsert_Standard_Board()
{
    insertStandard(this, StandardKind::Boards);
}

void CMainWindow::on_actionSurfacing()
{
    // The details panel runs the surfacing choice and applies it for its current surface.
    if (BoardDetailsForm* panel = currentDetailsPanel())
        panel->onSurfacingClick();
}

void CMainWindow::on_miViewAddHole()
{
    IModel* model = m_controller->getModel();
    CBoard* board = model->getCurrentBoard();
    IEntity* face = board ? board->getCurrentFace() : nullptr;
    if (!face)
        return;
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(tr("The hole set-up"));
        return;
    }
    FaceIdentifier identifier;
    face->makeIdentifier(&identifier);
    dialogs->runHoleSetup(this, identifier, face->getItemKind() == ItemKind::Edge, true);
}

void CMainWindow::on_miViewAddNonRoundedHole()
{
    IModel* model = m_controller->getModel();
    CBoard* board = model->getCurrentBoard();
    IEntity* face = board ? board->getCurrentFace() : nullptr;
    if (!face)
        return;
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(tr("The hole set-up"));
        return;
    }
    FaceIdentifier identifier;
    face->makeIdentifier(&identifier);
    dialogs->runHoleSetup(this, identifier, face->getItemKind() == ItemKind::Edge, false);
}

void CMainWindow::on_miViewHolesSpreadsheet()
{
    if (BoardDetailsForm* panel = currentDetailsPanel())
        panel->onHolesSpreadsheet();
}

void CMainWindow::onActionJoinery()
{
    if (BoardDetailsForm* panel = currentDetailsPanel())
        panel->onJoineryClick();
}

void CMainWindow::onActionContouring()
{
    if (BoardDetailsForm* panel = currentDetailsPanel())
        panel->onContourEdge();
}

void CMainWindow::onShowGraphicalOptionsDialog()
{
    const FloatSetting* options = m_controller->getModel()->getGraphicalOptions();
    if (!options)
        return;
    const FloatSetting copy = *options;
    CGraphicalOptionsDialog dialog(copy.get(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.getSettings() == copy.get())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_controller->executeCommand(new CUpdateGraphicalOptionsCommand(FloatSetting(dialog.getSettings())),
                                 nullptr);
    QApplication::restoreOverrideCursor();
}

void CMainWindow::onPartsListReportTrigger()
{
    reporting::openPartsListReport(this);
}

void CMainWindow::onPurchaseListReportTrigger()
{
    reporting::openPurchaseListReport(this);
}

void CMainWindow::onOptimizedLayoutsReportTrigger()
{
    reporting::openOptimizedLayoutsReport();
}

void CMainWindow::onCustomizeReportTrigger()
{
    reporting::openCustomizeTemplate();
}

void CMainWindow::on2DImagesReportTrigger()
{
    reporting::openImagesReport();
}

void CMainWindow::onDrawingsReportTrigger()
{
    reporting::images_report_dialog_drawings dialog(nullptr);
    if (dialog.hasNoDrawings())
    {
        // The box has no title of its own.
        platform::information(nullptr, QString(), tr("No Shop Drawing created yet."));
        return;
    }
    dialog.exec();
}

void CMainWindow::onPrintView(int viewNumber)
{
    reporting::printViewScreenshot(viewNumber);
}

void CMainWindow::onCuttingLayout()
{
    if (!m_controller->getModel()->getProject())
        return;
    CCuttingLayoutDialog dialog(m_controller->getModel(), nullptr, true);
    dialog.exec();
}

void CMainWindow::showPhotoRender(OgreView*)
{
    showPhotoRender();
}

void CMainWindow::showPhotoRender()
{
    launchers::showPhotoRenderFor(m_centralFrame);
}

void CMainWindow::exportPdf()
{
    launchers::exportProjectToPdf(m_centralFrame);
}

void CMainWindow::onHelpAbout()
{
    CAboutDialog dialog(this);
    dialog.exec();
}

void CMainWindow::onHelpManual()
{
    showHelpPage(QStringLiteral("welcome.html"));
}

void CMainWindow::onHelpContact()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + getSupportEMail() + QStringLiteral("?subject=Tarnwick")));
}

void CMainWindow::onHelpTutorial()
{
    const QUrl page(getSupportUrl());
    if (!QDesktopServices::openUrl(page))
        platform::warning(this, tr("Tutorials"),
                          tr("No web browser could be started to show the tutorials.\n"
                             "Please open %1 in your web browser.")
                              .arg(page.toString()));
}

void CMainWindow::onSetupAutoupdates()
{
    AutoUpdatesOptionsDialog::run();
}
