// The program's layout as a user sees it on the screen the test runs on (ctest runs it at 1600 x 1000
// and at 1280 x 800): the main window with the kitchen, its docks and every level panel, and every
// window the menus open. No visible button, label, line edit or spin box may be lower than its
// minimum size hint or show its text cut, no table header may cut its caption, no window title may
// be wider than its window, and every window fits on the screen. Each window is pictured under
// screenshots/layout-<width>x<height>.
#include "../spreadsheets/KitchenFixture.h"
#include "ProgramWindows.h"
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"
#include "common/LayoutCheck.h"

#include "CPhotoRenderer.h"
#include "PhotoRendering.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "common/TestSupport.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "help/HelpViewer.h"
#include "mainframe/CMainWindow.h"
#include "model/CEntityFactory.h"
#include "model/IModel.h"
#include "platformwidgets/WidgetMessagePresenter.h"
#include "program/EngineHooks.h"
#include "projectexchange/ProjectExchange.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"
#include "spreadsheets/SpreadsheetSetup.h"
#include "storagewidgets/CWidgetStorageDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace
{
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new programtest::ProgramEnvironment);

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString shotFolder()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QString folder =
        QStringLiteral(TW_SCREENSHOT_DIR "/layout-%1x%2").arg(screen.width()).arg(screen.height());
    QDir().mkpath(folder);
    return folder;
}

void picture(const QString& name)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(shotFolder() + QLatin1Char('/') + name +
                                                         QStringLiteral(".png"));
}

// The faults of one window: its controls, its title and its place on the screen.
QStringList faultsOfWindow(const QWidget* window)
{
    QStringList faults = layoutcheck::faultsOf(window);
    const QString title = layoutcheck::titleFault(window);
    if (!title.isEmpty())
        faults << title;
    if (!screenArea().contains(window->frameGeometry()))
        faults << QStringLiteral("off the screen: \"%1\" at %2,%3 %4x%5")
                      .arg(window->windowTitle())
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height());
    return faults;
}

// Runs an action; each window it brings up is checked, pictured and closed (Escape's way: rejected),
// windows over it first.
class WindowWalker : public QObject
{
  public:
    WindowWalker(QWidget* mainWindow, QString name) : m_main(mainWindow), m_name(std::move(name))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(25);
    }

    QStringList faults;
    QStringList titles;

    bool waitUntilQuiet(int timeoutMs = 20000)
    {
        return programtest::waitUntilQuiet(m_main, {}, 300, timeoutMs);
    }

  private:
    QWidget* foreignWindow() const { return programtest::foreignWindow(m_main); }

    void poll()
    {
        if (m_busy)
            return;
        m_busy = true;
        QWidget* window = foreignWindow();
        if (window != m_current)
        {
            m_current = window;
            m_ticks = 0;
        }
        if (window && ++m_ticks == 12 && window->windowHandle() && window->windowHandle()->isExposed())
        {
            const QString name = m_name + (m_count++ ? QStringLiteral("-%1").arg(m_count) : QString());
            titles << window->windowTitle();
            for (const QString& fault : faultsOfWindow(window))
                faults << name + QStringLiteral(": ") + fault;
            // A window opened from the main window opens over it, not in the screen's corner.
            if (!m_main->frameGeometry().contains(window->frameGeometry().center()))
                faults << name + QStringLiteral(": not over the main window: \"%1\" at %2,%3")
                                     .arg(window->windowTitle())
                                     .arg(window->frameGeometry().x())
                                     .arg(window->frameGeometry().y());
            picture(name);
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
        else if (window && m_ticks > 80)
        {
            // Refused to close: hidden so the walk goes on; the fault is reported.
            faults << m_name + QStringLiteral(": did not close: ") + window->windowTitle();
            window->hide();
        }
        m_busy = false;
    }

    QWidget* m_main;
    QString m_name;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_ticks = 0;
    int m_count = 0;
    bool m_busy = false;
};

