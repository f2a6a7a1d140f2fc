// The actions, menus, main toolbar and status bar of the main window, laid out as its form describes
// them. Every widget is reached by its object name.
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace Ui
{
class MainWindowClass
{
  public:
    void setupUi(QMainWindow* window);

    // File
    QAction* actionNew_Open_Project = nullptr;
    QAction* actionSave_Project_As = nullptr;
    QAction* miFileSaveProject = nullptr;
    QAction* actionEdit_Project = nullptr;
    QAction* actionClose_project = nullptr;
    QAction* actionImport_Export_Project = nullptr;
    QAction* actionRestore_Database_Backup = nullptr;
    QAction* miFileExit = nullptr;
    // View
    QAction* miViewCurrentItem = nullptr;
    QAction* miViewFormsLevels = nullptr;
    QAction* miViewFullSpreadSheet = nullptr;
    QAction* miViewProjectSheet = nullptr;
    QAction* miViewAssemblySheet = nullptr;
    QAction* miViewAssemblyBoardDetails = nullptr;
    QAction* miViewAssemblyHardwareDetails = nullptr;
    QAction* miViewDrawerSheet = nullptr;
    QAction* miViewDrawerBoardDetails = nullptr;
    QAction* miViewDrawerHardwareDetails = nullptr;
    QAction* miViewDoorSheet = nullptr;
    QAction* miViewDoorBoardDetails = nullptr;
    QAction* miViewDoorHardwareDetails = nullptr;
    QAction* miViewHardwareSheet = nullptr;
    QAction* miViewHardwareBoardDetails = nullptr;
    QAction* miViewAssemblyBoards = nullptr;
    QAction* miViewAssemblyHardware = nullptr;
    QAction* miViewAssemblyDoors = nullptr;
    QAction* miViewAssemblyDrawers = nullptr;
    QAction* actionMaterial_Cost = nullptr;
    QAction* actionMachines_Cost = nullptr;
    QAction* actionLabor_COst = nullptr;
    QAction* actionSawing_Cost = nullptr;
    QAction* actionTrackTime = nullptr;
    // Insert
    QAction* miInsertAssembly = nullptr;
    QAction* miInsertBoard = nullptr;
    QAction* miInsertDoor = nullptr;
    QAction* miInsertDrawer = nullptr;
    QAction* miInsertHardware = nullptr;
    QAction* miInsertStandardAssembly = nullptr;
    QAction* miInsertStandardBoard = nullptr;
    QAction* miInsertStandardDoor = nullptr;
    QAction* miInsertStandardDrawer = nullptr;
    QAction* miInsertStandardHardware = nullptr;
    QAction* actionJoinery = nullptr;
    QAction* actionEdging = nullptr;
    QAction* actionContouring = nullptr;
    QAction* actionSurfacing = nullptr;
    QAction* miViewAddHole = nullptr;
    QAction* miViewAddNonRoundedHole = nullptr;
    QAction* actionFace_Frame = nullptr;
    QAction* miViewHolesSpreadsheet = nullptr;
    QAction* miViewAttributesShape = nullptr;
    QAction* miViewSlanting = nullptr;
    // Tools
    QAction* actionCutting_layout = nullptr;
    QAction* actionView_Databases_Standards_Assemblies = nullptr;
    QAction* actionView_Databases_Standards_Boards = nullptr;
    QAction* actionView_Databases_Standards_Doors = nullptr;
    QAction* actionView_Databases_Standards_Drawers = nullptr;
    QAction* actionView_Databases_Standards_Hardwares = nullptr;
    QAction* actionPhoto_Render = nullptr;
    QAction* actionExport_PDF = nullptr;
    // Reports
    QAction* actionPartsListReport = nullptr;
    QAction* actionPurchaseListReport = nullptr;
    QAction* actionOptimizedLayoutsReport = nullptr;
    QAction* actionImagesReport = nullptr;
    QAction* actionDimensionDrawingsReport = nullptr;
    QAction* actionCustomizeReport = nullptr;
    // Setup
    QAction* actionApplication_Database_Configuration = nullptr;
    QAction* miSetupCustomerInfo = nullptr;
    QAction* actionShow_Hide_marked_Boards = nullptr;
    QAction* actionDimension_Lines = nullptr;
    QAction* actionShow_Hide_Attributes = nullptr;
    QAction* actionShow_Hide_Grid = nullptr;
    QAction* actionPrimary_Color = nullptr;
    QAction* actionComplementary_Color = nullptr;
    QAction* actionDefault_Color = nullptr;
    QAction* actionOptional_COlor = nullptr;
    QAction* actionAuto_updates_Options = nullptr;
    QAction* actionMaterial_Database = nullptr;
    // Help
    QAction* miHelpManual = nullptr;
    QAction* miHelpTutorials = nullptr;
    QAction* miHelpContact = nullptr;
    QAction* miHelpAbout = nullptr;
    // In no menu
    QAction* miSetupProjectInfo = nullptr;
    // Main toolbar only
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionStartTimer = nullptr;
    QAction* actionCoordinatesRelative = nullptr;
    QAction* actionPhotoRender = nullptr;
    QAction* actionPdfExport = nullptr;
    QAction* actionChangeMaterials = nullptr;
    QAction* actionGraphicalOptions = nullptr;

    QMenuBar* menuBar = nullptr;
    QMenu* miFile = nullptr;
    QMenu* miView = nullptr;
    QMenu* miViewForms = nullptr;
    QMenu* miViewSpreadSheets = nullptr;
    QMenu* miViewAssemblyContent = nullptr;
    QMenu* menuCost = nullptr;
    QMenu* miInsert = nullptr;
    QMenu* miInsertNew = nullptr;
    QMenu* menuStandard = nullptr;
    QMenu* menuBoard_attribute = nullptr;
    QMenu* menuTools = nullptr;
    QMenu* menuDatabases = nullptr;
    QMenu* miReport = nullptr;
    QMenu* miSetup = nullptr;
    QMenu* menuCentral_Graphics_Area = nullptr;
    QMenu* menuCustomize_Yourself = nullptr;
    QMenu* miHelp = nullptr;
    QToolBar* mainToolBar = nullptr;
    QStatusBar* statusBar = nullptr;
};
} // namespace Ui
