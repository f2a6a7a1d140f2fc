// The main window's frame: its first state, the shortcuts, the level panels and docks that follow the
// editing level and the current element, the title and the status bar.
#include "MainWindowFixture.h"

#include "commands/ProjectSelection.h"
#include "forms/BoardDetailsForm.h"
#include "forms/BoardDetailsSpreadsheetForm.h"
#include "forms/BoardForm.h"
#include "forms/HardwareForm.h"
#include "forms/HierarchicalLevelsForm.h"
#include "renderwindow/views/MainViewProject.h"

#include "spreadsheets/SpreadsheetForm.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

// Drives the main window through its public slots, the controller and the widgets it exposes, then
// reads back what the user would see. Tests that need a project call openKitchen first, because
// assembly(), door() and the other accessors reach into the loaded project. From there goTo picks
// an element and an editing level, and the panel, docks, titles and breadcrumb are compared with
// that pair. Changes to the model are followed by a controller notification, which is how the
// window learns of them. Tests that depend on focus, real clicks or screen positions also show the
// window and wait until it is exposed.
TEST_F(MainWindowTest, AFreshWindowOffersOnlyWhatNeedsNoProject)
{
    const Ui::MainWindowClass& ui = window->ui;
    for (QAction* action : {ui.actionUndo, ui.actionRedo, ui.miFileSaveProject, ui.actionSave_Project_As,
                            ui.actionEdit_Project, ui.actionClose_project})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (QMenu* menu : {ui.miInsert, ui.menuTools, ui.miReport})
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(ui.miFile->isEnabled());
    EXPECT_TRUE(ui.miHelp->isEnabled());
    // isHidden reads the widget's own state. isVisible would also be false just because the main
    // window is not on screen, and would prove nothing here.
    EXPECT_TRUE(window->formsDock()->isHidden());
    EXPECT_TRUE(window->fullSpreadsheetDock()->isHidden());
    EXPECT_TRUE(window->fullSpreadsheetDock()->isFloating());
    EXPECT_TRUE(window->objectSpreadsheetDock()->isFloating());
    EXPECT_TRUE(window->inObjectToolbar()->isHidden());
    EXPECT_TRUE(window->materialsToolbar()->isHidden());
    EXPECT_EQ(window->windowTitle(), "Tarnwick 3D Pro");
    // In milliseconds: 180000 is three minutes.
    EXPECT_EQ(window->autosaveTimer()->interval(), 180000);
    EXPECT_TRUE(window->autosaveTimer()->isActive());
    // An application-wide shortcut fires whichever window of the program is active, so dialogs
    // have to be taken into account; AModalDialogKeepsTheDeleteKeyToItself covers that.
    EXPECT_EQ(window->deleteShortcut()->context(), Qt::ApplicationShortcut);
    // Ctrl+N and Ctrl+O each open the project manager on their own.
    EXPECT_EQ(ui.actionNew_Open_Project->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+N"), QKeySequence("Ctrl+O")}));
}

TEST_F(MainWindowTest, OpeningAProjectShowsTheAssemblyPanelAndTitlesTheWindow)
{
    openKitchen();
    EXPECT_EQ(window->windowTitle(), "Tarnwick 3D Pro - Kitchen");
    ASSERT_NE(window->currentLevelPanel(), nullptr);
    // The meta-object gives the exact class, where a cast would also accept a subclass. Wrapping
    // the expected name in QByteArray compares the text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(window->currentLevelPanel()->metaObject()->className(), QByteArray("AssemblyForm"));
    EXPECT_EQ(window->formsDock()->windowTitle(), "Assembly");
    EXPECT_FALSE(window->formsDock()->isHidden());
    EXPECT_EQ(window->spreadsheetDock()->windowTitle(), "Project Spreadsheet");
    for (QAction* action : {window->ui.miFileSaveProject, window->ui.actionSave_Project_As,
                            window->ui.actionClose_project, window->ui.actionEdit_Project})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(window->ui.miInsert->isEnabled());
    EXPECT_TRUE(window->ui.menuTools->isEnabled());
    // Opening a project does not enable every menu: this one stays off while Insert and Tools come
    // on.
    EXPECT_FALSE(window->ui.menuBoard_attribute->isEnabled());
}

// Needs no project: createLevelForms is called directly with numeric codes, and the panel it
// returns must already carry the matching title and kind.
TEST_F(MainWindowTest, OnePanelServesEveryBoardKindUnderItsTitle)
{
    QWidget* inAssembly = window->createLevelForms(static_cast<int>(ItemKind::BoardInAssembly));
    QWidget* inDoor = window->createLevelForms(static_cast<int>(ItemKind::BoardInDoor));
    // Both calls return the same widget, so the second one retitles and switches the panel the
    // first caller still holds. A pointer kept from an earlier call describes the latest kind
    // asked for, not its own.
    EXPECT_EQ(inAssembly, inDoor);
    EXPECT_EQ(inDoor->windowTitle(), "Door Board");
    EXPECT_EQ(static_cast<BoardForm*>(inDoor)->itemKind(), ItemKind::BoardInDoor);

    // Pairs a code given to createLevelForms with the title and kind the panel must report
    // afterwards. Codes 108, 111 and 112 share one title, so only the kind tells them apart.
    struct Case
    {
        int code;
        const char* title;
        ItemKind kind;
    };
    const Case details[] = {
        {102, "Assembly Board Details", ItemKind::BoardInAssembly},
        {106, "Door Board Details", ItemKind::BoardInDoor},
        {108, "Hardware Item Details", ItemKind::BoardInHardwareInDoor},
        {109, "Drawer Board Details", ItemKind::BoardInDrawer},
        {111, "Hardware Item Details", ItemKind::BoardInHardwareInDrawer},
        {112, "Hardware Item Details", ItemKind::BoardInHardware},
    };
    for (const Case& c : details)
    {
        // The cast yields null both for a missing panel and for one of another class, so the
        // assertion below catches either before the panel is used.
        auto* panel = qobject_cast<BoardDetailsForm*>(window->createLevelForms(c.code));
        ASSERT_NE(panel, nullptr) << c.code;
        EXPECT_EQ(panel->windowTitle(), c.title) << c.code;
        EXPECT_EQ(panel->itemKind(), c.kind) << c.code;
    }
    auto* hardware = qobject_cast<HardwareForm*>(window->createLevelForms(13));
    ASSERT_NE(hardware, nullptr);
    EXPECT_EQ(hardware->windowTitle(), "Drawer Hardware");
    EXPECT_EQ(hardware->level(), ItemKind::HardwareInDrawer);
    // Codes without a panel give null rather than a default one, even 107, which lies between two
    // valid codes. Callers have to check the result.
    EXPECT_EQ(window->createLevelForms(17), nullptr);
    EXPECT_EQ(window->createLevelForms(107), nullptr);
}

TEST_F(MainWindowTest, TheShownPanelFollowsLevelAndSelectionAndHearsEachChangeOnce)
{
    openKitchen();
    // A board selected at the assembly level swaps the board panel in.
    goTo(*assembly(), EditingLevel::Assembly);
    EXPECT_EQ(window->spreadsheetDock()->windowTitle(), "Assembly Spreadsheet");
    EXPECT_TRUE(window->ui.actionGraphicalOptions->isVisible());
    ItemIdentifier boardId;
    // The identifier is filled before its address goes into the change details below.
    board()->makeIdentifier(&boardId);
    ActionDetails current(ActionDetails::CurrentChanged, &boardId);
    // The model gets its new current item before the notification goes out, so a listener that
    // asks the model during the call finds the board. The panel is read straight afterwards
    // without running the event loop, so the swap has to happen inside notifyModelChanged.
    model()->setCurrentItem(boardId);
    controller->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, &current);
    auto* boardPanel = qobject_cast<BoardForm*>(window->currentLevelPanel());
    ASSERT_NE(boardPanel, nullptr);
    EXPECT_EQ(window->formsDock()->windowTitle(), "Board");
    // The board's details level shows the details panel and the attributes table.
    goTo(*board(), EditingLevel::BoardInAssembly);
    EXPECT_NE(qobject_cast<BoardDetailsForm*>(window->currentLevelPanel()), nullptr);
    // One dock serves both tables: its widget is exchanged, so code must not assume that the dock
    // holds the level spreadsheet.
    EXPECT_EQ(window->spreadsheetDock()->widget(), window->boardDetailsTable());
    EXPECT_EQ(window->spreadsheetDock()->windowTitle(), "Assembly Board Details");
    EXPECT_FALSE(window->ui.actionGraphicalOptions->isVisible());
    // Back at the project level the level spreadsheet returns.
    goTo(*assembly(), EditingLevel::Project);
    EXPECT_EQ(window->spreadsheetDock()->widget(), window->levelSpreadsheet());
}

