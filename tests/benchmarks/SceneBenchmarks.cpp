// Building the scene of the kitchen fixture (60 assemblies of 20 boards with profiles, holes and
// slanted boards) and rebuilding one board after an edit. Run by hand under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_scene_benchmarks
#include "EngineTestSupport.h"
#include "KitchenScene.h"
#include "common/TestSupport.h"

#include "model/CBoard.h"
#include "model/CProject.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<enginetest::EngineWithView> g_view;

void buildKitchenScene(benchmark::State& state)
{
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    size_t vertices = 0;
    for (auto _ : state)
    {
        std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
        state.PauseTiming();
        vertices = 0;
        for (const Board* board : scene->boards)
            vertices += scenetest::vertexCount(*board);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["boards"] = double(scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly);
    state.counters["vertices"] = double(vertices);
}

void rebuildOneBoard(benchmark::State& state)
{
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    Board* board = scene->boards[3];
    const CBoard& source = *scene->modelBoards[3];
    for (auto _ : state)
    {
        // The edit: the board set up again from its model board, then rebuilt.
        scenetest::applyModelBoard(source, *board);
        board->rebuild(Object::Pending);
    }
    state.counters["vertices"] = double(scenetest::vertexCount(*board));
}
} // namespace

BENCHMARK(buildKitchenScene)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(rebuildOneBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    g_view = std::make_unique<enginetest::EngineWithView>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_view.reset();
    return 0;
}
