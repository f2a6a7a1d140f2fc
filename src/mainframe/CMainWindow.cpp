// The main window's construction: the form, the central frame, the docks, the toolbars, the
// connections to the controller and the autosave timer.
#include "mainframe/CMainWindow.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/TimeManager.h"
#include "commands/CController.h"
#include "commands/ProjectSelection.h"
#include "dialogs/projects/SaveChangesPrompt.h"
#include "forms/BoardDetailsSpreadsheetForm.h"
#include "forms/HierarchicalLevelsForm.h"
#include "mainwindow/updater/AutoUpdateStatus.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platformwidgets/SpinBoxWheelGuard.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace
{
// A disabled toolbar button showing the icon with the label as tooltip.
QAction* makeToolbarButton(QMainWindow* window, QToolBar* toolbar, const QString& label, const char* icon)
{
    // The window owns the action and the toolbar merely shows it. Since the button starts
    // disabled, a caller that wants it usable from the start has to enable it, as createToolbars
    // does for three of them.
    auto* action = new QAction(window);
    action->setIcon(QIcon(QPixmap(QStringLiteral(":/TW_V21/Resources/") + QLatin1String(icon))));
    action->setToolTip(label);
    action->setText(label);
    action->setEnabled(false);
    toolbar->addAction(action);
    return action;
}
} // namespace

// The order of the steps matters: setupUi makes the actions that the connections use, and the
// central frame has to exist before a floating dock can be placed over it. Timers, shortcuts and
// the close handler come last, when the parts they act on are there.
CMainWindow::CMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_controller(getController())
{
    // Every spin box of the window and its dialogs takes the wheel only while it has the focus.
    platform::installSpinBoxWheelGuard();
    ui.setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/TW_V21/Resources/AppIcon.PNG")));

    // A value still being typed is applied first, so that Undo takes it back and Redo restores it.
    connect(ui.actionUndo, &QAction::triggered, m_controller,
            [this]
            {
                // When applyFieldInEdit returns false, the Undo is dropped and the controller is
                // not called. Redo has no such step.
                if (applyFieldInEdit(tr("undone")))
                    m_controller->Undo();
            });
    connect(ui.actionRedo, &QAction::triggered, m_controller, [this] { m_controller->Redo(); });
    connectActions();

    // The order of these receivers is the order in which every change reaches the window.
    connect(m_controller, &IController::ModelChanged, this, &CMainWindow::CheckUndoRedoAvailable);
    connect(m_controller, &IController::ModelChanged, this,
            [this](eElementChangeSource source, ActionDetails*) { checkMenuAvailablility(source); });
    connect(m_controller, &IController::ModelChanged, this, &CMainWindow::SetCurrentLevel);
    connect(m_controller, &IController::ModelChanged, this, [this] { onAssemblyBoardInsertionAvailable(); });
    connect(m_controller, &IController::ModelChanged, this,
            [this](eElementChangeSource source, ActionDetails*) { onModelChanged(source); });
    // The two signals belong to CController and not to the interface. With another kind of
    // controller the cast gives null and the window goes without them.
    if (auto* controller = qobject_cast<CController*>(m_controller))
    {
        connect(controller, &CController::relativeToProjectChanged, this,
                &CMainWindow::onAbsoluteCoordSysChanged);
        connect(controller, &CController::broadcastInfoMessage, this, &CMainWindow::onStatusBarMessage);
    }

    // Gives the corner to the bottom area, so the docks at the bottom reach the window's right
    // edge and the forms dock on the right ends above them.
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    m_centralFrame = new MainViewProject(this);
    m_centralFrame->setMinimumSize(515, 150);
    setCentralWidget(m_centralFrame);
    connect(ui.actionTrackTime, &QAction::triggered, m_centralFrame, &MainViewProject::showTimer);
    connect(m_centralFrame, &MainViewProject::showPhotoRender, this,
            qOverload<OgreView*>(&CMainWindow::showPhotoRender));

    createFormsDock();
    connectViewSignals();
    createSpreadsheetDocks();
    createToolbars();

    m_levelsDock = new QDockWidget(tr("Hierarchical Levels"), this);
    // Qt's saveState and restoreState tell docks apart by object name, so it has to stay unique
    // and, unlike the title, is not translated.
    m_levelsDock->setObjectName(QStringLiteral("levelsDock"));
    m_levelsDock->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_levelsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                                  Qt::BottomDockWidgetArea);
    // Added after the spreadsheet dock to the same area, so the two share the bottom of the window
    // side by side.
    addDockWidget(Qt::BottomDockWidgetArea, m_levelsDock);
    m_levelsForm = new HierarchicalLevelsForm();
    m_levelsDock->setWidget(m_levelsForm);

    m_autosaveTimer = new QTimer(this);
    connect(m_autosaveTimer, &QTimer::timeout, this, &CMainWindow::onAutosave);
    m_autosaveTimer->start(AutosaveIntervalMs);

    // Qt calls receivers in the order of their connection, so these two run after the five
    // connected above and find the window as onModelChanged left it.
    connect(m_controller, &IController::ModelChanged, this, &CMainWindow::updateShapeGUI);
    connect(m_controller, &IController::ModelChanged, this, &CMainWindow::updateSlantingGUI);
    // The selection may not exist, so the pointer is tested here and again in the destructor.
    if (ProjectSelection* selection = ProjectSelection::instance())
        connect(selection, &ProjectSelection::changed, this, &CMainWindow::onProjectSelectionChanged);

    // Both keys belong to one action, which matters in shareShortcutsWith: a window that already
    // uses one of them gets neither.
    ui.actionNew_Open_Project->setShortcuts({QKeySequence(tr("Ctrl+N")), QKeySequence(tr("Ctrl+O"))});

    // Other windows need not register themselves: each is looked at when it gets the focus, and
    // again on every later focus change.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CMainWindow::shareShortcutsWith);

    m_deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    // The application context lets Delete work while a floating dock or another window has the
    // focus. It would also reach into modal dialogs, which is why updateDeleteShortcut turns the
    // shortcut off for them.
    m_deleteShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, this, &CMainWindow::onDeleteCurrentItem);

    m_updateStatus = new AutoUpdateStatus(statusBar(), this);
    // The customer manager closes the open project through the window before it restores a backup.
    m_previousCloseProject = installCloseProjectHandler([this](QWidget*) { return closeProject(); });

    if (!isTimerShown())
    {
        // setChecked does not emit triggered, the signal that is connected to showTimer, so the
        // view has to be told separately from the check mark.
        m_centralFrame->showTimer(false);
        ui.actionTrackTime->setChecked(false);
    }
}

