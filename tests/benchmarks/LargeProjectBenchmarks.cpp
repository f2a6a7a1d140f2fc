// Large projects in the main window at 1600 x 1000, under Xvfb. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_largeproject_benchmarks
// Kitchens of 60, 240 and 960 cabinets (20 boards each) are stored in a test database first;
// TW_BENCHMARK_ITERATIONS=n runs every case n times; TW_BENCHMARK_KEEP_DATABASE=file keeps a copy of the
// database with the stored projects (to open them in the program).
// openToFirstFrames/N: the stored kitchen opened as the user opens it: File > Open (the project manager)
//   in the program's set-up (every seam of the composition root installed), the kitchen's row chosen,
//   timed from "Load selected project" until every shown 3D view has drawn the kitchen.
// saveAs/N: Save Project As of the open kitchen under a new name, until the views show the copy.
// undoDeleteQuarter/N: undo of one step that deleted every fourth cabinet, until the views show them.
// holeClones/N: 40 clones of a hole (one Clone & Space step) on a side face of a 60-cabinet kitchen
//   that already holds N other holes, until the views show them; holeClones/0 is the empty face.
// holeTable/N: the hole table of that face's board filled and its rows checked, as Edit / Clone Holes
//   opens it, on the board holding N other holes.
#include "KitchenScene.h"
#include "TestDatabase.h"
#include "ViewsTestSupport.h"
#include "common/TestSupport.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "commands/CCloneHole.h"
#include "commands/CController.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/HoleCommands.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dialogs/projects/CConfigurationWizard.h"
#include "dialogs/projects/CCustomerInfoDialog.h"
#include "mainframe/CMainWindow.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEntityFactory.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "program/ProgramSeams.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/HSModel.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include <OGRE/OgreRenderWindow.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{
TestDatabase* g_database = nullptr;
CMainWindow* g_window = nullptr;
// Stored projects: kitchens by cabinets, hole faces by holes held.
std::map<int, int> g_kitchens;
std::map<int, int> g_holeFaces;
int g_copies = 0;

constexpr int ClonesPerStep = 40;
constexpr double GridStep = 12.0;

std::vector<std::pair<OgreView*, long>> shownFrameCounts()
{
    std::vector<std::pair<OgreView*, long>> counts;
    OgreViewLayout* layout = g_window->centralFrame()->getOrgeForm()->getViewLayout();
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = layout->getView(number); view && view->isVisible())
            counts.push_back({view, view->getFrameCount()});
    return counts;
}

// Runs the event loop until every view of counts has drawn a frame after them and the rasterizer is
// done with it; false when that took over a minute.
bool waitForFrames(const std::vector<std::pair<OgreView*, long>>& counts)
{
    const auto drawn = [&]
    {
        for (const auto& [view, before] : counts)
            if (view->getFrameCount() <= before)
                return false;
        return true;
    };
    QDeadlineTimer deadline(60000);
    while (!drawn() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    for (const auto& entry : counts)
        if (Ogre::RenderWindow* window = entry.first->getRenderWindow())
        {
            unsigned char pixel[4];
            Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
            window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), box);
        }
    return drawn();
}

// Runs the event loop until every shown view has drawn a frame of at least minTriangles triangles
// (a frame drawn before the scene is built does not show the design); false after a minute.
bool waitForDrawing(double minTriangles)
{
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired())
    {
        const auto counts = shownFrameCounts();
        bool drawn = true;
        for (const auto& entry : counts)
            if (Ogre::RenderWindow* window = entry.first->getRenderWindow())
                drawn = drawn && double(window->getStatistics().triangleCount) >= minTriangles;
        if (drawn)
            return true;
        if (!waitForFrames(counts))
            return false;
    }
    return false;
}

// Opens the stored project in the main window and waits for its frames.
bool openAndShow(int projectId)
{
    getController()->newModel();
    g_window->SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
    QApplication::processEvents();
    const auto counts = shownFrameCounts();
    g_window->openProject(projectId);
    return getController()->getModel()->getProject() && waitForFrames(counts);
}

