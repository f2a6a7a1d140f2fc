// The design panel on the kitchen fixture: loading it into the panel (scene built and first frame
// drawn) and edit-to-frame, from executing a board update command to the rendered frame, each with the
// batches and triangles of every shown view's last frame. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_designpanel_benchmarks
// With TW_DESIGNPANEL_SHOTS set to a folder, the views' first frames of the kitchen are saved there
// (view1.png ...) for comparing pictures between builds.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"
#include "common/TestSupport.h"

#include "commands/CUpdateBoardCommand.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <OGRE/OgreRenderWindow.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<OrgeForm> g_form;

// The frame counts of the views shown now.
std::vector<std::pair<OgreView*, long>> shownFrameCounts()
{
    std::vector<std::pair<OgreView*, long>> counts;
    OgreViewLayout* layout = g_form->getViewLayout();
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = layout->getView(number); view && view->isVisible())
            counts.push_back({view, view->getFrameCount()});
    return counts;
}

// Runs the event loop until every view of counts has drawn a frame after them; the frames drawn.
long waitForFrames(const std::vector<std::pair<OgreView*, long>>& counts)
{
    const auto drawn = [&]
    {
        long frames = 0;
        for (const auto& [view, before] : counts)
        {
            if (view->getFrameCount() <= before)
                return -1L;
            frames += view->getFrameCount() - before;
        }
        return frames;
    };
    QDeadlineTimer deadline(30000);
    long frames = drawn();
    while (frames < 0 && !deadline.hasExpired())
    {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        frames = drawn();
    }
    // The rasterizer runs behind the views' frame calls: a pixel read waits until the frame is done.
    for (const auto& entry : counts)
        if (Ogre::RenderWindow* window = entry.first->getRenderWindow())
        {
            unsigned char pixel[4];
            Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
            window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), box);
        }
    return frames;
}

// The batches and triangles of each shown view's last frame (Ogre's render-target statistics), as
// counters v<number>_batches and v<number>_triangles.
void countViewStatistics(benchmark::State& state)
{
    OgreViewLayout* layout = g_form->getViewLayout();
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
    {
        OgreView* view = layout->getView(number);
        Ogre::RenderWindow* window = view && view->isVisible() ? view->getRenderWindow() : nullptr;
        if (!window)
            continue;
        const Ogre::RenderTarget::FrameStats& stats = window->getStatistics();
        const std::string prefix = "v" + std::to_string(number);
        state.counters[prefix + "_batches"] = double(stats.batchCount);
        state.counters[prefix + "_triangles"] = double(stats.triangleCount);
    }
}

void saveViewPictures()
{
    const QString folder = qEnvironmentVariable("TW_DESIGNPANEL_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    OgreViewLayout* layout = g_form->getViewLayout();
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = layout->getView(number); view && view->isVisible() && view->getRenderWindow())
        {
            // Drawn again just before it is read: the views share a context, and a window's back
            // buffer is only defined right after its own frame.
            view->getRenderWindow()->update(true);
            view->getRenderWindow()->writeContentsToFile(
                QDir(folder).filePath(QString("view%1.png").arg(number)).toStdString());
        }
}

CProject* loadKitchen()
{
    IController* controller = getController();
    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    CProject* project = scenetest::makeKitchenModel().release();
    controller->getModel()->setProject(project);
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    return project;
}

// Up to the first frame of every shown view.
void loadKitchenIntoPanel(benchmark::State& state)
{
    long frames = 0;
    qint64 buildMs = 0;
    qint64 frameMs = 0;
    long framesInLoad = 0;
    for (auto _ : state)
    {
        const auto before = shownFrameCounts();
        QElapsedTimer phases;
        phases.start();
        loadKitchen();
        buildMs += phases.restart();
        // Frames drawn inside the load show the emptied scene; the kitchen's first frame comes after.
        const auto after = shownFrameCounts();
        for (size_t i = 0; i < after.size(); ++i)
            framesInLoad += after[i].second - before[i].second;
        frames += waitForFrames(after);
        frameMs += phases.elapsed();
    }
    countViewStatistics(state);
    saveViewPictures();
    state.counters["frames_in_load"] =
        benchmark::Counter(double(framesInLoad), benchmark::Counter::kAvgIterations);
    state.counters["boards"] = double(scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    // The scene built from the announcements, and the first frames after it.
    state.counters["build_ms"] = benchmark::Counter(double(buildMs), benchmark::Counter::kAvgIterations);
    state.counters["frame_ms"] = benchmark::Counter(double(frameMs), benchmark::Counter::kAvgIterations);
}

void boardUpdateToFrame(benchmark::State& state)
{
    CProject* project = loadKitchen();
    CBoard* shelf =
        project->CAssemblyMixinCollection::getAt(7, nullptr)->CBoardMixinCollection::getAt(5, nullptr);
    ItemIdentifier id;
    shelf->makeIdentifier(&id);
    bool wide = false;
    // Argument 0: the panel's own work with the views hidden (no frame); 1: up to the rendered frame.
    g_form->setVisible(state.range(0) == 1);
    QApplication::processEvents();
    long frames = 0;
    for (auto _ : state)
    {
        const auto counts = shownFrameCounts();
        auto* command = new CUpdateBoardCommand(*shelf, id.path[0], id.path[1]);
        command->setItemKind(ItemKind::BoardInAssembly);
        command->values().location[0] = wide ? 30.0 : 20.0;
        wide = !wide;
        // The panel follows inside the notification; the views draw when the event loop runs again.
        if (!getController()->executeCommand(command, nullptr))
            state.SkipWithError("the update command was refused");
        if (!counts.empty())
            frames += waitForFrames(counts);
    }
    if (state.range(0) == 1)
        countViewStatistics(state);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(loadKitchenIntoPanel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(boardUpdateToFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Arg(0)->Arg(1);

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    {
        viewstest::ViewsEngine engine;
        installSceneHooks();
        g_form = std::make_unique<OrgeForm>(nullptr);
        g_form->resize(1200, 800);
        g_form->show();
        QApplication::processEvents();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        getController()->newModel();
        g_form.reset();
    }
    return 0;
}