CMainWindow::~CMainWindow()
{
    // The docks announce their hiding while the base class takes them down; nothing of this window may
    // answer by then.
    for (QDockWidget* dock : {m_formsDock, m_spreadsheetDock, m_fullSpreadsheetDock, m_objectSpreadsheetDock})
        if (dock)
            disconnect(dock, nullptr, this, nullptr);
    if (ProjectSelection* selection = ProjectSelection::instance())
        disconnect(selection, nullptr, this, nullptr);
    // The handler installed by the constructor captures this window and would be left pointing at
    // a destroyed object. Putting the previous one back removes it and restores what was there
    // before.
    installCloseProjectHandler(std::move(m_previousCloseProject));
    // Panels not in the forms dock have no parent; the one shown dies with the dock.
    for (auto& [key, panel] : m_levelForms)
        if (panel && panel != m_currentLevelForm)
            delete panel;
    m_levelForms.clear();
}

// To be called once, after setupUi: a second call would double the connections, and one click
// would then run a command twice.
void CMainWindow::connectActions()
{
    connect(ui.actionNew_Open_Project, &QAction::triggered, this, &CMainWindow::onOpenCreateProject);
    connect(ui.actionSave_Project_As, &QAction::triggered, this, &CMainWindow::onSaveModelAs);
    connect(ui.miFileSaveProject, &QAction::triggered, this, &CMainWindow::onSaveModel);
    connect(ui.actionEdit_Project, &QAction::triggered, this, &CMainWindow::onSetupProjectInfo);
    connect(ui.actionClose_project, &QAction::triggered, this, &CMainWindow::onCloseProject);
    connect(ui.actionImport_Export_Project, &QAction::triggered, this, &CMainWindow::onImportExportProject);
    connect(ui.actionRestore_Database_Backup, &QAction::triggered, this, &CMainWindow::onRestoreBackup);
    connect(ui.miFileExit, &QAction::triggered, this, &CMainWindow::onFileExit);

    connect(ui.miViewCurrentItem, &QAction::triggered, this, &CMainWindow::ShowItemForm);
    connect(ui.miViewFormsLevels, &QAction::triggered, this, &CMainWindow::onShowLevelForm);
    connect(ui.miViewFullSpreadSheet, &QAction::triggered, this, &CMainWindow::ShowFullSpreadsheet);
    // The five actions share one slot, and triggered passes nothing but the checked state, so the
    // slot is not told through its arguments which entry was chosen. The board details entries
    // below work the same way.
    for (QAction* action : {ui.miViewProjectSheet, ui.miViewAssemblySheet, ui.miViewDrawerSheet,
                            ui.miViewDoorSheet, ui.miViewHardwareSheet})
        connect(action, &QAction::triggered, this, &CMainWindow::ShowLevelSpreadsheet);
    for (QAction* action : {ui.miViewAssemblyBoardDetails, ui.miViewDrawerBoardDetails,
                            ui.miViewDoorBoardDetails, ui.miViewHardwareBoardDetails})
        connect(action, &QAction::triggered, this, &CMainWindow::ShowBoardDetailsTable);
    connect(ui.miViewAssemblyBoards, &QAction::triggered, this, &CMainWindow::ShowAssemblyBoardsSpreadsheet);
    connect(ui.miViewAssemblyHardware, &QAction::triggered, this,
            &CMainWindow::ShowAssemblyHardwareSpreadsheet);
    connect(ui.miViewAssemblyDoors, &QAction::triggered, this, &CMainWindow::ShowAssemblyDoorsSpreadsheet);
    connect(ui.miViewAssemblyDrawers, &QAction::triggered, this,
            &CMainWindow::ShowAssemblyDrawersSpreadsheet);

    connect(ui.miInsertAssembly, &QAction::triggered, this, &CMainWindow::AddAssembly);
    // The menu entries for boards and hardware go to the level-dependent slots, while the toolbar
    // buttons made in createToolbars call AddBoard and AddHardware. Assemblies, doors and drawers
    // use the same slot from both places.
    connect(ui.miInsertBoard, &QAction::triggered, this, &CMainWindow::AddLevelDependentBoard);
    connect(ui.miInsertDoor, &QAction::triggered, this, &CMainWindow::AddDoor);
    connect(ui.miInsertDrawer, &QAction::triggered, this, &CMainWindow::AddDrawer);
    connect(ui.miInsertHardware, &QAction::triggered, this, &CMainWindow::AddLevelDependentHardware);
    connect(ui.miInsertStandardAssembly, &QAction::triggered, this, &CMainWindow::onInsert_Standard_Assembly);
    connect(ui.miInsertStandardBoard, &QAction::triggered, this, &CMainWindow::onInsert_Standard_Board);
    connect(ui.miInsertStandardDoor, &QAction::triggered, this, &CMainWindow::onInsert_Standard_Door);
    connect(ui.miInsertStandardDrawer, &QAction::triggered, this, &CMainWindow::onInsert_Standard_Drawer);
    connect(ui.miInsertStandardHardware, &QAction::triggered, this, &CMainWindow::onInsert_Standard_Hardware);
    connect(ui.actionJoinery, &QAction::triggered, this, &CMainWindow::onActionJoinery);
    connect(ui.actionContouring, &QAction::triggered, this, &CMainWindow::onActionContouring);
    connect(ui.actionSurfacing, &QAction::triggered, this, &CMainWindow::on_actionSurfacing);
    connect(ui.miViewAddHole, &QAction::triggered, this, &CMainWindow::on_miViewAddHole);
    connect(ui.miViewAddNonRoundedHole, &QAction::triggered, this, &CMainWindow::on_miViewAddNonRoundedHole);
    connect(ui.miViewHolesSpreadsheet, &QAction::triggered, this, &CMainWindow::on_miViewHolesSpreadsheet);
    // Unlike triggered, toggled is also emitted when code changes the check mark with setChecked,
    // so these two slots run on such changes as well as on clicks.
    connect(ui.miViewAttributesShape, &QAction::toggled, this, &CMainWindow::onShapeToggled);
    connect(ui.miViewSlanting, &QAction::toggled, this, &CMainWindow::onSlantingToggled);

    connect(ui.actionCutting_layout, &QAction::triggered, this, &CMainWindow::onCuttingLayout);
    connect(ui.actionView_Databases_Standards_Assemblies, &QAction::triggered, this,
            &CMainWindow::onView_Databases_Standards_Assemblies);
    connect(ui.actionView_Databases_Standards_Boards, &QAction::triggered, this,
            &CMainWindow::onView_Databases_Standards_Boards);
    connect(ui.actionView_Databases_Standards_Doors, &QAction::triggered, this,
            &CMainWindow::onView_Databases_Standards_Doors);
    connect(ui.actionView_Databases_Standards_Drawers, &QAction::triggered, this,
            &CMainWindow::onView_Databases_Standards_Drawers);
    connect(ui.actionView_Databases_Standards_Hardwares, &QAction::triggered, this,
            &CMainWindow::onView_Databases_Standards_Hardwares);
    // showPhotoRender has a second overload that takes a view, used by the central frame's signal;
    // qOverload picks the one without arguments, as the plain name would be ambiguous.
    connect(ui.actionPhoto_Render, &QAction::triggered, this, qOverload<>(&CMainWindow::showPhotoRender));
    connect(ui.actionExport_PDF, &QAction::triggered, this, &CMainWindow::exportPdf);

    connect(ui.actionPartsListReport, &QAction::triggered, this, &CMainWindow::onPartsListReportTrigger);
    connect(ui.actionPurchaseListReport, &QAction::triggered, this,
            &CMainWindow::onPurchaseListReportTrigger);
    connect(ui.actionOptimizedLayoutsReport, &QAction::triggered, this,
            &CMainWindow::onOptimizedLayoutsReportTrigger);
    connect(ui.actionImagesReport, &QAction::triggered, this, &CMainWindow::on2DImagesReportTrigger);
    connect(ui.actionDimensionDrawingsReport, &QAction::triggered, this,
            &CMainWindow::onDrawingsReportTrigger);
    connect(ui.actionCustomizeReport, &QAction::triggered, this, &CMainWindow::onCustomizeReportTrigger);

    // The lambda fixes the argument to true. Connected directly, the slot would get the action's
    // checked state, which is false for an action that is not checkable.
    connect(ui.actionApplication_Database_Configuration, &QAction::triggered, this,
            [this] { onSetConfiguration(true); });
    connect(ui.miSetupCustomerInfo, &QAction::triggered, this, &CMainWindow::onSetupCustomerInfo);
    connect(ui.actionAuto_updates_Options, &QAction::triggered, this, &CMainWindow::onSetupAutoupdates);
    connect(ui.actionMaterial_Database, &QAction::triggered, this, &CMainWindow::onSetupMaterialDatabase);

    connect(ui.miHelpManual, &QAction::triggered, this, &CMainWindow::onHelpManual);
    connect(ui.miHelpTutorials, &QAction::triggered, this, &CMainWindow::onHelpTutorial);
    connect(ui.miHelpContact, &QAction::triggered, this, &CMainWindow::onHelpContact);
    connect(ui.miHelpAbout, &QAction::triggered, this, &CMainWindow::onHelpAbout);

    connect(ui.actionStartTimer, &QAction::triggered, &getTimeManager(),
            [] { getTimeManager().startstopTimer(); });
    connect(ui.actionCoordinatesRelative, &QAction::triggered, this,
            &CMainWindow::onRelativeToProjectCoordsChanged);
    connect(ui.actionPhotoRender, &QAction::triggered, this, qOverload<>(&CMainWindow::showPhotoRender));
    connect(ui.actionPdfExport, &QAction::triggered, this, &CMainWindow::exportPdf);
    connect(ui.actionChangeMaterials, &QAction::triggered, this, &CMainWindow::onStartChangeMaterials);
    connect(ui.actionGraphicalOptions, &QAction::triggered, this, &CMainWindow::onShowGraphicalOptionsDialog);

    // aboutToShow comes before the menu is drawn, so these slots can still change its entries for
    // this opening.
    connect(ui.miView, &QMenu::aboutToShow, this, &CMainWindow::onViewMenuOpened);
    connect(ui.miInsert, &QMenu::aboutToShow, this, &CMainWindow::onInsertMenuOpened);
}

