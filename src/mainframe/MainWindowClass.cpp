// The main window's form: actions with their captions, shortcuts, icons and first states, the menus
// and the main toolbar.
#include "MainWindowClass.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("TW_V21Class", text);
}

QIcon resourceIcon(const char* file)
{
    return QIcon(QStringLiteral(":/TW_V21/Resources/") + QLatin1String(file));
}

enum State
{
    On = 0,
    Off = 1,
    Hidden = 2,
    Checkable = 4,
    Checked = 8,
};

QAction* makeAction(QMainWindow* window, const char* name, const char* caption, const char* icon = nullptr,
                    int state = On)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    action->setText(tr(caption));
    if (icon)
        action->setIcon(resourceIcon(icon));
    action->setEnabled(!(state & Off));
    action->setVisible(!(state & Hidden));
    action->setCheckable(state & Checkable);
    action->setChecked(state & Checked);
    return action;
}

QMenu* makeMenu(QWidget* parent, const char* name, const char* title, bool enabled = true)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    menu->setTitle(tr(title));
    menu->setEnabled(enabled);
    return menu;
}
} // namespace

namespace Ui
{
void MainWindowClass::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("TW_V21Class"));
    window->setWindowModality(Qt::NonModal);
    window->resize(550, 400);

    actionNew_Open_Project = makeAction(window, "actionNew_Open_Project", "New/Open Project", "open.png");
    actionNew_Open_Project->setShortcut(QKeySequence(tr("Ctrl+N, Ctrl+O")));
    actionSave_Project_As = makeAction(window, "actionSave_Project_As", "Save Project As", "save.png", Off);
    miFileSaveProject = makeAction(window, "miFileSaveProject", "Save Project", "save.png", Off);
    miFileSaveProject->setShortcut(QKeySequence(tr("Ctrl+S")));
    actionEdit_Project = makeAction(window, "actionEdit_Project", "Edit Project", nullptr, Off);
    actionClose_project = makeAction(window, "actionClose_project", "Close project", nullptr, Off);
    actionImport_Export_Project = makeAction(window, "actionImport_Export_Project", "Import/Export Project");
    actionRestore_Database_Backup =
        makeAction(window, "actionRestore_Database_Backup", "Restore Database Backup");
    miFileExit = makeAction(window, "miFileExit", "Exit");

    miViewCurrentItem = makeAction(window, "miViewCurrentItem", "Assembly");
    miViewFormsLevels = makeAction(window, "miViewFormsLevels", "Level Form");
    miViewFullSpreadSheet = makeAction(window, "miViewFullSpreadSheet", "General Spreadsheet");
    miViewProjectSheet = makeAction(window, "miViewProjectSheet", "Project Spreadsheet");
    miViewAssemblySheet = makeAction(window, "miViewAssemblySheet", "Assembly Spreadsheet");
    miViewAssemblyBoardDetails = makeAction(window, "miViewAssemblyBoardDetails", "Assembly's Board Details");
    miViewAssemblyHardwareDetails =
        makeAction(window, "miViewAssemblyHardwareDetails", "Assembly's Hardware Details");
    miViewDrawerSheet = makeAction(window, "miViewDrawerSheet", "Drawer's Spreadsheet");
    miViewDrawerBoardDetails = makeAction(window, "miViewDrawerBoardDetails", "Drawer's Board Details");
    miViewDrawerHardwareDetails =
        makeAction(window, "miViewDrawerHardwareDetails", "Drawer's Hardware Details");
    miViewDoorSheet = makeAction(window, "miViewDoorSheet", "Door's Spreadsheet");
    miViewDoorBoardDetails = makeAction(window, "miViewDoorBoardDetails", "Door's Board Details");
    miViewDoorHardwareDetails = makeAction(window, "miViewDoorHardwareDetails", "Door's Hardware Details");
    miViewHardwareSheet = makeAction(window, "miViewHardwareSheet", "Hardware's Spreadsheet");
    miViewHardwareBoardDetails = makeAction(window, "miViewHardwareBoardDetails", "Hardware's Item Details");
    miViewAssemblyBoards = makeAction(window, "miViewAssemblyBoards", "Boards", "board.png");
    miViewAssemblyHardware = makeAction(window, "miViewAssemblyHardware", "Hardware", "hardware.png");
    miViewAssemblyDoors = makeAction(window, "miViewAssemblyDoors", "Doors", "Door.png");
    miViewAssemblyDrawers = makeAction(window, "miViewAssemblyDrawers", "Drawers", "drawer.png");
    actionMaterial_Cost = makeAction(window, "actionMaterial_Cost", "Material Cost");
    actionMachines_Cost = makeAction(window, "actionMachines_Cost", "Machines Cost");
    actionLabor_COst = makeAction(window, "actionLabor_COst", "Labor Cost");
    actionSawing_Cost = makeAction(window, "actionSawing_Cost", "Sawing Cost");
    actionTrackTime =
        makeAction(window, "actionTrackTime", "Track Time", "TimeIcon.png", Off | Checkable | Checked);

    miInsertAssembly = makeAction(window, "miInsertAssembly", "Assembly", "assembly.png");
    miInsertBoard = makeAction(window, "miInsertBoard", "Board", "board.png");
    miInsertDoor = makeAction(window, "miInsertDoor", "Door", "Door.png");
    miInsertDrawer = makeAction(window, "miInsertDrawer", "Drawer", "drawer.png");
    miInsertHardware = makeAction(window, "miInsertHardware", "Hardware", "hardware.png");
    miInsertStandardAssembly = makeAction(window, "miInsertStandardAssembly", "Assembly", "assembly.png");
    miInsertStandardBoard = makeAction(window, "miInsertStandardBoard", "Board", "board.png");
    miInsertStandardDoor = makeAction(window, "miInsertStandardDoor", "Door", "Door.png");
    miInsertStandardDrawer = makeAction(window, "miInsertStandardDrawer", "Drawer", "drawer.png");
    miInsertStandardHardware = makeAction(window, "miInsertStandardHardware", "Hardware", "hardware.png");
    actionJoinery = makeAction(window, "actionJoinery", "Joinery");
    actionEdging = makeAction(window, "actionEdging", "Edging");
    actionContouring = makeAction(window, "actionContouring", "Contouring");
    actionSurfacing = makeAction(window, "actionSurfacing", "Surfacing");
    miViewAddHole = makeAction(window, "miViewAddHole", "Add Holes", nullptr, Off);
    miViewAddNonRoundedHole =
        makeAction(window, "miViewAddNonRoundedHole", "Add Non-Rounded Holes", nullptr, Off);
    actionFace_Frame = makeAction(window, "actionFace_Frame", "Face Frame");
    miViewHolesSpreadsheet = makeAction(window, "miViewHolesSpreadsheet", "Holes Spreadsheet");
    miViewAttributesShape = makeAction(window, "miViewAttributesShape", "Shaping", nullptr, Checkable);
    miViewSlanting = makeAction(window, "miViewSlanting", "Slanting", nullptr, Checkable);

    actionCutting_layout = makeAction(window, "actionCutting_layout", "Cutting layout");
    actionView_Databases_Standards_Assemblies =
        makeAction(window, "actionView_Databases_Standards_Assemblies", "Assemblies", "assembly.png");
    actionView_Databases_Standards_Boards =
        makeAction(window, "actionView_Databases_Standards_Boards", "Boards", "board.png");
    actionView_Databases_Standards_Doors =
        makeAction(window, "actionView_Databases_Standards_Doors", "Doors", "Door.png");
    actionView_Databases_Standards_Drawers =
        makeAction(window, "actionView_Databases_Standards_Drawers", "Drawers", "drawer.png");
    actionView_Databases_Standards_Hardwares =
        makeAction(window, "actionView_Databases_Standards_Hardwares", "Hardwares", "hardware.png");
    actionPhoto_Render = makeAction(window, "actionPhoto_Render", "3D Photo-Render ");
    actionExport_PDF = makeAction(window, "actionExport_PDF", "Export PDF ");

    actionPartsListReport = makeAction(window, "actionPartsListReport", "Parts List Report");
    actionPurchaseListReport = makeAction(window, "actionPurchaseListReport", "Purchase List Report");
    actionOptimizedLayoutsReport =
        makeAction(window, "actionOptimizedLayoutsReport", "Optimized Layouts Report");
    actionImagesReport = makeAction(window, "actionImagesReport", "2D Images Report");
    actionDimensionDrawingsReport = makeAction(window, "actionDimensionDrawingsReport", "Shop Drawings");
    actionCustomizeReport = makeAction(window, "actionCustomizeReport", "Customize Reports");

    actionApplication_Database_Configuration =
        makeAction(window, "actionApplication_Database_Configuration", "Application Database Configuration",
                   "AppIcon.PNG");
    miSetupCustomerInfo = makeAction(window, "miSetupCustomerInfo", "Customer Information", nullptr, Off);
    actionShow_Hide_marked_Boards = makeAction(window, "actionShow_Hide_marked_Boards", "Show Marked Boards");
    actionDimension_Lines = makeAction(window, "actionDimension_Lines", "Dimension Lines");
    actionShow_Hide_Attributes = makeAction(window, "actionShow_Hide_Attributes", "Show Attributes");
    actionShow_Hide_Grid = makeAction(window, "actionShow_Hide_Grid", "Show Grid");
    actionPrimary_Color = makeAction(window, "actionPrimary_Color", "Primary Color");
    actionComplementary_Color = makeAction(window, "actionComplementary_Color", "Complementary Color");
    actionDefault_Color = makeAction(window, "actionDefault_Color", "Default Color");
    actionOptional_COlor = makeAction(window, "actionOptional_COlor", "Optional Color");
    actionAuto_updates_Options = makeAction(window, "actionAuto_updates_Options", "Auto-updates Options");
    actionMaterial_Database = makeAction(window, "actionMaterial_Database", "Add new Materials");

    miHelpManual = makeAction(window, "miHelpManual", "Manual");
    miHelpTutorials = makeAction(window, "miHelpTutorials", "Tutorials");
    miHelpContact = makeAction(window, "miHelpContact", "Contact");
    miHelpAbout = makeAction(window, "miHelpAbout", "About");

    miSetupProjectInfo = makeAction(window, "miSetupProjectInfo", "Project Information", nullptr, Off);

    actionUndo = makeAction(window, "actionUndo", "Undo", "undo-16x16.png", Off);
    actionUndo->setShortcut(QKeySequence(tr("Ctrl+Z")));
    actionRedo = makeAction(window, "actionRedo", "Redo", "redo-16x16.png", Off);
    actionRedo->setShortcut(QKeySequence(tr("Ctrl+Y")));
    actionStartTimer =
        makeAction(window, "actionStartTimer", "Start/Stop Timer", nullptr, Off | Checkable | Checked);
    QIcon timerIcon;
    timerIcon.addFile(QStringLiteral(":/TW_V21/Resources/track-time-on.png"), QSize(), QIcon::Normal,
                      QIcon::Off);
    timerIcon.addFile(QStringLiteral(":/TW_V21/Resources/track-time-off.png"), QSize(), QIcon::Normal,
                      QIcon::On);
    actionStartTimer->setIcon(timerIcon);
    actionStartTimer->setToolTip(tr("Start/Stop Timer"));
    actionCoordinatesRelative = makeAction(window, "actionCoordinatesRelative", "Relative Coordinates",
                                           "rel-coord.png", Off | Checkable);
    actionCoordinatesRelative->setToolTip(tr("Coordinates Relative to Project"));
    actionPhotoRender = makeAction(window, "actionPhotoRender", "Photo Render", "3d-photo-render.png", Off);
    actionPhotoRender->setToolTip(tr("Photo Render"));
    actionPdfExport = makeAction(window, "actionPdfExport", "Pdf Export", "3d-pdf-export.png", Off);
    actionPdfExport->setToolTip(tr("Pdf Export"));
    actionChangeMaterials =
        makeAction(window, "actionChangeMaterials", "Change Materials", "change-material.png", Off);
    actionGraphicalOptions =
        makeAction(window, "actionGraphicalOptions", "Graphical Options", "watermark.PNG", Hidden);
    actionGraphicalOptions->setToolTip(tr("Set Graphical Options"));

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(0, 0, 550, 21);
    miFile = makeMenu(menuBar, "miFile", "File");
    miView = makeMenu(menuBar, "miView", "View");
    miViewForms = makeMenu(miView, "miViewForms", "Forms", false);
    miViewSpreadSheets = makeMenu(miView, "miViewSpreadSheets", "Spreadsheets", false);
    miViewAssemblyContent = makeMenu(miViewSpreadSheets, "miViewAssemblyContent", "Assembly's Content");
    menuCost = makeMenu(miView, "menuCost", "Cost", false);
    miInsert = makeMenu(menuBar, "miInsert", "Insert", false);
    miInsertNew = makeMenu(miInsert, "miInsertNew", "New", false);
    menuStandard = makeMenu(miInsert, "menuStandard", "Standard");
    menuBoard_attribute = makeMenu(miInsert, "menuBoard_attribute", "Board Attribute");
    menuTools = makeMenu(menuBar, "menuTools", "Tools", false);
    menuDatabases = makeMenu(menuTools, "menuDatabases", "Standard Databases");
    miReport = makeMenu(menuBar, "miReport", "Reports", false);
    miSetup = makeMenu(menuBar, "miSetup", "Setup");
    menuCentral_Graphics_Area =
        makeMenu(miSetup, "menuCentral_Graphics_Area", "Central Graphics Area", false);
    menuCustomize_Yourself = makeMenu(miSetup, "menuCustomize_Yourself", "Customize", false);
    miHelp = makeMenu(menuBar, "miHelp", "Help");
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setWindowTitle(tr("Main Toolbar"));
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    for (QMenu* menu : {miFile, miView, miInsert, menuTools, miReport, miSetup, miHelp})
        menuBar->addAction(menu->menuAction());

    miFile->addActions({actionNew_Open_Project, actionSave_Project_As, miFileSaveProject, actionEdit_Project,
                        actionClose_project});
    miFile->addSeparator();
    miFile->addAction(actionImport_Export_Project);
    miFile->addSeparator();
    miFile->addAction(actionRestore_Database_Backup);
    miFile->addSeparator();
    miFile->addAction(miFileExit);

    miView->addAction(miViewForms->menuAction());
    miView->addAction(miViewSpreadSheets->menuAction());
    miView->addSeparator();
    miView->addAction(menuCost->menuAction());
    miView->addSeparator();
    miView->addAction(actionTrackTime);
    miViewForms->addActions({miViewCurrentItem, miViewFormsLevels});
    miViewSpreadSheets->addAction(miViewFullSpreadSheet);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewProjectSheet);
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addActions(
        {miViewAssemblySheet, miViewAssemblyBoardDetails, miViewAssemblyHardwareDetails});
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addActions(
        {miViewDrawerSheet, miViewDrawerBoardDetails, miViewDrawerHardwareDetails});
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addActions({miViewDoorSheet, miViewDoorBoardDetails, miViewDoorHardwareDetails});
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addActions({miViewHardwareSheet, miViewHardwareBoardDetails});
    miViewSpreadSheets->addSeparator();
    miViewSpreadSheets->addAction(miViewAssemblyContent->menuAction());
    miViewAssemblyContent->addActions(
        {miViewAssemblyBoards, miViewAssemblyHardware, miViewAssemblyDoors, miViewAssemblyDrawers});
    menuCost->addActions({actionMaterial_Cost, actionMachines_Cost, actionLabor_COst, actionSawing_Cost});

    miInsert->addAction(miInsertNew->menuAction());
    miInsert->addAction(menuStandard->menuAction());
    miInsert->addSeparator();
    miInsert->addAction(menuBoard_attribute->menuAction());
    miInsertNew->addActions(
        {miInsertAssembly, miInsertBoard, miInsertDoor, miInsertDrawer, miInsertHardware});
    menuStandard->addActions({miInsertStandardAssembly, miInsertStandardBoard, miInsertStandardDoor,
                              miInsertStandardDrawer, miInsertStandardHardware});
    menuBoard_attribute->addActions({actionJoinery, actionEdging, actionContouring, actionSurfacing,
                                     miViewAddHole, miViewAddNonRoundedHole, actionFace_Frame,
                                     miViewHolesSpreadsheet, miViewAttributesShape, miViewSlanting});

    menuTools->addAction(actionCutting_layout);
    menuTools->addSeparator();
    menuTools->addAction(menuDatabases->menuAction());
    menuDatabases->addActions({actionView_Databases_Standards_Assemblies,
                               actionView_Databases_Standards_Boards, actionView_Databases_Standards_Doors,
                               actionView_Databases_Standards_Drawers,
                               actionView_Databases_Standards_Hardwares});
    menuTools->addSeparator();
    menuTools->addActions({actionPhoto_Render, actionExport_PDF});

    miReport->addActions({actionPartsListReport, actionPurchaseListReport, actionOptimizedLayoutsReport,
                          actionImagesReport, actionDimensionDrawingsReport, actionCustomizeReport});

    miSetup->addAction(actionApplication_Database_Configuration);
    miSetup->addSeparator();
    miSetup->addAction(miSetupCustomerInfo);
    miSetup->addSeparator();
    miSetup->addAction(menuCentral_Graphics_Area->menuAction());
    menuCentral_Graphics_Area->addActions({actionShow_Hide_marked_Boards, actionDimension_Lines,
                                           actionShow_Hide_Attributes, actionShow_Hide_Grid});
    miSetup->addAction(menuCustomize_Yourself->menuAction());
    menuCustomize_Yourself->addActions(
        {actionPrimary_Color, actionComplementary_Color, actionDefault_Color, actionOptional_COlor});
    miSetup->addSeparator();
    miSetup->addActions({actionAuto_updates_Options, actionMaterial_Database});

    miHelp->addActions({miHelpManual, miHelpTutorials});
    miHelp->addSeparator();
    miHelp->addActions({miHelpContact, miHelpAbout});

    mainToolBar->addActions({actionNew_Open_Project, miFileSaveProject, actionUndo, actionRedo,
                             actionTrackTime, actionStartTimer, actionCoordinatesRelative, actionPhotoRender,
                             actionPdfExport, actionChangeMaterials, actionApplication_Database_Configuration,
                             actionGraphicalOptions});

    window->setWindowTitle(QCoreApplication::translate("TW_V21Class", "Tarnwick 3D Pro"));
}
} // namespace Ui