// Opens the stored project through the project manager as the user does; the clock runs from the
// click on "Load selected project" until every shown view has drawn at least minTriangles triangles.
bool openThroughProjectManager(int projectId, double minTriangles, QElapsedTimer& clock)
{
    bool chosen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* manager =
                             dynamic_cast<CConfigurationWizard*>(QApplication::activeModalWidget());
                         if (!manager || chosen)
                             return;
                         chosen = true;
                         manager->page()->selectProjectById(projectId);
                         clock.start();
                         manager->button(QWizard::FinishButton)->click();
                     });
    poll.start(10);
    g_window->onOpenCreateProject();
    poll.stop();
    const CProject* project = getController()->getModel()->getProject();
    return chosen && project && project->getDatabaseId() == projectId && waitForDrawing(minTriangles);
}

void openToFirstFrames(benchmark::State& state)
{
    const int projectId = g_kitchens[int(state.range(0))];
    const double boards = double(state.range(0) * scenetest::KitchenBoardsPerAssembly);
    for (auto _ : state)
    {
        getController()->newModel();
        g_window->SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
        QApplication::processEvents();
        // Every view sees the whole kitchen: a drawing of it has at least a triangle a board.
        QElapsedTimer clock;
        if (!openThroughProjectManager(projectId, boards, clock))
            state.SkipWithError("the kitchen was not shown");
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
    }
    state.counters["boards"] = boards;
}

void saveAs(benchmark::State& state)
{
    if (!openAndShow(g_kitchens[int(state.range(0))]))
        state.SkipWithError("the kitchen was not shown");
    for (auto _ : state)
    {
        state.PauseTiming();
        const QString name = QStringLiteral("Kitchen copy %1").arg(++g_copies);
        CMainWindow::SaveAsPrompt previous = CMainWindow::setSaveAsPrompt(
            [name](QWidget*, QString& chosen, const QString&, const QString&)
            {
                chosen = name;
                return true;
            });
        const auto counts = shownFrameCounts();
        state.ResumeTiming();
        g_window->onSaveModelAs();
        const bool shown = waitForFrames(counts);
        state.PauseTiming();
        CMainWindow::setSaveAsPrompt(std::move(previous));
        CProject* project = getController()->getModel()->getProject();
        if (!shown || !project || project->getName() != name.toStdString() ||
            project->CAssemblyMixinCollection::getCount() != int(state.range(0)))
            state.SkipWithError("the copy was not open");
        state.ResumeTiming();
    }
}

// What the last frames of the shown views drew: triangles and batches (draw calls) over all views.
void countDrawn(benchmark::State& state)
{
    double triangles = 0.0;
    double batches = 0.0;
    for (const auto& entry : shownFrameCounts())
        if (Ogre::RenderWindow* window = entry.first->getRenderWindow())
        {
            triangles += double(window->getStatistics().triangleCount);
            batches += double(window->getStatistics().batchCount);
        }
    state.counters["triangles"] = triangles;
    state.counters["batches"] = batches;
}

void undoDeleteQuarter(benchmark::State& state)
{
    const int cabinets = int(state.range(0));
    if (!openAndShow(g_kitchens[cabinets]))
        state.SkipWithError("the kitchen was not shown");
    IController* controller = getController();
    for (auto _ : state)
    {
        state.PauseTiming();
        CProject* project = controller->getModel()->getProject();
        auto* step = new CNestedCommands;
        for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); a += 4)
        {
            ItemIdentifier id;
            if (project->CAssemblyMixinCollection::getAt(a, nullptr)->makeIdentifier(&id))
                step->addCommand(createDeleteObjectCommand(id));
        }
        auto counts = shownFrameCounts();
        if (!controller->executeCommand(step, nullptr) || !waitForFrames(counts) ||
            project->CAssemblyMixinCollection::getCount() != cabinets - cabinets / 4)
            state.SkipWithError("the cabinets were not deleted");
        counts = shownFrameCounts();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        controller->Undo();
        const qint64 undone = clock.elapsed();
        if (!waitForFrames(counts) || project->CAssemblyMixinCollection::getCount() != cabinets)
            state.SkipWithError("the cabinets did not come back");
        const qint64 shown = clock.elapsed();
        state.PauseTiming();
        // The undo with its announcements, then the frames of the views.
        state.counters["undo_ms"] = double(undone);
        state.counters["frames_ms"] = double(shown - undone);
        long frames = 0;
        for (const auto& [view, before] : counts)
            frames += view->getFrameCount() - before;
        state.counters["frames"] = double(frames);
        countDrawn(state);
        state.ResumeTiming();
    }
}

