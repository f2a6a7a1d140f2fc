// The main window as the program builds it, under a display with OpenGL views and real message boxes:
// every dialog reachable from a menu entry (and the views' context menu) opens with its title and
// closes again with Escape without changing the open project; every insert command of the Insert
// menu adds its item, and undo takes it back.
#include "../spreadsheets/KitchenFixture.h"
#include "ProgramWindows.h"
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"

#include "CPhotoRenderer.h"
#include "PhotoRendering.h"
#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "common/TestSupport.h"
#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/CStatementCache.h"
#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/COrientationMaterialDialog.h"
#include "dialogs/materials/CSelectStandardDialog.h"
#include "forms/BoardForm.h"
#include "forms/PanelHooks.h"
#include "help/HelpViewer.h"
#include "mainframe/CMainWindow.h"
#include "model/CEntityFactory.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/ContainerContents.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "platformwidgets/WidgetMessagePresenter.h"
#include "program/EngineHooks.h"
#include "program/ProgramSeams.h"
#include "projectexchange/ProjectExchange.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"
#include "spreadsheets/SpreadsheetSetup.h"
#include "storagewidgets/CWidgetStorageDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <set>
#include <utility>
#include <vector>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new programtest::ProgramEnvironment);

// One window shown while an entry ran: its title, its class, and how it went away.
struct Shown
{
    QString title;
    QString className;
    QString closedBy;
    QString text; // of a message box
};