void CMainWindow::createFormsDock()
{
    m_formsScrollArea = new QScrollArea();
    // The container then follows the width and height of the scroll area; otherwise it would keep
    // its own size and leave panels narrower or wider than the dock.
    m_formsScrollArea->setWidgetResizable(true);
    m_formsContainer = new QWidget();
    m_formsLayout = new QVBoxLayout(m_formsContainer);
    m_formsLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare height and keeps the panels at the top. A panel has to be
    // inserted before it, since one appended after it would sink to the bottom.
    m_formsLayout->addStretch(10);
    m_formsLayout->setSpacing(3);
    m_formsScrollArea->setWidget(m_formsContainer);

    m_formsDock = new QDockWidget(this);
    m_formsDock->setObjectName(QStringLiteral("formsDock"));
    m_formsDock->hide();
    // This is the starting width. fitFormsDock raises it for a wider panel and reads it back
    // through minimumWidth, which setFixedWidth sets together with the maximum.
    m_formsDock->setFixedWidth(385);
    m_formsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_formsDock->setWidget(m_formsScrollArea);
    addDockWidget(Qt::RightDockWidgetArea, m_formsDock);
    connect(m_formsDock, &QDockWidget::visibilityChanged, this, &CMainWindow::onFormVisibilityChange);
}