// The side face of the first cabinet's first board: its hinge hole, the clones' source.
CSurface* holeFace(CProject& project)
{
    CAssembly* assembly = project.CAssemblyMixinCollection::getAt(0, nullptr);
    CBoard* board = assembly ? assembly->CBoardMixinCollection::getAt(0, nullptr) : nullptr;
    return board ? board->CSurfaceMixinCollection::getAt(0, nullptr) : nullptr;
}

void holeClones(benchmark::State& state)
{
    if (!openAndShow(g_holeFaces[int(state.range(0))]))
        state.SkipWithError("the kitchen was not shown");
    IController* controller = getController();
    CSurface* face = holeFace(*controller->getModel()->getProject());
    CHole* source = nullptr;
    for (int i = 0; face && i < face->CHoleMixinCollection::getCount(); ++i)
        if (CHole* hole = face->CHoleMixinCollection::getAt(i, nullptr); hole->getName() == "hinge")
            source = hole;
    AttributeIdentifier sourceId;
    if (!source || !source->makeIdentifier(&sourceId))
    {
        state.SkipWithError("no source hole");
        return;
    }
    const int before = face->CHoleMixinCollection::getCount();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* step = new CNestedCommands;
        for (int k = 0; k < ClonesPerStep; ++k)
            step->addCommand(
                createCloneHoleCommand(sourceId, 20.0 + GridStep * k, 520.0, 0.0, std::string()));
        const auto counts = shownFrameCounts();
        state.ResumeTiming();
        std::list<std::string> refusals;
        if (!controller->executeCommand(step, &refusals) || !waitForFrames(counts))
            state.SkipWithError(refusals.empty() ? "the clones were refused" : refusals.front().c_str());
        state.PauseTiming();
        if (face->CHoleMixinCollection::getCount() != before + ClonesPerStep)
            state.SkipWithError("the clones are not on the face");
        const auto undone = shownFrameCounts();
        controller->Undo();
        waitForFrames(undone);
        state.ResumeTiming();
    }
    state.counters["holes"] = double(state.range(0));
}

void holeTable(benchmark::State& state)
{
    if (!openAndShow(g_holeFaces[int(state.range(0))]))
        state.SkipWithError("the kitchen was not shown");
    CSurface* face = holeFace(*getController()->getModel()->getProject());
    IEntity* board = face ? const_cast<IEntity*>(face->getParent()) : nullptr;
    const int expected = face ? face->CHoleMixinCollection::getCount() : 0;
    for (auto _ : state)
    {
        HSForm form(nullptr, eElementChangeSource::ecsHoleInSurface);
        form.fillFromBoard(board, true);
        if (form.holeModel()->rowCount() < expected)
            state.SkipWithError("the table misses holes");
    }
    state.counters["holes"] = double(state.range(0));
}

CHole* gridHole(int index)
{
    auto* hole = new CHole;
    hole->setName("grid " + std::to_string(index));
    hole->setRound(true);
    hole->setDiameter(5.0);
    hole->setDepth(8.0);
    const double position[3] = {20.0 + GridStep * (index % 32), 20.0 + GridStep * (index / 32), 0.0};
    hole->setPosition(position);
    return hole;
}

// The customer the stored projects belong to: the project manager lists a customer's projects.
int g_customerId = 0;

int store(CProject* project)
{
    project->setCustomerInfoId(g_customerId);
    IController* controller = getController();
    controller->newModel();
    controller->getModel()->setProject(project);
    if (!controller->saveModel())
        return 0;
    return controller->getModel()->getProject()->getDatabaseId();
}