// Watches for windows other than the main window; each is pictured once it is on screen and closed
// with Escape given to its focus widget, as a user would. A window that does not close on Escape is
// closed by its Cancel or Close button, else as by the title bar's close button, last by force; closedBy
// says which. A handler may take a window instead (returns true when it did).
class WindowCloser : public QObject
{
  public:
    WindowCloser(QWidget* mainWindow, QString shotName)
        : m_main(mainWindow), m_shotName(std::move(shotName))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(25);
    }

    std::vector<Shown> shown;
    std::function<bool(QWidget*)> handler;

    // Runs the event loop until no foreign window is up and none came for a while.
    bool waitUntilQuiet(int timeoutMs = 15000)
    {
        return programtest::waitUntilQuiet(
            m_main, [this] { return !m_pending.isNull(); }, 250, timeoutMs);
    }

  private:
    QWidget* foreignWindow() const { return programtest::foreignWindow(m_main); }

    void poll()
    {
        if (m_busy)
            return;
        m_busy = true;
        QWidget* top = foreignWindow();
        // A window that came up over the one being closed (a question on leaving it) goes first.
        if (top && top != m_pending)
            take(top);
        else if (!m_pending.isNull())
            followUp();
        m_busy = false;
    }

    void take(QWidget* window)
    {
        if (window != m_seen)
        {
            m_seen = window;
            m_ticks = 0;
        }
        // A few ticks for the window to be mapped and painted before the picture.
        if (++m_ticks < 10 || !window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        m_seen = nullptr;
        m_attempts = 0;
        const auto recorded = std::find(m_recorded.begin(), m_recorded.end(), window);
        if (recorded != m_recorded.end())
        {
            // Back on top after a window over it closed: its closing goes on.
            m_pending = window;
            m_pendingIndex = static_cast<std::size_t>(recorded - m_recorded.begin());
            return;
        }
        m_recorded.emplace_back(window);
        m_pendingIndex = m_recorded.size() - 1;
        const auto* box = qobject_cast<QMessageBox*>(window);
        shown.push_back({window->windowTitle(), QString::fromLatin1(window->metaObject()->className()), {},
                         box ? box->text() : QString()});
        picture(window);
        m_pending = window;
        if (handler && handler(window))
        {
            shown[m_pendingIndex].closedBy = QStringLiteral("handler");
            return;
        }
        shown[m_pendingIndex].closedBy = QStringLiteral("Escape");
        pressEscape(window);
    }

    void followUp()
    {
        if (!m_pending->isVisible())
        {
            m_pending = nullptr;
            return;
        }
        // About a second for Escape (or the handler) to take effect, then stronger means, each given
        // half a second.
        ++m_attempts;
        QWidget* window = m_pending;
        if (m_attempts == 40)
        {
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    (button->text().remove('&') == QLatin1String("Cancel") ||
                     button->text().remove('&') == QLatin1String("Close")))
                {
                    shown[m_pendingIndex].closedBy = QStringLiteral("button ") + button->text();
                    button->click();
                    return;
                }
        }
        if (m_attempts == 60)
        {
            // As the title bar's close button does.
            shown[m_pendingIndex].closedBy = QStringLiteral("close button");
            window->close();
        }
        if (m_attempts < 80)
            return;
        shown[m_pendingIndex].closedBy = QStringLiteral("forced");
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
        m_pending = nullptr;
    }

    static void pressEscape(QWidget* window)
    {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
    }

    void picture(QWidget* window)
    {
        const QString folder = QStringLiteral(TW_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        QString name = m_shotName;
        if (m_count++ > 0)
            name += QStringLiteral("-%1").arg(m_count);
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        screen->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QWidget* m_main;
    QString m_shotName;
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QPointer<QWidget> m_pending;
    // The windows recorded, in the order of shown.
    std::vector<QPointer<QWidget>> m_recorded;
    std::size_t m_pendingIndex = 0;
    int m_ticks = 0;
    int m_attempts = 0;
    int m_count = 0;
    bool m_busy = false;
};

// The parts of the project a dialog could change, as one text.
template <class T> void describePlace(std::ostream& out, const T& item)
{
    out << item.getName() << " @";
    for (int i = 0; i < 3; ++i)
        out << ' ' << item.getLocation()[i];
    out << " x";
    for (int i = 0; i < 3; ++i)
        out << ' ' << item.getDimensions()[i];
}

void describeBoard(std::ostream& out, const CBoard& board)
{
    out << "  board ";
    describePlace(out, board);
    out << " material " << board.getMaterialId() << " direction " << board.getThicknessDirection()
        << " colour " << board.getColor().name(QColor::HexArgb).toStdString() << " hidden " << board.isHiddenInScene()
        << '\n';
    for (int e = 0; e < board.CEdgeMixinCollection::getCount(); ++e)
    {
        const CEdge* edge = board.getEdgeAt(e, nullptr);
        out << "    edge holes " << edge->CHoleMixinCollection::getCount() << " contouring "
            << edge->hasContouring() << " joinery " << edge->hasJoinery() << '\n';
    }
    for (int s = 0; s < board.CSurfaceMixinCollection::getCount(); ++s)
    {
        const CSurface* surface = board.CSurfaceMixinCollection::getAt(s, nullptr);
        out << "    surface holes " << surface->CHoleMixinCollection::getCount() << " surfacing "
            << surface->hasSurfacing() << '\n';
    }
}

template <class T> void describeBoards(std::ostream& out, const T& container)
{
    const CBoardMixinCollection& boards = container;
    for (int i = 0; i < boards.getCount(); ++i)
        describeBoard(out, *boards.getAt(i, nullptr));
}

template <class T> void describeHardware(std::ostream& out, const T& container)
{
    const CHardwareMixinCollection& items = container;
    for (int i = 0; i < items.getCount(); ++i)
    {
        const CHardware* item = items.getAt(i, nullptr);
        out << " hardware ";
        describePlace(out, *item);
        out << '\n';
        describeBoards(out, *item);
    }
}

std::string describeProject(IModel& model)
{
    std::ostringstream out;
    const CProject* project = model.getProject();
    if (!project)
        return "no project";
    out << "project " << project->getName() << " units " << project->getUnits() << " walls "
        << project->CWallMixinCollection::getCount() << '\n';
    for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, nullptr);
        out << "assembly ";
        describePlace(out, *assembly);
        out << '\n';
        describeBoards(out, *assembly);
        describeHardware(out, *assembly);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
        {
            const CDoor* door = assembly->CDoorMixinCollection::getAt(d, nullptr);
            out << " door ";
            describePlace(out, *door);
            out << '\n';
            describeBoards(out, *door);
            describeHardware(out, *door);
        }
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
        {
            const CDrawer* drawer = assembly->CDrawerMixinCollection::getAt(d, nullptr);
            out << " drawer ";
            describePlace(out, *drawer);
            out << '\n';
            describeBoards(out, *drawer);
            describeHardware(out, *drawer);
        }
    }
    return out.str();
}

template <class T, class F> void forEachBoardOf(const T& container, const F& f)
{
    const CBoardMixinCollection& boards = container;
    for (int i = 0; i < boards.getCount(); ++i)
        f(*boards.getAt(i, nullptr));
}

template <class T, class F> void forEachHardwareBoard(const T& container, const F& f)
{
    const CHardwareMixinCollection& items = container;
    for (int i = 0; i < items.getCount(); ++i)
        forEachBoardOf(*items.getAt(i, nullptr), f);
}

// Every board of the project, at any depth.
template <class F> void forEachBoard(const CProject& project, const F& f)
{
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        forEachBoardOf(*assembly, f);
        forEachHardwareBoard(*assembly, f);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
        {
            forEachBoardOf(*assembly->CDoorMixinCollection::getAt(d, nullptr), f);
            forEachHardwareBoard(*assembly->CDoorMixinCollection::getAt(d, nullptr), f);
        }
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
        {
            forEachBoardOf(*assembly->CDrawerMixinCollection::getAt(d, nullptr), f);
            forEachHardwareBoard(*assembly->CDrawerMixinCollection::getAt(d, nullptr), f);
        }
    }
}