// Gives a floating dock its first position, once: afterwards the "placed" property leaves it where
// the user has moved it. A call made while the dock is docked or the window is hidden returns
// before the property is set, so a later call can still place the dock.
void CMainWindow::placeFloatingDock(QDockWidget* dock)
{
    if (!dock->isFloating() || dock->property("placed").toBool() || !isVisible())
        return;
    dock->setProperty("placed", true);
    // Over the views, its top left a little inside them, at its own size and on the screen; only a
    // screen with less room than the dock between the views' top left and its far edges makes it smaller.
    const QRect views(m_centralFrame->mapToGlobal(QPoint(0, 0)), m_centralFrame->size());
    // Without a screen to measure, this position and size are used as they are.
    QRect place(views.topLeft() + QPoint(40, 40), dock->size());
    if (QScreen* shown = screen())
    {
        const QRect area = shown->availableGeometry();
        // The views' top left, or the screen's edge where the window hangs out over it to the left
        // or the top. The dock is never placed further left or higher than this point.
        const QPoint nearest(std::max(views.left(), area.left()), std::max(views.top(), area.top()));
        // The right edge of a QRect is left + width - 1, hence the + 1. On a screen ending at x =
        // 1919 with the views starting at 1300, 620 pixels remain, so a dock 800 wide shrinks to
        // 620.
        place.setSize(
            place.size().boundedTo(QSize(area.right() - nearest.x() + 1, area.bottom() - nearest.y() + 1)));
        // These calls shift the rectangle without resizing it. With the views at 1100, a dock 800
        // wide starts at 1140 and would end at 1939; it moves back to end at 1919 and starts at
        // 1120. The top left is corrected last, which cannot push the far edges off the screen
        // again because the size already fits.
        place.moveRight(std::min(place.right(), area.right()));
        place.moveBottom(std::min(place.bottom(), area.bottom()));
        place.moveTopLeft(QPoint(std::max(place.left(), nearest.x()), std::max(place.top(), nearest.y())));
    }
    dock->setGeometry(place);
}