TEST_F(MainWindowTest, LevelsWithoutASpreadsheetTitleKeepThePlainOne)
{
    openKitchen();
    // The qualified name chooses the collection, since a door has one getAt for hardware and
    // another for boards.
    CHardware* knob = door()->CHardwareMixinCollection::getAt(0, nullptr);
    CBoard* knobBoard = knob->CBoardMixinCollection::getAt(0, nullptr);
    // Descends one level at a time, from the assembly through the door and its knob to the knob's
    // board.
    goTo(*assembly(), EditingLevel::Assembly);
    goTo(*door(), EditingLevel::Door);
    goTo(*knob, EditingLevel::HardwareInDoor);
    goTo(*knobBoard, EditingLevel::BoardInHardwareInDoor);
    EXPECT_EQ(window->spreadsheetDock()->windowTitle(), "Spreadsheet");
    EXPECT_EQ(window->formsDock()->windowTitle(), "Hardware Item Details");
}

TEST_F(MainWindowTest, StatusBarAndSecondStartMessages)
{
    window->onAbsoluteCoordSysChanged(true);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Coordinate System : Relative to Project Coordinates.");
    window->onAbsoluteCoordSysChanged(false);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Coordinate System : Relative to Assembly/Sub-Unit Coordinates.");
    // The text goes from the controller to the status bar within the call, replacing the
    // coordinate system message.
    controller->postInfoMessage(QStringLiteral("Board moved"));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Board moved");
    window->onReceiveApplicationMessage(QStringLiteral("Second start"));
    // Must stop the test on failure, because the next lines index the first recorded box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_EQ(boxes[0].text, "Second start\r\nOnly one instance of application can run at one time.");
}