// A menu entry, the titles of the windows it is expected to show, in order, and how they close.
struct MenuEntry
{
    const char* name;
    std::function<QAction*(CMainWindow&)> action;
    QStringList titles;
    const char* closedBy = "Escape";
};

class MenuDialogs : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(engine.engine(), nullptr);
        freshDatabase();
        controller->newModel();
        // The kitchen as a metric project of boards cut from a material of the library (as thick as
        // the sheet), stored with a standard item of each kind.
        kitchen::install(2, 2);
        project()->setUnits(0);
        materialId = firstMetricMaterial();
        ASSERT_GT(materialId, 0);
        forEachBoard(*project(),
                     [this](CBoard& board)
                     {
                         board.setMaterialId(materialId);
                         double dimensions[3];
                         std::copy(board.getDimensions(), board.getDimensions() + 3, dimensions);
                         dimensions[board.getThicknessDirection()] = 18.0;
                         board.setDimensions(dimensions);
                     });
        ASSERT_TRUE(controller->saveModel());
        projectId = project()->getDatabaseId();
        ASSERT_GT(projectId, 0);
        storeStandards();
        controller->newModel();

        window = std::make_unique<CMainWindow>();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The scene goes while its views and engine still exist.
        controller->newModel();
        window.reset();
    }

    // A copy of the program's default database, as a first start makes it.
    void freshDatabase()
    {
        ASSERT_TRUE(testsupport::replaceProgramDatabase(testsupport::programFolder() +
                                                        QStringLiteral("/DefaultDatabase/woodworking.local.db3")));
        CDatabaseServiceManager::init(currentDatabase(), &factory);
    }

    // A metric sheet of 18 mm from the library.
    int firstMetricMaterial()
    {
        CConnectionScope scope(currentDatabase());
        if (!scope.database())
            return 0;
        QSqlQuery query = scope.database()->newQuery();
        if (!query.exec(QStringLiteral("SELECT material_id FROM material WHERE material_metrics = 0 AND "
                                       "material_material_name LIKE '%18 mm%' ORDER BY material_id LIMIT 1")) ||
            !query.next())
            return 0;
        return query.value(0).toInt();
    }

    // Copies of the kitchen's first assembly, door, drawer and hardware item, and a board, in the library.
    void storeStandards()
    {
        CAssembly* first = assembly();
        std::unique_ptr<IAssembly> cabinet(first->clone(true, false));
        cabinet->setName("Standard cabinet");
        ASSERT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->saveStandard(*cabinet));
        std::unique_ptr<IDoor> door(first->CDoorMixinCollection::getAt(0, nullptr)->clone(true, false));
        ASSERT_TRUE(CDatabaseServiceManager::DoorCustomService()->saveStandard(*door));
        std::unique_ptr<IDrawer> drawer(first->CDrawerMixinCollection::getAt(0, nullptr)->clone(true, false));
        ASSERT_TRUE(CDatabaseServiceManager::DrawerCustomService()->saveStandard(*drawer));
        std::unique_ptr<IHardware> handle(first->CHardwareMixinCollection::getAt(0, nullptr)->clone(true, false));
        ASSERT_TRUE(CDatabaseServiceManager::HardwareCustomService()->saveStandard(*handle));
        // A board small enough for the handle, as thick as its material.
        std::unique_ptr<CBoard> shelf(kitchen::makeBoard("Standard shelf", 40.0, 18.0, 40.0));
        shelf->setMaterialId(materialId);
        ASSERT_TRUE(CDatabaseServiceManager::BoardCustomService()->saveStandard(*shelf));
    }

    // The stored kitchen opened through the window, as the project manager's Load does.
    void openKitchen()
    {
        window->openProject(projectId);
        ASSERT_NE(project(), nullptr);
        settle();
    }

    // Makes the element current and moves to the level as the level selector would.
    void goTo(const IEntity& element, EditingLevel level)
    {
        ASSERT_TRUE(programtest::goTo(element, level));
        settle();
    }

    // A board's edge (or surface) made current at its details level.
    void goToBoardDetails(CBoard& board, bool edge)
    {
        ASSERT_TRUE(programtest::goToBoardDetails(board, edge));
        settle();
    }

    void settle() { QTest::qWait(50); }

    // Opens the menus as a user pointing at them would (their enable rules run), then runs the
    // entry with the closer watching; returns what was shown.
    std::vector<Shown> run(const QString& shotName, QAction* action,
                           const std::function<bool(QWidget*)>& handler = {})
    {
        emit window->ui.miView->aboutToShow();
        emit window->ui.miInsert->aboutToShow();
        EXPECT_TRUE(action->isEnabled()) << shotName.toStdString();
        WindowCloser closer(window.get(), shotName);
        closer.handler = handler;
        action->trigger();
        EXPECT_TRUE(closer.waitUntilQuiet()) << shotName.toStdString();
        return closer.shown;
    }

    // Runs each entry and checks its windows and that the project is as before; returns the windows
    // each entry showed.
    std::map<std::string, std::vector<Shown>> checkEntries(const std::vector<MenuEntry>& entries)
    {
        std::map<std::string, std::vector<Shown>> all;
        for (const MenuEntry& entry : entries)
        {
            const std::string before = describeProject(*model());
            const int applied = controller->getAppliedCount();
            const bool modified = controller->isModified();
            const EditingLevel level = model()->getLevel();
            const std::vector<Shown> shown = run(QString::fromLatin1(entry.name), entry.action(*window));
            QStringList titles;
            for (const Shown& window : shown)
            {
                titles << window.title;
                EXPECT_EQ(window.closedBy, QString::fromLatin1(entry.closedBy))
                    << entry.name << ": " << window.title.toStdString() << " (" << window.className.toStdString()
                    << ")";
            }
            EXPECT_EQ(titles, entry.titles) << entry.name;
            EXPECT_EQ(describeProject(*model()), before) << entry.name;
            EXPECT_EQ(controller->getAppliedCount(), applied) << entry.name;
            EXPECT_EQ(controller->isModified(), modified) << entry.name;
            EXPECT_EQ(model()->getLevel(), level) << entry.name;
            all[entry.name] = shown;
        }
        return all;
    }

    // Accepts a board's orientation dialog (material, sizes) or a standard-item dialog (its first row).
    bool accept(QWidget* window)
    {
        if (auto* dialog = qobject_cast<COrientationMaterialDialog*>(window))
        {
            dialog->setMaterial(materialId);
            // Small enough for the smallest container, the kitchen's handle.
            const double sizes[3] = {18.0, 40.0, 40.0};
            dialog->setDimensions(sizes);
            return clickButton(*dialog, QStringLiteral("Ok"));
        }
        if (auto* dialog = qobject_cast<CSelectStandardDialog*>(window))
        {
            if (dialog->table()->rowCount() == 0)
                return false;
            dialog->table()->selectRow(0);
            return clickButton(*dialog, QStringLiteral("OK"));
        }
        return false;
    }

    static bool clickButton(QWidget& window, const QString& text)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == text && button->isVisible() && button->isEnabled())
            {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        return false;
    }

    // Selects the element's row in the General Spreadsheet, as a pick in a 3D view would.
    void selectInGeneralSpreadsheet(const IEntity& element)
    {
        SpreadsheetForm* sheet = window->generalSpreadsheet();
        sheet->updateForCurrentItem();
        auto* view = qobject_cast<QAbstractItemView*>(sheet->viewWidget());
        ASSERT_NE(view, nullptr);
        ItemIdentifier identifier;
        element.makeIdentifier(&identifier);
        SHItem* row = sheet->model()->findRow(identifier);
        ASSERT_NE(row, nullptr);
        view->selectionModel()->clearSelection();
        view->selectionModel()->select(row->index(), QItemSelectionModel::Select);
    }

    static QAction* findEntry(const QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
        {
            if (action->text() == text)
                return action;
            if (action->menu())
                if (QAction* inner = findEntry(*action->menu(), text))
                    return inner;
        }
        return nullptr;
    }

    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int i = 0) const { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    CBoard* board(int i = 0) const { return assembly()->CBoardMixinCollection::getAt(i, nullptr); }

    // The engine with OpenGL views lives as long as one window.
    viewstest::ViewsEngine engine{false};
    CEntityFactory factory;
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    int projectId = 0;
    int materialId = 0;
};