// Widens the forms dock when the panel needs it and never narrows it, so the dock does not change
// its width back and forth between panels. With a scroll bar of 17 and a frame of 1, a panel of
// 400 needs 419 and raises the initial 385; a following panel of 300 needs 319 and leaves the 419.
void CMainWindow::fitFormsDock(QWidget* panel)
{
    // The panel's minimum follows its layout once its pending layout request is handled.
    panel->ensurePolished();
    // Handles the waiting request now instead of on the next turn of the event loop; the widths
    // read below would otherwise still be those from before the panel's last change. Polishing
    // comes first because the style and font it applies can change the size hints.
    QCoreApplication::sendPostedEvents(panel, QEvent::LayoutRequest);
    // A tall panel brings a vertical scroll bar; without room for it the panel would need a horizontal
    // one as well.
    const int bar =
        m_formsScrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formsScrollArea);
    const int needed = std::max(panel->minimumWidth(), panel->minimumSizeHint().width()) + bar +
                       2 * m_formsScrollArea->frameWidth();
    if (needed > m_formsDock->minimumWidth())
        m_formsDock->setFixedWidth(needed);
}

void CMainWindow::createSpreadsheetDocks()
{
    m_spreadsheetDock = new QDockWidget(tr("Spreadsheet"), this);
    m_spreadsheetDock->setObjectName(QStringLiteral("spreadsheetDock"));
    m_spreadsheetDock->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_spreadsheetDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                                       Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_spreadsheetDock);
    m_levelSpreadsheet = new SpreadsheetForm(m_spreadsheetDock, 1);
    m_boardDetailsTable = new BoardDetailsSpreadsheetForm(m_spreadsheetDock);
    // A dock manages a single widget, here the level sheet set below. The board table is just a
    // child of the dock, and unless hidden it would appear on top of the sheet without a place in
    // any layout.
    m_boardDetailsTable->hide();
    m_spreadsheetDock->setWidget(m_levelSpreadsheet);

    // Makes a hidden dock with a sheet in it and returns both. The dock is hidden before it joins
    // the window so that it does not flash up, and it is given to a dock area before it floats so
    // that the window manages it and it can be docked later.
    const auto makeFloatingDock = [this](const QString& title, const char* name, int mode)
    {
        auto* dock = new QDockWidget(title, this);
        dock->setObjectName(QLatin1String(name));
        dock->hide();
        auto* container = new QWidget(dock);
        auto* box = new QVBoxLayout(container);
        dock->setWidget(container);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->setFloating(true);
        auto* sheet = new SpreadsheetForm(dock, mode);
        // The layout moves the sheet from the dock, its parent until now, into the container.
        box->insertWidget(0, sheet);
        box->setContentsMargins(0, 0, 0, 0);
        // placeFloatingDock takes this size as the one to keep when it first positions the dock.
        dock->resize(800, 300);
        return std::make_pair(dock, sheet);
    };
    std::tie(m_fullSpreadsheetDock, m_fullSpreadsheet) =
        makeFloatingDock(tr("General Spreadsheet"), "fullSpreadsheetDock", 0);
    std::tie(m_objectSpreadsheetDock, m_objectSpreadsheet) =
        makeFloatingDock(QStringLiteral("Object dependent Spreadsheet"), "objectSpreadsheetDock", 2);

    const std::vector<SpreadsheetForm*> sheets = {m_levelSpreadsheet, m_fullSpreadsheet, m_objectSpreadsheet};
    for (SpreadsheetForm* sheet : sheets)
    {
        connect(sheet, &SpreadsheetForm::EnteredNotVerifiedState, this,
                &CMainWindow::onSpreadsheetEnteredNotVerifiedState);
        connect(sheet, &SpreadsheetForm::LeftNotVerifiedState, this,
                &CMainWindow::onSpreadsheetLeftNotVerifiedState);
    }
    // The visibility signals are connected last, when the three docks and their sheets exist, so
    // the hiding and floating during their construction does not call these slots.
    connect(m_spreadsheetDock, &QDockWidget::visibilityChanged, this,
            &CMainWindow::onSpreadsheetVisibilityChange);
    connect(m_fullSpreadsheetDock, &QDockWidget::visibilityChanged, this,
            &CMainWindow::onFullSpreadsheetVisibilityChange);
    connect(m_objectSpreadsheetDock, &QDockWidget::visibilityChanged, this,
            &CMainWindow::onSpreadsheetByObjectVisibilityChange);

    // The keys have gaps: 8 and 11 have no title, so a lookup has to cope with a missing entry.
    // The texts are translated once, here, and do not follow a later change of language.
    m_spreadsheetTitles = {
        {0, tr("Project Spreadsheet")},    {1, tr("Assembly Spreadsheet")},
        {2, tr("Assembly Board Details")}, {3, tr("Door Spreadsheet")},
        {4, tr("Drawer Spreadsheet")},     {5, tr("Hardware Spreadsheet")},
        {6, tr("Door Board Details")},     {7, tr("Door Hardware Details")},
        {9, tr("Drawer Board Details")},   {10, tr("Drawer Hardware Details")},
        {12, tr("Hardware Item Details")},
    };
}