class Layout : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(engine.engine(), nullptr);
        ASSERT_TRUE(testsupport::replaceProgramDatabase(
            testsupport::programFolder() + QStringLiteral("/DefaultDatabase/woodworking.local.db3")));
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        controller->newModel();
        kitchen::install(2, 2);
        project()->setUnits(0);
        const int material = firstMetricMaterial();
        ASSERT_GT(material, 0);
        forEachBoardOfFirstAssembly([material](CBoard& board) { board.setMaterialId(material); });
        ASSERT_TRUE(controller->saveModel());
        projectId = project()->getDatabaseId();
        controller->newModel();

        window = std::make_unique<CMainWindow>();
        window->setGeometry(screenArea());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        controller->newModel();
        window.reset();
    }

    int firstMetricMaterial()
    {
        CConnectionScope scope(currentDatabase());
        if (!scope.database())
            return 0;
        QSqlQuery query = scope.database()->newQuery();
        if (!query.exec(QStringLiteral("SELECT material_id FROM material WHERE material_metrics = 0 "
                                       "ORDER BY material_id LIMIT 1")) ||
            !query.next())
            return 0;
        return query.value(0).toInt();
    }

    template <class F> void forEachBoardOfFirstAssembly(const F& f)
    {
        CAssembly* first = assembly();
        for (int i = 0; i < first->CBoardMixinCollection::getCount(); ++i)
            f(*first->CBoardMixinCollection::getAt(i, nullptr));
    }

    void openKitchen()
    {
        window->openProject(projectId);
        ASSERT_NE(project(), nullptr);
        settle();
    }

    void goTo(const IEntity& element, EditingLevel level)
    {
        ASSERT_TRUE(programtest::goTo(element, level));
        settle();
    }

    // The board's first edge (or first surface) current at its details level.
    void goToBoardDetails(CBoard& board, bool edge)
    {
        ASSERT_TRUE(programtest::goToBoardDetails(board, edge));
        settle();
    }

    void settle() { QTest::qWait(60); }

    // The main window's docked controls and every floating dock.
    QStringList windowFaults(const QString& name)
    {
        settle();
        picture(name);
        QStringList faults;
        for (const QString& fault : layoutcheck::faultsOf(window.get()))
            faults << name + QStringLiteral(": ") + fault;
        for (QDockWidget* dock : window->findChildren<QDockWidget*>())
            if (dock->isVisible() && dock->isFloating())
                for (const QString& fault : faultsOfWindow(dock))
                    faults << name + QStringLiteral(": ") + fault;
        return faults;
    }

    // Every enabled entry of the menus not yet run, each with the walker watching.
    QStringList walkMenus(const QString& state)
    {
        QStringList faults;
        emit window->ui.miView->aboutToShow();
        emit window->ui.miInsert->aboutToShow();
        std::vector<QAction*> entries;
        collect(window->menuBar()->actions(), entries);
        for (QAction* action : entries)
        {
            // Another state may have closed the project or changed the enabled entries.
            emit window->ui.miView->aboutToShow();
            emit window->ui.miInsert->aboutToShow();
            if (!action->isEnabled() || !action->isVisible() || done.count(action->objectName()))
                continue;
            done.insert(action->objectName());
            WindowWalker walker(window.get(), state + QLatin1Char('-') + action->objectName());
            action->trigger();
            EXPECT_TRUE(walker.waitUntilQuiet()) << action->objectName().toStdString();
            faults << walker.faults;
        }
        return faults;
    }

    void collect(const QList<QAction*>& actions, std::vector<QAction*>& entries)
    {
        // Entries that end the program, edit the design or switch a mode, and toggles: no window.
        static const std::set<QString> skipped = {
            QStringLiteral("miFileExit"),          QStringLiteral("actionUndo"),
            QStringLiteral("actionRedo"),          QStringLiteral("miInsertAssembly"),
            QStringLiteral("miInsertDoor"),        QStringLiteral("miInsertDrawer"),
            QStringLiteral("miInsertHardware"),    QStringLiteral("miViewAttributesShape"),
            QStringLiteral("miViewSlanting"),      QStringLiteral("actionChangeMaterials"),
            QStringLiteral("actionClose_project"), QStringLiteral("miHelpContact"),
            QStringLiteral("miHelpTutorials")};
        for (QAction* action : actions)
        {
            if (action->menu())
            {
                // A disabled menu cannot be opened.
                if (action->isEnabled() && action->menu()->isEnabled())
                    collect(action->menu()->actions(), entries);
            }
            else if (!action->isSeparator() && !action->isCheckable() && !skipped.count(action->objectName()))
                entries.push_back(action);
        }
    }

    // An entry of the perspective view's context menu run with the walker watching, for the element
    // selected in the General Spreadsheet; the titles of the windows it showed are added to titles.
    QStringList runContextEntry(const IEntity& selected, const QString& text, const QString& name,
                                QStringList& titles)
    {
        SpreadsheetForm* sheet = window->generalSpreadsheet();
        sheet->updateForCurrentItem();
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        ItemIdentifier identifier;
        selected.makeIdentifier(&identifier);
        SHItem* row = sheet->model()->findRow(identifier);
        if (!view || !row)
            return {name + QStringLiteral(": no row to select")};
        view->selectionModel()->clearSelection();
        view->selectionModel()->select(row->index(), QItemSelectionModel::Select);
        OgreView* perspective = window->centralFrame()->getOrgeForm()->getViewLayout()->findViewByType(
            View::Perspective, false, false);
        if (!perspective)
            return {name + QStringLiteral(": no perspective view")};
        QMenu menu;
        emit perspective->viewContextMenuCall(perspective, &menu);
        QAction* entry = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == text)
                entry = action;
        if (!entry)
            return {name + QStringLiteral(": no entry ") + text};
        WindowWalker walker(window.get(), name);
        entry->trigger();
        EXPECT_TRUE(walker.waitUntilQuiet()) << name.toStdString();
        titles << walker.titles;
        return walker.faults;
    }

    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int i = 0) const { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    CBoard* board(int i = 0) const { return assembly()->CBoardMixinCollection::getAt(i, nullptr); }
    CDoor* door() const { return assembly()->CDoorMixinCollection::getAt(0, nullptr); }
    CDrawer* drawer() const { return assembly()->CDrawerMixinCollection::getAt(0, nullptr); }
    CHardware* hardware() const { return assembly()->CHardwareMixinCollection::getAt(0, nullptr); }

    viewstest::ViewsEngine engine{false};
    CEntityFactory factory;
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    std::set<QString> done;
    int projectId = 0;
};

