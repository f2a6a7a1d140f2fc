// The desktop program's main window: menus, toolbars, the central frame with the 3D views, the docks
// of the level panels, the level selector and the spreadsheets; it keeps its actions in step with the
// model, opens, closes and saves projects (also every three minutes), switches the edit modes and
// turns the 3D views' context menu into spreadsheet operations.
#pragma once

#include "commands/ActionDetails.h"
#include "dataaccess/ItemIdentifier.h"
#include "mainframe/MainWindowClass.h"
#include "model/EditingLevel.h"
#include "model/ElementChangeSource.h"
#include "platform/Hook.h"
#include "renderwindow/engine/SelectionManager.h"

#include <QMainWindow>
#include <QMutex>

#include <functional>
#include <list>
#include <map>
#include <string>

class AutoUpdateStatus;
class BoardDetailsForm;
class BoardDetailsSpreadsheetForm;
class IModel;
class HierarchicalLevelsForm;
class IController;
class ISHView;
class MainViewProject;
class OgreView;
class QDockWidget;
class QScrollArea;
class QShortcut;
class QTimer;
class QToolBar;
class QVBoxLayout;
class QWindow;
class SpreadsheetForm;
class View;

class CMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_MOC_INCLUDE("renderwindow/views/OgreView.h")

  public:
    // The interval of the autosave timer.
    static constexpr int AutosaveIntervalMs = 180000;
    // How soon an autosave put off by an open modal dialog is tried again.
    static constexpr int AutosaveRetryMs = 5000;

    // Asks for the name of a Save As copy: name holds the proposal and receives the answer; false when
    // cancelled. The composition root installs the input dialog (saveAsDialog); null restores it.
    using SaveAsPrompt =
        std::function<bool(QWidget* parent, QString& name, const QString& okText, const QString& cancelText)>;
    static platform::Hook<bool(QWidget*, QString&, const QString&, const QString&)>& saveAsPrompt();
    static bool saveAsDialog(QWidget* parent, QString& name, const QString& okText, const QString& cancelText);
    static SaveAsPrompt setSaveAsPrompt(SaveAsPrompt prompt);

    explicit CMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CMainWindow() override;

    Ui::MainWindowClass ui;

    // The codes of the board-details panels: this + the editing level.
    static constexpr int DetailsPanelCodeBase = 100;

    // Opens the stored project as the project manager's Load does, without asking anything.
    void openProject(int projectId) { loadChosenProject(projectId); }
    // The level panel for a code: an item kind 5-16 or 100 + a board-details level; null for others.
    QWidget* createLevelForms(int code);
    // The save prompt: Yes, No or (when offered) Cancel as platform::MessageButton values. A Yes whose
    // save failed answers Cancel, so that the caller keeps the project open.
    int askSaveChanges(bool offerCancel, const QString& title);
    // Closes the open project after the save prompt, without asking first; false when a failed save
    // kept it open.
    bool closeProject();
    // Builds the context menu entries of the 3D views into the menu (a new one when null); returns it.
    QMenu* buildViewsContextMenu(QMenu* menu);

    MainViewProject* centralFrame() const { return m_centralFrame; }
    QDockWidget* formsDock() const { return m_formsDock; }
    QDockWidget* levelsDock() const { return m_levelsDock; }
    QDockWidget* spreadsheetDock() const { return m_spreadsheetDock; }
    QDockWidget* fullSpreadsheetDock() const { return m_fullSpreadsheetDock; }
    QDockWidget* objectSpreadsheetDock() const { return m_objectSpreadsheetDock; }
    QWidget* currentLevelPanel() const { return m_currentLevelForm; }
    SpreadsheetForm* levelSpreadsheet() const { return m_levelSpreadsheet; }
    SpreadsheetForm* generalSpreadsheet() const { return m_fullSpreadsheet; }
    SpreadsheetForm* objectSpreadsheet() const { return m_objectSpreadsheet; }
    BoardDetailsSpreadsheetForm* boardDetailsTable() const { return m_boardDetailsTable; }
    HierarchicalLevelsForm* levelsForm() const { return m_levelsForm; }
    QToolBar* projectToolbar() const { return m_projectToolbar; }
    QToolBar* assemblyToolbar() const { return m_assemblyToolbar; }
    QToolBar* inObjectToolbar() const { return m_inObjectToolbar; }
    QToolBar* materialsToolbar() const { return m_materialsToolbar; }
    QAction* insertAssemblyButton() const { return m_insertAssembly; }
    QAction* insertBoardButton() const { return m_insertBoard; }
    QAction* insertHardwareButton() const { return m_insertHardware; }
    QAction* insertDoorButton() const { return m_insertDoor; }
    QAction* insertDrawerButton() const { return m_insertDrawer; }
    QAction* inObjectBoardButton() const { return m_inObjectBoard; }
    QAction* inObjectHardwareButton() const { return m_inObjectHardware; }
    QAction* exitMaterialsButton() const { return m_exitMaterials; }
    QShortcut* deleteShortcut() const { return m_deleteShortcut; }
    QTimer* autosaveTimer() const { return m_autosaveTimer; }
    QWidget* slantingPanel() const { return m_slantingPanel; }
    bool isInstallerDownloadRunning() const { return m_installerDownloadRunning; }
    void setInstallerDownloadRunning(bool running) { m_installerDownloadRunning = running; }
    int chosenProjectId() const { return m_chosenProjectId; }

    // The nearest spreadsheet panel that holds the widget, or null.
    static SpreadsheetForm* enclosingSpreadsheetForm(QWidget* widget);
    // The view of the spreadsheet that holds the keyboard focus, or null.
    static ISHView* focusedSpreadsheetView();
    // Whether a board of the open project is hidden in the 3D scene.
    static bool projectHasHiddenBoards(IModel& model);

  public slots:
    void onReceiveApplicationMessage(QString message);
    void showPhotoRender(OgreView* view);
    void showPhotoRender();
    void onModelChanged(eElementChangeSource source);
    void exportPdf();
    void onSaveModel();
    void onSaveModelAs();
    void onAutoUpdateProgress(qint64 received, qint64 total);
    void onInstallerDownloadEnded();
    void onStartChangeMaterials();
    void onExitSlantingMode();
    void onPrintView(int viewType);
    void onContextInsertItem(QAction* action);
    void onContextDeleteAction();
    void onContextCloneAction();
    void onContextHideAction();
    void onContextShowOriginAction();
    void onContextCloneAndMirrorAction();
    void onContextAssemblyMergeAction();
    void onContextRotateAction_90();
    void onContextRotateAction_180();
    void onContextRotateAction_270();
    void onContextOrientationVertical();
    void onContextOrientationHorizontal();
    void onContextOrientationFlat();
    void onContextShrinkStretchAssemblyAction();
    void onColorBoardRedAction();
    void onColorBoardBlueAction();
    void onColorBoardYellowAction();
    void onColorBoardDefaultAction();
    void initViewsContextMenu(View* view, QMenu* menu);
    void CheckUndoRedoAvailable(eElementChangeSource p_eSource, ActionDetails* p_pDetails);
    void SetCurrentLevel(eElementChangeSource p_eChangeSource, ActionDetails* pDetails);
    void AddAssembly();
    void AddBoard();
    void AddHardware();
    void AddDoor();
    void AddDrawer();
    void AddBoardInDoor();
    void AddHardwareInDoor();
    void AddBoardInDrawer();
    void AddHardwareInDrawer();
    void AddBoardInHardware();
    void AddBoardInHardwareInDoor();
    void AddBoardInHardwareInDrawer();
    void AddLevelDependentBoard();
    void AddLevelDependentHardware();
    void ShowFullSpreadsheet();
    void ShowLevelSpreadsheet();
    void ShowBoardDetailsTable();
    void ShowAssemblyContentSpreadsheet(eElementChangeSource objectsType, QString title = QString());
    void ShowAssemblyBoardsSpreadsheet();
    void ShowAssemblyHardwareSpreadsheet();
    void ShowAssemblyDoorsSpreadsheet();
    void ShowAssemblyDrawersSpreadsheet();
    void ShowItemForm();
    void onShowLevelForm();
    void onFileExit();
    void onOpenCreateProject();
    void onCloseProject();
    void onImportExportProject();
    void onRestoreBackup();
    void onAssemblyBoardInsertionAvailable();
    void onSetConfiguration(bool isShowAtStartupCheckboxVisible = true);
    void onView_Databases_Standards_Assemblies();
    void onView_Databases_Standards_Doors();
    void onView_Databases_Standards_Drawers();
    void onView_Databases_Standards_Hardwares();
    void onView_Databases_Standards_Boards();
    void onViewMenuOpened();
    void onInsertMenuOpened();
    void onSetupCustomerInfo();
    void onSetupProjectInfo();
    void onSetupAutoupdates();
    void onSetupMaterialDatabase();
    void onInsert_Standard_Assembly();
    void onInsert_Standard_Door();
    void onInsert_Standard_Drawer();
    void onInsert_Standard_Hardware();
    void onInsert_Standard_Board();
    void onShowGraphicalOptionsDialog();
    void onRelativeToProjectCoordsChanged(bool projectRelated);
    void onHelpAbout();
    void onHelpContact();
    void onHelpTutorial();
    void onHelpManual();
    void onCuttingLayout();
    void checkMenuAvailablility(eElementChangeSource p_eChangeSource);
    void handleOtherInstanceStartAttempt(QString message);
    void onFormVisibilityChange(bool visible = true);
    void onSpreadsheetVisibilityChange(bool visible = true);
    void onFullSpreadsheetVisibilityChange(bool visible = true);
    void onSpreadsheetByObjectVisibilityChange(bool visible = true);
    void spreadsheetVisibilityChange(QDockWidget* sender, bool visible = true);
    void updateShapeGUI(eElementChangeSource source, ActionDetails* details);
    void updateSlantingGUI(eElementChangeSource source, ActionDetails* details);
    void onShapeToggled(bool checked);
    void onSlantingToggled(bool checked);
    void on_actionSurfacing();
    void on_miViewAddHole();
    void on_miViewAddNonRoundedHole();
    void on_miViewHolesSpreadsheet();
    void onActionJoinery();
    void onActionContouring();
    void onDeleteCurrentItem();
    void onSpreadsheetEnteredNotVerifiedState(std::list<std::string>& p_lsMessages);
    void onSpreadsheetLeftNotVerifiedState();
    void onPartsListReportTrigger();
    void onPurchaseListReportTrigger();
    void onOptimizedLayoutsReportTrigger();
    void onCustomizeReportTrigger();
    void on2DImagesReportTrigger();
    void onDrawingsReportTrigger();
    // The panel and the forms dock follow the project's selection: the panel of the current item,
    // enabled when it edits the one picked item (or, with nothing picked, the level's own container).
    void onProjectSelectionChanged();
    void updateBoard();
    void onAbsoluteCoordSysChanged(bool projRel);
    void onStatusBarMessage(QString message);
    void onAlternativeProjectWizard();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private slots:
    void onAutosave();
    // The Delete key works everywhere except in change-materials mode and in modal dialogs.
    void updateDeleteShortcut();
    // A non-modal window of the program (the holes table, the help, a tool window) takes this window's
    // shortcut actions when it gets the focus, except a key it uses for its own command.
    void shareShortcutsWith(QWindow* window);

  private:
    void createFormsDock();
    // Widens the forms dock to the panel's minimum width beside a vertical scroll bar; never narrows it.
    void fitFormsDock(QWidget* panel);
    // Puts a floating dock over the views the first time it is shown: left to itself it opens in the
    // screen's corner over the menu bar.
    void placeFloatingDock(QDockWidget* dock);
    void createSpreadsheetDocks();
    void createToolbars();
    void connectViewSignals();
    void connectActions();

    // Applies the value being typed in the focused field before a save, a close or an undo; false (and
    // said so) when its panel refused it, and the step, named as done ("saved"), is not taken.
    bool applyFieldInEdit(const QString& step);
    // Project steps shared by open, close and restore.
    void leaveEditModes();
    void resetViews();
    // Loads the project into the model and shows it; used by every path that opens a project.
    void loadChosenProject(int projectId);
    // Tells the user that the entry's subsystem is not part of this build.
    void notAvailable(const QString& what);
    // Binds an in-object button to a new slot, dropping every earlier binding.
    void bindInObjectButton(QAction* button, const QString& tooltip, const QString& icon,
                            void (CMainWindow::*slot)());
    // The board-details panel of the current editing level, or null off those levels.
    BoardDetailsForm* currentDetailsPanel();
    ISHView* generalView() const;
    ISHView* objectView() const;
    void colourSelectedBoards(const QColor& colour);

    IController* m_controller;
    // The close-project handler the window replaces while it lives.
    std::function<bool(QWidget*)> m_previousCloseProject;
    MainViewProject* m_centralFrame = nullptr;
    QDockWidget* m_formsDock = nullptr;
    QScrollArea* m_formsScrollArea = nullptr;
    QWidget* m_formsContainer = nullptr;
    QVBoxLayout* m_formsLayout = nullptr;
    QWidget* m_currentLevelForm = nullptr;
    // The item and level the panel was last chosen for by the selection.
    ItemIdentifier m_panelItem;
    EditingLevel m_panelLevel = EditingLevel::Project;
    QMutex m_levelMutex;
    HierarchicalLevelsForm* m_levelsForm = nullptr;
    QDockWidget* m_levelsDock = nullptr;
    QAction* m_insertAssembly = nullptr;
    QAction* m_insertBoard = nullptr;
    QAction* m_insertHardware = nullptr;
    QAction* m_insertDoor = nullptr;
    QAction* m_insertDrawer = nullptr;
    QAction* m_inObjectBoard = nullptr;
    QAction* m_inObjectHardware = nullptr;
    QAction* m_exitMaterials = nullptr;
    QToolBar* m_projectToolbar = nullptr;
    QToolBar* m_assemblyToolbar = nullptr;
    QToolBar* m_inObjectToolbar = nullptr;
    QToolBar* m_materialsToolbar = nullptr;
    SpreadsheetForm* m_levelSpreadsheet = nullptr;
    SpreadsheetForm* m_fullSpreadsheet = nullptr;
    SpreadsheetForm* m_objectSpreadsheet = nullptr;
    BoardDetailsSpreadsheetForm* m_boardDetailsTable = nullptr;
    QDockWidget* m_spreadsheetDock = nullptr;
    QDockWidget* m_fullSpreadsheetDock = nullptr;
    QDockWidget* m_objectSpreadsheetDock = nullptr;
    std::map<int, QWidget*> m_levelForms;
    std::map<int, QString> m_spreadsheetTitles;
    QDockWidget* m_shapeToolbarDock = nullptr;
    QToolBar* m_shapeToolbar = nullptr;
    QWidget* m_slantingPanel = nullptr;
    QShortcut* m_deleteShortcut = nullptr;
    QTimer* m_autosaveTimer = nullptr;
    AutoUpdateStatus* m_updateStatus = nullptr;
    bool m_installerDownloadRunning = false;
    bool m_autosaveRetryQueued = false;
    bool m_blockedByModal = false;
    int m_chosenProjectId = -1;
    // The number of views shown before change-materials mode reduced them to one.
    int m_viewsBeforeChangeMaterials = 0;
};
