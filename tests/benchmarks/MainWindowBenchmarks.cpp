// The main window's two start-up figures, under Xvfb. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_mainwindow_benchmarks
// coldStartToResponsiveWindow: the real TW_V21 in an empty HOME with the default database, from the
//   process start until its window runs its event loop (the first start-up dialog is up over it).
// openKitchenToFirstFrame: the kitchen fixture stored in a database, loaded through the controller into
//   the main window as the project manager does, until every shown 3D view has drawn the kitchen; the
//   counter first_view_ms is the time until the first view has drawn it.
#include "KitchenScene.h"
#include "TestDatabase.h"
#include "ViewsTestSupport.h"
#include "common/TestSupport.h"

#include "commands/CController.h"
#include "mainframe/CMainWindow.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "program/EngineHooks.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/views/ViewPanel.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include <OGRE/OgreRenderWindow.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
TestDatabase* g_database = nullptr;
CMainWindow* g_window = nullptr;
int g_kitchenId = 0;

bool titledWindowShown(const QString& title)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree"});
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput()).contains("\"" + title + "\"");
}

void coldStartToResponsiveWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        QTemporaryDir home;
        QDir(home.path()).mkpath("tmp");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("TMPDIR", home.filePath("tmp"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.remove(name);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        state.ResumeTiming();
        program.start(testsupport::programFolder() + "/TW_V21", {});
        QDeadlineTimer deadline(30000);
        while (!titledWindowShown("Application Set-Up Wizard") && !deadline.hasExpired())
            QThread::msleep(5);
        state.PauseTiming();
        if (deadline.hasExpired())
            state.SkipWithError("no window within 30 s");
        program.kill();
        program.waitForFinished(10000);
        state.ResumeTiming();
    }
}

std::vector<OgreView*> shownViews()
{
    std::vector<OgreView*> views;
    OgreViewLayout* layout = g_window->centralFrame()->getOrgeForm()->getViewLayout();
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = layout->getView(number); view && view->isVisible())
            views.push_back(view);
    return views;
}

void openKitchenToFirstFrame(benchmark::State& state)
{
    IController* controller = getController();
    qint64 loadMs = 0;
    qint64 frameMs = 0;
    qint64 firstMs = 0;
    long framesInLoad = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        controller->newModel();
        g_window->SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
        QApplication::processEvents();
        std::vector<std::pair<OgreView*, long>> frames;
        for (OgreView* view : shownViews())
            frames.push_back({view, view->getFrameCount()});
        state.ResumeTiming();
        QElapsedTimer phases;
        phases.start();
        QElapsedTimer phasesStart;
        phasesStart.start();
        g_window->openProject(g_kitchenId);
        if (!controller->getModel()->getProject())
            state.SkipWithError("the kitchen did not load");
        loadMs += phases.restart();
        // Frames drawn inside the load show the emptied scene; the views draw the kitchen once the
        // event loop runs again.
        for (auto& [view, before] : frames)
        {
            framesInLoad += view->getFrameCount() - before;
            before = view->getFrameCount();
        }
        QDeadlineTimer deadline(30000);
        // The first view that shows the kitchen, its pixels done: the project's first frame on screen.
        bool firstSeen = false;
        const auto markFirst = [&]
        {
            for (const auto& [view, before] : frames)
                if (!firstSeen && view->getFrameCount() > before)
                {
                    if (Ogre::RenderWindow* window = view->getRenderWindow())
                    {
                        unsigned char pixel[4];
                        Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
                        window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), box);
                    }
                    firstSeen = true;
                    firstMs += phasesStart.elapsed();
                }
        };
        const auto allDrawn = [&]
        {
            for (const auto& [view, before] : frames)
                if (view->getFrameCount() <= before)
                    return false;
            return true;
        };
        while (!allDrawn() && !deadline.hasExpired())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            markFirst();
        }
        if (!allDrawn())
            state.SkipWithError("no frame of the kitchen within 30 s");
        // The rasterizer runs behind the frame calls: a pixel read waits until the frames are done.
        for (const auto& entry : frames)
            if (Ogre::RenderWindow* window = entry.first->getRenderWindow())
            {
                unsigned char pixel[4];
                Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
                window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), box);
            }
        frameMs += phases.elapsed();
    }
    state.counters["views"] = double(shownViews().size());
    // Where the time goes: the load with everything that follows its announcements (and the frames
    // drawn meanwhile), and the wait for the first frames.
    state.counters["load_ms"] = benchmark::Counter(double(loadMs), benchmark::Counter::kAvgIterations);
    state.counters["frames_in_load"] =
        benchmark::Counter(double(framesInLoad), benchmark::Counter::kAvgIterations);
    state.counters["frame_ms"] = benchmark::Counter(double(frameMs), benchmark::Counter::kAvgIterations);
    state.counters["first_view_ms"] =
        benchmark::Counter(double(firstMs), benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(coldStartToResponsiveWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(openKitchenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    {
        viewstest::ViewsEngine engine;
        installEngineHooks();
        installSceneHooks();
        installViewOverlays();
        OrgeForm::install();
        spreadsheets::installSpreadsheetHooks();
        TestDatabase database;
        g_database = &database;
        auto* controller = static_cast<CController*>(getController());
        controller->setModelFactory([] { return new CModel(g_database); });
        controller->newModel();
        controller->getModel()->setProject(scenetest::makeKitchenModel().release());
        if (!controller->saveModel())
            return 1;
        g_kitchenId = controller->getModel()->getProject()->getDatabaseId();
        controller->newModel();
        {
            CMainWindow window;
            g_window = &window;
            window.setGeometry(0, 0, 1600, 1000);
            window.show();
            QApplication::processEvents();
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            controller->newModel();
        }
        controller->setModelFactory(nullptr);
    }
    return 0;
}