// Each level panel in the forms dock, with the level spreadsheet, the levels and the general and
// object spreadsheets shown, at the screen's size and at 1280 x 800.
TEST_F(Layout, DocksAndPanelsAtEveryLevel)
{
    openKitchen();
    window->ShowFullSpreadsheet();
    window->ShowAssemblyBoardsSpreadsheet();
    QStringList faults;
    std::vector<QSize> sizes = {screenArea().size()};
    if (screenArea().width() > 1280)
        sizes.push_back(QSize(1280, 800));
    for (const QSize& size : sizes)
    {
        window->setGeometry(QRect(screenArea().topLeft(), size));
        settle();
        const QString at = QStringLiteral("%1x%2-").arg(size.width()).arg(size.height());
        const struct
        {
            const char* name;
            std::function<void()> go;
        } places[] = {
            {"project", [&] { goTo(*assembly(), EditingLevel::Project); }},
            {"assembly", [&] { goTo(*assembly(), EditingLevel::Assembly); }},
            {"board", [&] { goTo(*board(), EditingLevel::Assembly); }},
            {"door", [&] { goTo(*door(), EditingLevel::Assembly); }},
            {"drawer", [&] { goTo(*drawer(), EditingLevel::Assembly); }},
            {"hardware", [&] { goTo(*hardware(), EditingLevel::Assembly); }},
            {"door-board",
             [&] { goTo(*door()->CBoardMixinCollection::getAt(0, nullptr), EditingLevel::Door); }},
            {"door-hardware",
             [&] { goTo(*door()->CHardwareMixinCollection::getAt(0, nullptr), EditingLevel::Door); }},
            {"drawer-board",
             [&] { goTo(*drawer()->CBoardMixinCollection::getAt(0, nullptr), EditingLevel::Drawer); }},
            {"hardware-board",
             [&]
             {
                 goTo(*hardware(), EditingLevel::Assembly);
                 goTo(*hardware()->CBoardMixinCollection::getAt(0, nullptr),
                      EditingLevel::HardwareInAssembly);
             }},
            {"board-details-edge", [&] { goToBoardDetails(*board(1), true); }},
            {"board-details-surface", [&] { goToBoardDetails(*board(1), false); }},
        };
        for (const auto& place : places)
        {
            place.go();
            faults << windowFaults(at + QString::fromLatin1(place.name));
        }
        goTo(*assembly(), EditingLevel::Project);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The floating spreadsheets open at 800 x 300 over the views, whatever room the views leave, and on the
// screen.
TEST_F(Layout, FloatingSpreadsheetsOpenAtTheirOwnSize)
{
    openKitchen();
    // A window whose docks leave the views narrower than the spreadsheets.
    window->setGeometry(QRect(screenArea().topLeft(), QSize(1000, 700)));
    settle();
    ASSERT_LT(window->centralWidget()->width(), 800 + 80);
    window->ShowFullSpreadsheet();
    window->ShowAssemblyBoardsSpreadsheet();
    settle();
    for (const char* name : {"fullSpreadsheetDock", "objectSpreadsheetDock"})
    {
        auto* dock = window->findChild<QDockWidget*>(QLatin1String(name));
        ASSERT_NE(dock, nullptr) << name;
        ASSERT_TRUE(dock->isVisible()) << name;
        EXPECT_TRUE(dock->isFloating()) << name;
        EXPECT_EQ(dock->size(), QSize(800, 300).boundedTo(screenArea().size())) << name;
        EXPECT_TRUE(screenArea().contains(dock->geometry())) << name;
    }
}

// The panels of an imperial project show lengths as inch fractions: they fit their fields too.
TEST_F(Layout, PanelsOfAnImperialProject)
{
    openKitchen();
    project()->setUnits(1);
    const double location[3] = {0.0, 0.0, 0.0};
    const double fractions[3] = {30.375, 0.625, 23.6875};
    board()->setLocation(location);
    board()->setDimensions(fractions);
    QStringList faults;
    goTo(*assembly(), EditingLevel::Assembly);
    faults << windowFaults(QStringLiteral("imperial-assembly"));
    goTo(*board(), EditingLevel::Assembly);
    faults << windowFaults(QStringLiteral("imperial-board"));
    goToBoardDetails(*board(), true);
    faults << windowFaults(QStringLiteral("imperial-board-details"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every window the menus open, without a project, with the kitchen at the project and assembly
// levels and at a board's edge and surface.
TEST_F(Layout, EveryWindowOfTheMenus)
{
    QStringList faults = walkMenus(QStringLiteral("none"));
    openKitchen();
    faults << walkMenus(QStringLiteral("project"));
    // The merge's pick list, opened from the views' context menu.
    QStringList titles;
    faults << runContextEntry(*assembly(), QStringLiteral("Merge this assembly with another"),
                              QStringLiteral("project-context-merge"), titles);
    EXPECT_EQ(titles, QStringList(QStringLiteral("Pick second assembly to merge")));
    goTo(*board(), EditingLevel::Assembly);
    faults << walkMenus(QStringLiteral("assembly"));
    goToBoardDetails(*board(1), true);
    faults << walkMenus(QStringLiteral("edge"));
    goToBoardDetails(*board(1), false);
    faults << walkMenus(QStringLiteral("surface"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
// File > Close project takes the room's floor out of the views; the next project brings it back.
TEST_F(Layout, ClosingTheProjectTakesTheFloorAway)
{
    openKitchen();
    auto* views = dynamic_cast<OrgeForm*>(window->centralFrame()->getOrgeForm());
    ASSERT_NE(views, nullptr);
    const Project* room = views->getProjectNode();
    const auto roomShown = [room]
    {
        bool shown = false;
        for (const Ogre::SubEntity* part : room->getRoomSubEntities())
            shown = shown || part->getParent()->getVisible();
        return shown;
    };
    ASSERT_TRUE(roomShown());
    WindowWalker answer(window.get(), QStringLiteral("close-project"));
    // The walker rejects the question; close as the confirmed entry does.
    ASSERT_TRUE(window->closeProject());
    settle();
    ASSERT_EQ(project(), nullptr);
    EXPECT_FALSE(roomShown());
    picture(QStringLiteral("closed-project"));
    openKitchen();
    EXPECT_TRUE(roomShown());
}
} // namespace