#define ENTRY(member) [](CMainWindow& w) { return w.ui.member; }

TEST_F(MenuDialogs, EntriesWithoutAProject)
{
    checkEntries({
        {"file-new-open", ENTRY(actionNew_Open_Project), {"Project Set-Up Wizard"}},
        {"file-import-export", ENTRY(actionImport_Export_Project), {"Project Set-Up Wizard"}},
        {"file-restore-backup", ENTRY(actionRestore_Database_Backup), {"Restore Backup", "Project Set-Up Wizard"}},
        {"setup-app-configuration", ENTRY(actionApplication_Database_Configuration),
         {"Application Set-Up Wizard"}},
        {"setup-autoupdates", ENTRY(actionAuto_updates_Options), {"Autoupdates Properties"}},
        {"setup-materials", ENTRY(actionMaterial_Database), {"Material Database"}},
        {"help-about", ENTRY(miHelpAbout), {"About"}},
        {"help-manual", ENTRY(miHelpManual), {"Welcome to Tarnwick 3D Pro"}},
    });
    QList<QUrl>& opened = programtest::ProgramEnvironment::urls()->opened;
    opened.clear();
    checkEntries({
        {"help-contact", ENTRY(miHelpContact), {}},
        {"help-tutorials", ENTRY(miHelpTutorials), {}},
    });
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].query(), "subject=Tarnwick");
    EXPECT_TRUE(opened[1].scheme().startsWith("http"));
}