void CMainWindow::createToolbars()
{
    const auto makeToolbar = [this](const QString& title, const char* name)
    {
        auto* toolbar = new QToolBar(title, this);
        toolbar->setObjectName(QLatin1String(name));
        toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return toolbar;
    };
    m_projectToolbar = makeToolbar(tr("Project Toolbar"), "projectToolbar");
    m_insertAssembly = makeToolbarButton(this, m_projectToolbar, tr("Insert Assembly"), "assembly.png");
    connect(m_insertAssembly, &QAction::triggered, this, &CMainWindow::AddAssembly);
    addToolBar(Qt::TopToolBarArea, m_projectToolbar);

    m_assemblyToolbar = makeToolbar(tr("Assembly Toolbar"), "assemblyToolbar");
    m_insertBoard = makeToolbarButton(this, m_assemblyToolbar, tr("Insert Board"), "board.png");
    connect(m_insertBoard, &QAction::triggered, this, &CMainWindow::AddBoard);
    m_insertHardware = makeToolbarButton(this, m_assemblyToolbar, tr("Insert Hardware"), "hardware.png");
    connect(m_insertHardware, &QAction::triggered, this, &CMainWindow::AddHardware);
    m_insertDoor = makeToolbarButton(this, m_assemblyToolbar, tr("Insert Door"), "Door.png");
    connect(m_insertDoor, &QAction::triggered, this, &CMainWindow::AddDoor);
    m_insertDrawer = makeToolbarButton(this, m_assemblyToolbar, tr("Insert Drawer"), "drawer.png");
    connect(m_insertDrawer, &QAction::triggered, this, &CMainWindow::AddDrawer);
    addToolBar(Qt::TopToolBarArea, m_assemblyToolbar);

    m_inObjectToolbar = makeToolbar(tr("In object Toolbar"), "inObjectToolbar");
    m_inObjectBoard = makeToolbarButton(this, m_inObjectToolbar, tr("Insert Board"), "board.png");
    m_inObjectHardware = makeToolbarButton(this, m_inObjectToolbar, tr("Insert Hardware"), "hardware.png");
    addToolBar(Qt::TopToolBarArea, m_inObjectToolbar);
    m_inObjectToolbar->hide();

    m_materialsToolbar = makeToolbar(tr("Materials Toolbar"), "materialsToolbar");
    m_exitMaterials =
        makeToolbarButton(this, m_materialsToolbar, tr("Exit Change Materials"), "exit-change-button-n.png");
    connect(m_exitMaterials, &QAction::triggered, this, &CMainWindow::onSaveModelAs);
    addToolBar(Qt::TopToolBarArea, m_materialsToolbar);
    m_materialsToolbar->hide();
    // Set for this toolbar alone, whose single button has a wide picture; the other bars keep the
    // default icon size.
    m_materialsToolbar->setIconSize(QSize(110, 24));

    // makeToolbarButton leaves its buttons disabled. These three are enabled from the start, as
    // their toolbars are hidden and showing the bar is what brings them into reach; the five below
    // begin disabled.
    m_inObjectBoard->setEnabled(true);
    m_inObjectHardware->setEnabled(true);
    m_exitMaterials->setEnabled(true);
    for (QAction* button : {m_insertAssembly, m_insertBoard, m_insertHardware, m_insertDoor, m_insertDrawer})
        button->setEnabled(false);
    ui.actionGraphicalOptions->setVisible(false);
}