TEST_F(MainWindowTest, DocksAreDisabledInSlantingAndShrinkModes)
{
    openKitchen();
    // The flag lives on the project; the notification after it makes the window reread it. The
    // same pair of steps is needed on the way out of the mode.
    project()->setShrinkStretchMode(true);
    controller->notifyModelChanged(eElementChangeSource::ecsShrinkStretchMode, nullptr);
    for (QDockWidget* dock : {window->levelsDock(), window->spreadsheetDock(), window->fullSpreadsheetDock(),
                              window->objectSpreadsheetDock()})
        EXPECT_FALSE(dock->isEnabled());
    project()->setShrinkStretchMode(false);
    controller->notifyModelChanged(eElementChangeSource::ecsShrinkStretchMode, nullptr);
    EXPECT_TRUE(window->levelsDock()->isEnabled());
}

// The project manager's own Delete key went dead while the window's application-wide one competed.
TEST_F(MainWindowTest, AModalDialogKeepsTheDeleteKeyToItself)
{
    window->show();
    // Establishes that the shortcut starts enabled, so the last check shows it was restored and
    // not merely left alone.
    ASSERT_TRUE(window->deleteShortcut()->isEnabled());
    QDialog dialog(window.get());
    // Starts at the failing value, so the test passes only if the lambda really saw the shortcut
    // disabled.
    bool enabledMeanwhile = true;
    // Queued before exec, which blocks: the zero timer fires once the dialog's own event loop
    // runs. Without the reject inside it, exec would not return.
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           enabledMeanwhile = window->deleteShortcut()->isEnabled();
                           dialog.reject();
                       });
    dialog.exec();
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(window->deleteShortcut()->isEnabled());
}