// Without a browser Help > Tutorials did nothing the user could see (only the log said so).
TEST_F(MenuDialogs, TutorialsWithoutABrowserSaySo)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray()); // no xdg-open or any other browser launcher
    std::vector<platform::MessageRequest> shown;
    {
        platform::ScopedMessagePresenter presenter(
            [&shown](const platform::MessageRequest& request)
            {
                shown.push_back(request);
                return platform::Ok;
            });
        window->ui.miHelpTutorials->trigger();
    }
    qputenv("PATH", path);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), programtest::ProgramEnvironment::urls(), "open");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(shown[0].title, "Tutorials");
    EXPECT_TRUE(shown[0].text.contains(getSupportUrl())) << shown[0].text.toStdString();
}

TEST_F(MenuDialogs, FileAndSetupEntriesWithAProject)
{
    openKitchen();
    checkEntries({
        {"file-save-as", ENTRY(actionSave_Project_As), {"Save As"}},
        {"file-save", ENTRY(miFileSaveProject), {"Tarnwick 3D"}},
        {"file-edit-project", ENTRY(actionEdit_Project), {"Project Information"}},
        {"file-close-project", ENTRY(actionClose_project), {"Project closing confirmation"}},
        {"setup-customer-info", ENTRY(miSetupCustomerInfo), {"Project Set-Up Wizard"}},
    });
    EXPECT_NE(project(), nullptr);
}

// With unsaved changes the File entries ask first; Escape there keeps the project open and as it was.
// New/Open Project offers Cancel in its save question, so Escape there opens no manager.
TEST_F(MenuDialogs, FileEntriesOfAModifiedProjectAskFirst)
{
    openKitchen();
    window->AddAssembly();
    ASSERT_TRUE(controller->isModified());
    checkEntries({
        {"modified-exit", ENTRY(miFileExit), {"Project closing confirmation"}},
        {"modified-close-project", ENTRY(actionClose_project), {"Project closing confirmation"}},
        {"modified-new-open", ENTRY(actionNew_Open_Project), {"Project closing confirmation"}},
        {"modified-edit-project", ENTRY(actionEdit_Project), {"Confirmation needed"}},
    });
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(project(), nullptr);
}

TEST_F(MenuDialogs, ToolsAndReportsEntries)
{
    openKitchen();
    auto shown = checkEntries({
        {"tools-cutting-layout", ENTRY(actionCutting_layout), {"Cutting Layouts"}},
        {"tools-standard-assemblies", ENTRY(actionView_Databases_Standards_Assemblies), {"Standard Assemblies"}},
        {"tools-standard-boards", ENTRY(actionView_Databases_Standards_Boards), {"Standard Boards"}},
        {"tools-standard-doors", ENTRY(actionView_Databases_Standards_Doors), {"Standard Doors"}},
        {"tools-standard-drawers", ENTRY(actionView_Databases_Standards_Drawers), {"Standard Drawers"}},
        {"tools-standard-hardware", ENTRY(actionView_Databases_Standards_Hardwares), {"Standard Hardware"}},
        {"tools-photo-render", ENTRY(actionPhoto_Render), {"Photo rendering"}},
        {"tools-export-pdf", ENTRY(actionExport_PDF), {"Export To PDF"}},
        {"reports-parts-list", ENTRY(actionPartsListReport), {"Parts List Report"}},
        {"reports-purchase-list", ENTRY(actionPurchaseListReport), {"Purchase List Report"}},
        {"reports-optimized-layouts", ENTRY(actionOptimizedLayoutsReport), {"Optimized Layouts Report"}},
        {"reports-2d-images", ENTRY(actionImagesReport), {"2D Images Report"}},
        {"reports-shop-drawings", ENTRY(actionDimensionDrawingsReport), {""}},
        {"reports-customize", ENTRY(actionCustomizeReport), {"Customize Template"}},
    });
    // The kitchen has no shop drawing: a box without a title says so instead of the report.
    ASSERT_EQ(shown["reports-shop-drawings"].size(), 1u);
    EXPECT_EQ(shown["reports-shop-drawings"][0].text, "No Shop Drawing created yet.");
}

