// Stretching one cabinet of the kitchen fixture across the middle of its width: planning, the
// commands through the controller and the design panel's scene update (arg 0, views hidden), and with
// the views shown (arg 1, which renders at every announcement of the press). Each iteration stretches
// by 10 or shrinks back. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_assemblytools_benchmarks
#include "KitchenScene.h"
#include "ViewsTestSupport.h"
#include "common/TestSupport.h"

#include "dialogs/assemblyplanner/ShrinkStretchPlanner.h"

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<OrgeForm> g_form;

// Nothing to ask: no board is cut across its thickness and every material fits.
class SilentPrompts : public IShrinkStretchPrompts
{
  public:
    void warnBoardThickness() override {}
    bool checkMaterial(CollectedEntities&, int, double, CollectedEntities&) override { return true; }
    void showErrors(const std::list<std::string>&) override { refused = true; }
    bool refused = false;
};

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

void stretchCabinet(benchmark::State& state)
{
    CProject* project = loadKitchen();
    CAssembly* cabinet = project->CAssemblyMixinCollection::getAt(7, nullptr);
    ShrinkStretchSetup setup;
    setup.axis = 1;
    cabinet->makeIdentifier(&setup.assemblyId);
    g_form->setVisible(state.range(0) == 1);
    QApplication::processEvents();
    SilentPrompts prompts;
    bool stretched = false;
    for (auto _ : state)
    {
        for (int i = 0; i < 3; ++i)
        {
            setup.assemblySize[i] = cabinet->getDimensions()[i];
            setup.planeLocation[i] = 0.0;
            setup.planeExtent[i] = setup.assemblySize[i];
        }
        setup.planeLocation[1] = 300.0;
        setup.planeExtent[1] = 0.0;
        const ShrinkStretchPlanner planner(setup, getController());
        const ShrinkStretchPlanner::Result result =
            stretched ? planner.shrink(10.0, true, prompts) : planner.stretch(10.0, prompts);
        if (result != ShrinkStretchPlanner::Result::Applied || prompts.refused)
            state.SkipWithError("the stretch was not applied");
        stretched = !stretched;
    }
    state.counters["boards"] = double(cabinet->CBoardMixinCollection::getCount());
}
} // namespace

BENCHMARK(stretchCabinet)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Arg(0);
BENCHMARK(stretchCabinet)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(1);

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