// Works out the state afresh from two inputs: whether a modal dialog blocks the window and whether
// the open project is in its insert-materials mode. It has to be called after either changes.
// Without a project just the first one counts.
void CMainWindow::updateDeleteShortcut()
{
    const CProject* project = m_controller->getModel()->getProject();
    m_deleteShortcut->setEnabled(!m_blockedByModal && !(project && project->isInsertMaterialsMode()));
}

namespace
{
// Whether a key sequence already starts a command of the window itself.
bool windowUsesKeys(QWidget* window, const QList<QKeySequence>& keys)
{
    // An empty sequence means that no key is set, so it must not count as a match. The comparison
    // is exact: a sequence of two strokes that merely begins with one of the keys does not count
    // as taken.
    const auto taken = [&keys](const QKeySequence& own)
    { return !own.isEmpty() && std::find(keys.begin(), keys.end(), own) != keys.end(); };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose own actions matter just as much.
    widgets.prepend(window);
    for (QWidget* widget : widgets)
    {
        // Disabled actions count as well, since they may be enabled later. Disabled QShortcut
        // objects, checked further down, do not.
        for (const QAction* action : widget->actions())
            for (const QKeySequence& own : action->shortcuts())
                if (taken(own))
                    return true;
        if (const auto* button = qobject_cast<QAbstractButton*>(widget); button && taken(button->shortcut()))
            return true;
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->isEnabled() && taken(shortcut->key()))
            return true;
    return false;
}
} // namespace