TEST_F(MenuDialogs, InsertEntriesOpenTheirDialogs)
{
    openKitchen();
    checkEntries({{"insert-standard-assembly", ENTRY(miInsertStandardAssembly), {"Standard Assemblies"}}});
    goTo(*assembly(), EditingLevel::Assembly);
    checkEntries({
        {"insert-new-board", ENTRY(miInsertBoard), {"Set-up Orientation, Material and Dimensions of Board"}},
        {"insert-standard-board", ENTRY(miInsertStandardBoard), {"Standard Boards"}},
        {"insert-standard-door", ENTRY(miInsertStandardDoor), {"Standard Doors"}},
        {"insert-standard-drawer", ENTRY(miInsertStandardDrawer), {"Standard Drawers"}},
        {"insert-standard-hardware", ENTRY(miInsertStandardHardware), {"Standard Hardware"}},
    });
    // The second board has no attributes; its first edge and then its first surface are current.
    goToBoardDetails(*board(1), true);
    checkEntries({
        {"attribute-joinery", ENTRY(actionJoinery), {"Joinery Edging"}},
        {"attribute-contouring", ENTRY(actionContouring), {"Contour Edging"}},
        {"attribute-add-holes", ENTRY(miViewAddHole), {"Hole"}},
        {"attribute-add-nonround-holes", ENTRY(miViewAddNonRoundedHole), {"Hole"}},
        // The hole spreadsheet ignores Escape; it closes from its title bar.
        {"attribute-holes-spreadsheet", ENTRY(miViewHolesSpreadsheet), {"Holes"}, "close button"},
    });
    goToBoardDetails(*board(1), false);
    checkEntries({{"attribute-surfacing", ENTRY(actionSurfacing), {"Surface"}}});
    // The first board carries holes: slanting is refused with a box.
    goToBoardDetails(*board(0), true);
    checkEntries({{"attribute-slanting-refused", ENTRY(miViewSlanting), {"Warning"}}});
}

// The entries of the 3D views' context menu that open a window.
TEST_F(MenuDialogs, ContextMenuEntriesOpenTheirDialogs)
{
    openKitchen();
    OgreView* perspective = window->centralFrame()->getOrgeForm()->getViewLayout()->findViewByType(
        View::Perspective, false, false);
    ASSERT_NE(perspective, nullptr);
    const auto contextEntry = [&](const QString& text)
    {
        auto* menu = new QMenu(window.get());
        emit perspective->viewContextMenuCall(perspective, menu);
        QAction* found = findEntry(*menu, text);
        EXPECT_NE(found, nullptr) << text.toStdString();
        return [found](CMainWindow&) { return found; };
    };
    selectInGeneralSpreadsheet(*assembly(0));
    checkEntries({{"context-merge-assembly", contextEntry("Merge this assembly with another"),
                   {"Pick second assembly to merge"}}});
    goTo(*assembly(), EditingLevel::Assembly);
    checkEntries({{"context-insert-board", contextEntry("Insert Board"),
                   {"Set-up Orientation, Material and Dimensions of Board"}}});
}

// A board hidden from the context menu is listed before a photo rendering or a PDF export; Escape in
// that list stops the launch.
TEST_F(MenuDialogs, HiddenBoardsAreListedBeforePhotoRenderingAndPdfExport)
{
    openKitchen();
    goTo(*board(0), EditingLevel::Assembly);
    selectInGeneralSpreadsheet(*board(0));
    OgreView* perspective = window->centralFrame()->getOrgeForm()->getViewLayout()->findViewByType(
        View::Perspective, false, false);
    ASSERT_NE(perspective, nullptr);
    QMenu menu;
    emit perspective->viewContextMenuCall(perspective, &menu);
    QAction* hide = findEntry(menu, QStringLiteral("Hide selected"));
    ASSERT_NE(hide, nullptr);
    hide->trigger();
    settle();
    ASSERT_TRUE(board(0)->isHiddenInScene());
    checkEntries({
        {"hidden-photo-render", ENTRY(actionPhoto_Render), {"Show Hidden Boards"}},
        {"hidden-export-pdf", ENTRY(actionExport_PDF), {"Show Hidden Boards"}},
    });
    EXPECT_TRUE(board(0)->isHiddenInScene());
}