bool storeProjects()
{
    if (!g_database->exec(QStringLiteral("INSERT INTO customer_info (customer_info_name, customer_info_city) "
                                         "VALUES ('Kitchen customer', 'Town')")))
        return false;
    QSqlQuery last = g_database->newQuery();
    if (!last.exec(QStringLiteral("SELECT MAX(customer_info_id) FROM customer_info")) || !last.next())
        return false;
    g_customerId = last.value(0).toInt();
    for (int cabinets : {60, 240, 960})
    {
        CProject* kitchen = scenetest::makeKitchenModel(cabinets).release();
        kitchen->setName("Kitchen of " + std::to_string(cabinets));
        if (!(g_kitchens[cabinets] = store(kitchen)))
            return false;
    }
    for (int holes : {0, 40, 200, 1000})
    {
        std::unique_ptr<CProject> kitchen = scenetest::makeKitchenModel();
        kitchen->setName("Holes " + std::to_string(holes));
        CSurface* face = holeFace(*kitchen);
        // The hinge hole moves clear of the grid and of the clones' row.
        CHole* hinge = face ? face->CHoleMixinCollection::getAt(0, nullptr) : nullptr;
        if (!hinge)
            return false;
        const double clear[3] = {450.0, 450.0, 0.0};
        hinge->setPosition(clear);
        for (int i = 0; i < holes; ++i)
            face->CHoleMixinCollection::add(gridHole(i), -1);
        if (!(g_holeFaces[holes] = store(kitchen.release())))
            return false;
    }
    getController()->newModel();
    return true;
}

// TW_BENCHMARK_ITERATIONS sets the iterations of every case (a slow build measured once).
void registerBenchmarks()
{
    const int iterations = qEnvironmentVariableIntValue("TW_BENCHMARK_ITERATIONS");
    const auto add = [&](const char* name, void (*run)(benchmark::State&), std::initializer_list<int> args,
                         int count, bool manualTime = false)
    {
        for (int arg : args)
        {
            benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, run)
                                                            ->Arg(arg)
                                                            ->Unit(benchmark::kMillisecond)
                                                            ->Iterations(iterations > 0 ? iterations : count);
            if (manualTime)
                benchmark->UseManualTime();
            else
                benchmark->UseRealTime();
        }
    };
    add("openToFirstFrames", openToFirstFrames, {60, 240, 960}, 2, true);
    add("saveAs", saveAs, {60, 240, 960}, 2);
    add("undoDeleteQuarter", undoDeleteQuarter, {60, 240, 960}, 2);
    add("holeClones", holeClones, {0, 40, 200, 1000}, 3);
    add("holeTable", holeTable, {0, 40, 200, 1000}, 1);
}
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    {
        viewstest::ViewsEngine engine;
        // The program's own set-up: boxes, the busy window, panels, views and the scene as it runs them.
        installProgramSeams();
        TestDatabase database;
        g_database = &database;
        auto* controller = static_cast<CController*>(getController());
        controller->setModelFactory([] { return new CModel(g_database); });
        if (!storeProjects())
            return 1;
        if (const QString kept = qEnvironmentVariable("TW_BENCHMARK_KEEP_DATABASE"); !kept.isEmpty())
            database.exec(QStringLiteral("VACUUM INTO ?"), {kept});
        // From here on the program's own database, as the user's program has it: the stored projects
        // copied into its file, read through its connection by the project manager and the model.
        const QString programFile = getDatabaseFilePath();
        QDir().mkpath(QFileInfo(programFile).absolutePath());
        if (!database.exec(QStringLiteral("VACUUM INTO ?"), {programFile}))
            return 1;
        CEntityFactory factory;
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        controller->setModelFactory(nullptr);
        {
            CMainWindow window;
            g_window = &window;
            window.setGeometry(0, 0, 1600, 1000);
            window.show();
            QApplication::processEvents();
            registerBenchmarks();
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            controller->newModel();
        }
        CDatabaseServiceManager::init(&database, nullptr);
    }
    return 0;
}