// Lets Save, Undo, Redo and New/Open work from the application's other windows. An action's
// shortcut normally reacts just in the windows the action has been added to, so the four are added
// to the window that gets the focus.
void CMainWindow::shareShortcutsWith(QWindow* window)
{
    // Qt reports a null window when the focus leaves the application.
    if (!window)
        return;
    QWidget* top = nullptr;
    // The signal delivers the native window, while actions are added to widgets, so the top-level
    // widget that owns this handle is looked up.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            top = widget;
    // Modal dialogs hold their own state until they close; floating docks and menus are this window's.
    if (!top || top == this || top->isModal() || top->windowModality() != Qt::NonModal ||
        qobject_cast<QDockWidget*>(top) || qobject_cast<QMenu*>(top))
        return;
    // Popups, tooltips and splash screens are top-level widgets too; these three types keep the
    // actions to real windows.
    const Qt::WindowType type = top->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return;
    // The first test makes repeated focus changes harmless, the second keeps the window's own
    // commands working: with one key on two actions Qt finds it ambiguous and triggers neither. An
    // action is shared whole or not at all, so a window using Ctrl+N does not get Ctrl+O either.
    for (QAction* action : {ui.miFileSaveProject, ui.actionUndo, ui.actionRedo, ui.actionNew_Open_Project})
        if (!top->actions().contains(action) && !windowUsesKeys(top, action->shortcuts()))
            top->addAction(action);
}

bool CMainWindow::event(QEvent* event)
{
    // A modal dialog keeps its own Delete key (the project manager deletes projects with it): two
    // shortcuts on one key would leave both dead.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
    {
        // Kept in a member because updateDeleteShortcut works from the stored state and can be
        // called without such an event. The event still goes on to the base class below.
        m_blockedByModal = event->type() == QEvent::WindowBlocked;
        updateDeleteShortcut();
    }
    return QMainWindow::event(event);
}

// Called by the repeating autosave timer and by its own retry. While a modal dialog is open it
// saves nothing and looks again after AutosaveRetryMs, until the dialog is gone.
void CMainWindow::onAutosave()
{
    // A modal dialog may hold a provisional change of the model: the save waits until it is closed.
    if (QApplication::activeModalWidget())
    {
        // Keeps one retry waiting at a time. Without the flag, each tick of the autosave timer
        // during a long dialog would start a further chain of retries, and all of them would save
        // once the dialog closes.
        if (!m_autosaveRetryQueued)
        {
            m_autosaveRetryQueued = true;
            // With the window as context, a retry still waiting is dropped when the window is
            // destroyed.
            QTimer::singleShot(AutosaveRetryMs, this,
                               [this]
                               {
                                   // Cleared before the call: if the dialog is still open,
                                   // onAutosave must be able to queue the next retry, and with the
                                   // flag set the chain would end here.
                                   m_autosaveRetryQueued = false;
                                   onAutosave();
                               });
        }
        return;
    }
    if (!m_controller->getModel()->getProject())
        return;
    // A failure is reported without a dialog, so it does not interrupt the user's work, and the
    // timer's next tick tries again. The status bar message has no timeout and stays until another
    // one replaces or clears it.
    if (!m_controller->saveModel())
    {
        qWarning() << "Autosave failed: the project could not be written to the database.";
        statusBar()->showMessage(tr("Autosave failed: the project could not be saved."));
    }
}

void CMainWindow::onAutoUpdateProgress(qint64 received, qint64 total)
{
    // The status object handles the progress first and the flag is copied from it afterwards; in
    // the reverse order the window would keep the state from before this call.
    // onInstallerDownloadEnded follows the same order.
    m_updateStatus->onAutoUpdateProgress(received, total);
    m_installerDownloadRunning = m_updateStatus->installerDownloadRunning();
}

void CMainWindow::onInstallerDownloadEnded()
{
    m_updateStatus->onInstallerDownloadEnded();
    m_installerDownloadRunning = m_updateStatus->installerDownloadRunning();
}