// Each insert command of the Insert menu at a level where it applies: one item more, and undo takes
// it back. The board and standard-item entries go through their dialogs, accepted as a user would.
// Make Standard stores the board as the perspective view renders it alone; the library of standard
// boards shows that picture when the item is picked.
TEST_F(MenuDialogs, MakeStandardStoresThePreviewPictureOfTheView)
{
    openKitchen();
    goTo(*board(), EditingLevel::Assembly);
    goTo(*board(), EditingLevel::BoardInAssembly);
    BoardForm* form = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* board = qobject_cast<BoardForm*>(widget))
            form = board;
    ASSERT_NE(form, nullptr);
    const panelhooks::TextPromptFunction previous = panelhooks::installTextPrompt(
        [](const QString&, const QString&, QString& text)
        {
            text = QStringLiteral("Previewed shelf");
            return true;
        });
    {
        WindowCloser closer(window.get(), QStringLiteral("make-standard-board"));
        form->makeStandard();
        EXPECT_TRUE(closer.waitUntilQuiet());
        ASSERT_EQ(closer.shown.size(), 1u);
        EXPECT_TRUE(
            closer.shown[0].text.startsWith(QStringLiteral("This Board is successfully saved as Standard")))
            << closer.shown[0].text.toStdString();
    }
    panelhooks::installTextPrompt(previous);

    goTo(*assembly(), EditingLevel::Assembly);
    bool previewShown = false;
    run(QStringLiteral("standard-boards-with-preview"), window->ui.miInsertStandardBoard,
        [&previewShown](QWidget* shown)
        {
            auto* dialog = qobject_cast<CSelectStandardDialog*>(shown);
            if (!dialog)
                return false;
            for (int row = 0; row < dialog->table()->rowCount(); ++row)
                if (dialog->table()->item(row, 0)->text() == QStringLiteral("Previewed shelf"))
                    dialog->table()->selectRow(row);
            QTest::qWait(100);
            const QPixmap picture = dialog->preview()->pixmap();
            previewShown = !picture.isNull();
            dialog->grab().save(QStringLiteral(TW_SCREENSHOT_DIR "/standard-boards-previewed-shelf.png"));
            return false;
        });
    EXPECT_TRUE(previewShown);
}