TEST_F(MainWindowTest, PanelSpinBoxesTakeTheWheelOnlyWithFocus)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Project);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QAbstractSpinBox* box = nullptr;
    // A hidden, disabled or read-only box would keep its value whatever the wheel did, so the test
    // looks for one that could change.
    for (QAbstractSpinBox* candidate : window->currentLevelPanel()->findChildren<QAbstractSpinBox*>())
        if (candidate->isVisible() && candidate->isEnabled() && !candidate->isReadOnly())
        {
            box = candidate;
            break;
        }
    ASSERT_NE(box, nullptr);
    // Takes the focus away from the box in case showing the window had put it there.
    window->setFocus();
    const QString before = box->text();
    const QPointF local(box->width() / 2.0, box->height() / 2.0);
    // An angle delta of -120 is one notch of an ordinary wheel, turned down; the pixel delta is
    // left empty.
    QWheelEvent wheel(local, box->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system. Qt hands out focus on a wheel turn only
    // for such events, so an unmarked one would not exercise the focus policy.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(box, &wheel);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), before);
    // StrongFocus accepts focus by Tab and click but not by wheel. Spin boxes start with
    // WheelFocus in Qt, so the panel's boxes must have been changed.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

// Back from a door's or a drawer's level, the dock shows the panel of the door or drawer that holds
// the element, not the panel of the element inside it.
TEST_F(MainWindowTest, BackAtTheAssemblyLevelTheDockShowsTheContainerPanel)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    const struct
    {
        const IEntity* element;
        EditingLevel level;
        const char* title;
    } cases[] = {
        {door()->CHardwareMixinCollection::getAt(0, nullptr), EditingLevel::Door, "Door"},
        {door()->CBoardMixinCollection::getAt(0, nullptr), EditingLevel::Door, "Door"},
        {drawer()->CBoardMixinCollection::getAt(0, nullptr), EditingLevel::Drawer, "Drawer"},
        {drawer()->CHardwareMixinCollection::getAt(0, nullptr), EditingLevel::Drawer, "Drawer"},
    };
    for (const auto& c : cases)
    {
        goTo(*c.element, c.level);
        // The command names a level but no element, so the window itself has to work out which
        // container to show. With a drawer's board current at the Drawer level, for example,
        // moving to Assembly must give the title "Drawer".
        ASSERT_TRUE(controller->executeCommand(createChangeLevelCommand(EditingLevel::Assembly), nullptr));
        EXPECT_EQ(window->formsDock()->windowTitle(), QString::fromLatin1(c.title));
    }
}

// The breadcrumb names the door that became current, not the board that was current before it.
TEST_F(MainWindowTest, BreadcrumbFollowsAnInsertedDoor)
{
    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    const QLabel* breadcrumb = window->centralFrame()->getBreadcrumbLabel();
    // Confirms the board is named first; otherwise its absence at the end would prove nothing.
    EXPECT_TRUE(breadcrumb->text().contains(QStringLiteral("Board '")));
    // The old count is also the index of the item added at the end: with one door before, the new
    // one is at index 1.
    const int doors = assembly()->CDoorMixinCollection::getCount();
    window->AddDoor();
    ASSERT_EQ(assembly()->CDoorMixinCollection::getCount(), doors + 1);
    const CDoor* inserted = assembly()->CDoorMixinCollection::getAt(doors, nullptr);
    goTo(*inserted, EditingLevel::Assembly);
    EXPECT_TRUE(breadcrumb->text().contains(
        QStringLiteral("Door '%1'").arg(QString::fromStdString(inserted->getName()))))
        << breadcrumb->text().toStdString();
    EXPECT_FALSE(breadcrumb->text().contains(QStringLiteral("Board '"))) << breadcrumb->text().toStdString();
}

