// Frames per second of the central frame's views on a scene of 1,200 boxes (four views and one), and
// the CPU time of an idle four-view window over 10 s. Run by hand under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_view_benchmarks
#include "ViewsTestSupport.h"
#include "common/TestSupport.h"

#include "renderwindow/scene/Project.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace
{
constexpr int kBoxes = 1200;

// The window with the central frame and the 1,200-box scene in every view.
class BoxScene
{
  public:
    BoxScene()
    {
        m_window.resize(1280, 800);
        m_frame = new MainViewProject(&m_window);
        m_frame->resize(m_window.size());
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qWarning("The benchmark window was not exposed");
        m_scene = viewstest::makeCabinets(kBoxes);
        layout()->setRootObject(m_scene.get());
        QTest::qWait(100);
    }
    ~BoxScene()
    {
        delete m_frame;
        m_scene.reset();
    }
    OgreViewLayout* layout() const { return m_frame->getOrgeForm()->getViewLayout(); }
    MainViewProject* frame() const { return m_frame; }

  private:
    viewstest::ViewsEngine m_engine;
    QWidget m_window;
    MainViewProject* m_frame = nullptr;
    viewstest::ProjectTree m_scene;
};

// Made on first use, freed before the application object goes.
std::unique_ptr<BoxScene> g_scene;

BoxScene& scene()
{
    if (!g_scene)
        g_scene = std::make_unique<BoxScene>();
    return *g_scene;
}

// One frame of every arranged view while the perspective camera orbits a little.
void framesOf(benchmark::State& state, int comboIndex)
{
    BoxScene& s = scene();
    s.frame()->setNumViews(comboIndex);
    QTest::qWait(100);
    std::vector<OgreView*> shown;
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = s.layout()->getView(number); view && view->isActive())
            shown.push_back(view);
    OgreView* perspective = s.layout()->getPerspectiveView(true);
    for (auto _ : state)
    {
        perspective->getModelViewCamera()->rotate(0.01f, 0.0f, 0.0f);
        perspective->getModelViewCamera()->update();
        for (OgreView* view : shown)
            view->renderView();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["views"] = double(shown.size());
}

void fourViewFrames(benchmark::State& state)
{
    framesOf(state, 3);
}
void oneViewFrames(benchmark::State& state)
{
    framesOf(state, 0);
}

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The event loop runs 10 s with four views and nothing to draw.
void idleFourViews(benchmark::State& state)
{
    BoxScene& s = scene();
    s.frame()->setNumViews(3);
    QTest::qWait(500);
    for (auto _ : state)
    {
        const double cpuBefore = processSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(10000);
        const double cpu = processSeconds() - cpuBefore;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["cpu_percent_of_core"] = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
    }
}
} // namespace

BENCHMARK(fourViewFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(oneViewFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(idleFourViews)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