TEST_F(MenuDialogs, InsertCommandsAddTheirItemAndUndoTakesItBack)
{
    openKitchen();
    CAssembly* cabinet = assembly();
    CDoor* door = cabinet->CDoorMixinCollection::getAt(0, nullptr);
    CDrawer* drawer = cabinet->CDrawerMixinCollection::getAt(0, nullptr);
    CHardware* handle = cabinet->CHardwareMixinCollection::getAt(0, nullptr);
    const auto count = [](auto* container, auto collection)
    { return [container, collection] { return (container->*collection)(); }; };
    using P = CProject;
    using A = CAssembly;
    const struct
    {
        const char* name;
        const IEntity* element;
        EditingLevel level;
        QAction* Ui::MainWindowClass::*action;
        std::function<int()> items;
    } cases[] = {
        {"new-assembly", project(), EditingLevel::Project, &Ui::MainWindowClass::miInsertAssembly,
         count(project(), &P::CAssemblyMixinCollection::getCount)},
        {"standard-assembly", project(), EditingLevel::Project, &Ui::MainWindowClass::miInsertStandardAssembly,
         count(project(), &P::CAssemblyMixinCollection::getCount)},
        {"new-board", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertBoard,
         count(cabinet, &A::CBoardMixinCollection::getCount)},
        {"new-door", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertDoor,
         count(cabinet, &A::CDoorMixinCollection::getCount)},
        {"new-drawer", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertDrawer,
         count(cabinet, &A::CDrawerMixinCollection::getCount)},
        {"new-hardware", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertHardware,
         count(cabinet, &A::CHardwareMixinCollection::getCount)},
        {"standard-board", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertStandardBoard,
         count(cabinet, &A::CBoardMixinCollection::getCount)},
        {"standard-door", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertStandardDoor,
         count(cabinet, &A::CDoorMixinCollection::getCount)},
        {"standard-drawer", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertStandardDrawer,
         count(cabinet, &A::CDrawerMixinCollection::getCount)},
        {"standard-hardware", cabinet, EditingLevel::Assembly, &Ui::MainWindowClass::miInsertStandardHardware,
         count(cabinet, &A::CHardwareMixinCollection::getCount)},
        {"door-board", door, EditingLevel::Door, &Ui::MainWindowClass::miInsertBoard,
         count(door, &CDoor::CBoardMixinCollection::getCount)},
        {"door-hardware", door, EditingLevel::Door, &Ui::MainWindowClass::miInsertHardware,
         count(door, &CDoor::CHardwareMixinCollection::getCount)},
        {"drawer-board", drawer, EditingLevel::Drawer, &Ui::MainWindowClass::miInsertBoard,
         count(drawer, &CDrawer::CBoardMixinCollection::getCount)},
        {"drawer-standard-hardware", drawer, EditingLevel::Drawer, &Ui::MainWindowClass::miInsertStandardHardware,
         count(drawer, &CDrawer::CHardwareMixinCollection::getCount)},
        {"hardware-board", handle, EditingLevel::HardwareInAssembly, &Ui::MainWindowClass::miInsertBoard,
         count(handle, &CHardware::CBoardMixinCollection::getCount)},
        {"hardware-standard-board", handle, EditingLevel::HardwareInAssembly,
         &Ui::MainWindowClass::miInsertStandardBoard, count(handle, &CHardware::CBoardMixinCollection::getCount)},
    };
    for (const auto& c : cases)
    {
        goTo(*c.element, c.level);
        const int before = c.items();
        const std::string project = describeProject(*model());
        // Only the first window is accepted; any further one (a refusal, the dialog asked again) is closed.
        bool first = true;
        const std::vector<Shown> shown = run(QStringLiteral("insert-") + QString::fromLatin1(c.name),
                                             window->ui.*c.action,
                                             [this, &first](QWidget* w) { return std::exchange(first, false) && accept(w); });
        for (const Shown& window : shown)
            EXPECT_EQ(window.closedBy, "handler")
                << c.name << ": " << window.title.toStdString() << " " << window.text.toStdString();
        EXPECT_EQ(c.items(), before + 1) << c.name;
        if (c.items() != before + 1)
            continue;
        EXPECT_TRUE(controller->isModified()) << c.name;
        ASSERT_TRUE(window->ui.actionUndo->isEnabled()) << c.name;
        window->ui.actionUndo->trigger();
        settle();
        EXPECT_EQ(c.items(), before) << c.name;
        EXPECT_EQ(describeProject(*model()), project) << c.name;
    }
}
// The user's steps: Insert > Standard > Hardware on a door (and on a drawer) with the library's 5 inch bar
// pull, which the library holds at depth 0. The pull stands on the front face, its back against the face,
// and never reaches behind it into the cabinet.
TEST_F(MenuDialogs, AStandardPullGoesOntoTheFrontFaceOfTheDoorOrDrawer)
{
    openKitchen();
    CAssembly* cabinet = assembly();
    CDoor* door = cabinet->CDoorMixinCollection::getAt(0, nullptr);
    CDrawer* drawer = cabinet->CDrawerMixinCollection::getAt(0, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(drawer, nullptr);
    auto keysOf = [](const auto& collection)
    {
        std::set<int> keys;
        for (const auto& entry : collection.items())
            keys.insert(entry.first);
        return keys;
    };
    const struct
    {
        const char* name;
        const IEntity* container;
        EditingLevel level;
        std::function<const EntityCollection<IHardware>&()> hardware;
        double front;
    } cases[] = {
        {"door", door, EditingLevel::Door, [door]() -> const EntityCollection<IHardware>& { return door->CHardwareMixinCollection::getCollection(); },
         containercontents::frontFaceDepth(*door)},
        {"drawer", drawer, EditingLevel::Drawer, [drawer]() -> const EntityCollection<IHardware>& { return drawer->CHardwareMixinCollection::getCollection(); },
         containercontents::frontFaceDepth(*drawer)},
    };
    for (const auto& c : cases)
    {
        goTo(*c.container, c.level);
        const std::set<int> before = keysOf(c.hardware());
        bool first = true;
        QString chosen;
        const std::vector<Shown> shown = run(
            QStringLiteral("insert-standard-pull-") + QString::fromLatin1(c.name), window->ui.miInsertStandardHardware,
            [&](QWidget* w)
            {
                auto* dialog = qobject_cast<CSelectStandardDialog*>(w);
                if (!std::exchange(first, false) || !dialog)
                    return false;
                for (int row = 0; row < dialog->table()->rowCount() && chosen.isEmpty(); ++row)
                    for (int column = 0; column < dialog->table()->columnCount(); ++column)
                        if (const QTableWidgetItem* cell = dialog->table()->item(row, column))
                            if (cell->text() == QStringLiteral("Bar pull 5\""))
                            {
                                chosen = cell->text();
                                dialog->table()->selectRow(row);
                            }
                return !chosen.isEmpty() && clickButton(*dialog, QStringLiteral("OK"));
            });
        ASSERT_FALSE(chosen.isEmpty()) << c.name << ": the library's bar pull";
        for (const Shown& window : shown)
            EXPECT_EQ(window.closedBy, "handler") << c.name << ": " << window.title.toStdString() << " "
                                                  << window.text.toStdString();
        const IHardware* pull = nullptr;
        for (const auto& entry : c.hardware().items())
            if (!before.count(entry.first))
                pull = entry.second;
        ASSERT_NE(pull, nullptr) << c.name;
        const double front = pull->getLocation()[2], back = front + pull->getDimensions()[2];
        EXPECT_NEAR(back, c.front, 1e-9) << c.name << " " << chosen.toStdString() << ": front " << front;
        EXPECT_LT(front, c.front) << c.name << ": it stands out of the face";
        window->ui.actionUndo->trigger();
        settle();
        EXPECT_EQ(keysOf(c.hardware()), before) << c.name;
    }
}

} // namespace