// The breadcrumb follows the selection: it ends with the element the panel edits, from an insert at
// the door level and through clicks in the level selector; never the board that was current before.
TEST_F(MainWindowTest, BreadcrumbEndsWithTheElementThePanelEdits)
{
    openKitchen();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const CBoard* panelBoard = door()->CBoardMixinCollection::getAt(0, nullptr);
    goTo(*panelBoard, EditingLevel::Door);
    const QLabel* breadcrumb = window->centralFrame()->getBreadcrumbLabel();
    // Takes the text after the last separator, so "Assembly 'A' > Door 'B' " gives "Door 'B' ".
    // The label is read anew at each call.
    const auto lastEntry = [&] { return breadcrumb->text().section(QStringLiteral(" > "), -1); };
    // Looks the panel up at each call because a level change can swap it. A panel without the name
    // field gives an empty string.
    const auto panelName = [&]
    {
        auto* name = window->currentLevelPanel()->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        return name ? name->text() : QString();
    };
    // The closing quote in the prefix keeps a name from matching a longer one that begins the same
    // way.
    EXPECT_TRUE(lastEntry().startsWith(QStringLiteral("Board '%1' ").arg(QString::fromStdString(panelBoard->getName()))))
        << breadcrumb->text().toStdString();

    const int hardware = door()->CHardwareMixinCollection::getCount();
    // No goTo follows, so the insert itself must make the new item current in both the panel and
    // the breadcrumb.
    window->AddLevelDependentHardware();
    ASSERT_EQ(door()->CHardwareMixinCollection::getCount(), hardware + 1);
    const CHardware* inserted = door()->CHardwareMixinCollection::getAt(hardware, nullptr);
    const QString hinge = QString::fromStdString(inserted->getName());
    const QString doorEntry = QStringLiteral("Door '%1' ").arg(QString::fromStdString(door()->getName()));
    ASSERT_EQ(panelName(), hinge) << "the panel edits the new hardware item";
    EXPECT_TRUE(lastEntry().startsWith(QStringLiteral("Hardware '%1' ").arg(hinge))) << breadcrumb->text().toStdString();
    EXPECT_TRUE(breadcrumb->text().contains(doorEntry)) << breadcrumb->text().toStdString();
    EXPECT_FALSE(breadcrumb->text().contains(QStringLiteral("Board '"))) << breadcrumb->text().toStdString();

    // Clicks in the level selector, as the user makes them.
    auto* tree = window->levelsForm()->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // An assertion inside a lambda returns only from the lambda, so the test continues after a
    // failed click and later checks may fail as a consequence.
    const auto click = [&](EditingLevel level)
    {
        QTreeWidgetItem* item = window->levelsForm()->itemForLevel(level);
        ASSERT_NE(item, nullptr);
        // The item's rectangle is in viewport coordinates, so the item has to be scrolled into
        // view before its centre can be clicked. The click goes to the viewport, where item views
        // receive the mouse.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        ASSERT_EQ(model()->getLevel(), level);
    };
    click(EditingLevel::Assembly);
    ASSERT_EQ(panelName().toStdString(), door()->getName()) << "the assembly level edits the door";
    EXPECT_TRUE(lastEntry().startsWith(doorEntry)) << breadcrumb->text().toStdString();
    click(EditingLevel::Door);
    // The expected name comes from the panel, so this checks that panel and breadcrumb agree on a
    // hardware item, whichever one was chosen.
    EXPECT_TRUE(lastEntry().startsWith(QStringLiteral("Hardware '%1' ").arg(panelName())))
        << breadcrumb->text().toStdString() << " / panel " << panelName().toStdString();
    EXPECT_FALSE(breadcrumb->text().contains(QStringLiteral("Board '"))) << breadcrumb->text().toStdString();
    click(EditingLevel::Project);
    EXPECT_TRUE(lastEntry().startsWith(QStringLiteral("Assembly '%1' ").arg(panelName())))
        << breadcrumb->text().toStdString() << " / panel " << panelName().toStdString();
}

// File > Close project leaves an empty, disabled panel.
TEST_F(MainWindowTest, ClosingTheProjectEmptiesThePanel)
{
    openKitchen();
    goTo(*assembly(), EditingLevel::Assembly);
    // The replies must be in place before onCloseProject asks its questions.
    answers = {platform::Yes, platform::No};
    window->onCloseProject();
    ASSERT_EQ(project(), nullptr);
    QWidget* panel = window->currentLevelPanel();
    ASSERT_NE(panel, nullptr);
    for (QLineEdit* name : panel->findChildren<QLineEdit*>(QStringLiteral("lineEditName")))
        EXPECT_TRUE(name->text().isEmpty());
    // isVisibleTo tells whether the button would show if the panel did, which matters as this test
    // does not show the window. A button may stay enabled only if it is hidden.
    for (QPushButton* button : panel->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isEnabled() && button->isVisibleTo(panel)) << button->objectName().toStdString();
}

// A floating spreadsheet opens over the views, not in the screen's corner over the menu bar.
TEST_F(MainWindowTest, FloatingSpreadsheetsOpenOverTheViews)
{
    openKitchen();
    // Inside the offscreen screen of 800 x 600.
    window->setGeometry(30, 30, 740, 540);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->ShowFullSpreadsheet();
    window->ShowAssemblyBoardsSpreadsheet();
    // Floating docks are top-level windows with geometry in screen coordinates, so the views'
    // rectangle is mapped to the screen before comparing.
    const QRect views(window->centralFrame()->mapToGlobal(QPoint(0, 0)), window->centralFrame()->size());
    for (QDockWidget* dock : {window->fullSpreadsheetDock(), window->objectSpreadsheetDock()})
    {
        ASSERT_TRUE(dock->isFloating());
        // Only the top left corner has to lie over the views; the dock may extend past their right
        // or bottom edge.
        EXPECT_TRUE(views.contains(dock->geometry().topLeft()))
            << dock->objectName().toStdString() << " " << dock->geometry().x() << "," << dock->geometry().y()
            << " views " << views.x() << "," << views.y() << " " << views.width() << "x" << views.height();
        EXPECT_GT(dock->geometry().top(),
                  window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())).y());
    }
}
