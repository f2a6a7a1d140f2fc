// The design panel on the kitchen fixture: loading it into the panel (scene built and first frame
// drawn) and edit-to-frame, from executing a board update command to the rendered frame. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_designpanel_benchmarks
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

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<OrgeForm> g_form;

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

void loadKitchenIntoPanel(benchmark::State& state)
{
    for (auto _ : state)
        loadKitchen();
    state.counters["boards"] = double(scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly);
}

void boardUpdateToFrame(benchmark::State& state)
{
    CProject* project = loadKitchen();
    CBoard* shelf =
        project->CAssemblyMixinCollection::getAt(7, nullptr)->CBoardMixinCollection::getAt(5, nullptr);
    // The fixture's profile and dowel do not pass the update command's checks: this board has plain edges.
    delete shelf->getEdgeAt(2)->getContouring(true);
    CEdge* edge = shelf->getEdgeAt(0);
    while (edge->CHoleMixinCollection::getCount() > 0)
    {
        int key = -1;
        edge->CHoleMixinCollection::getAt(0, &key);
        edge->CHoleMixinCollection::remove(key);
    }
    ItemIdentifier id;
    shelf->makeIdentifier(&id);
    bool wide = false;
    // Argument 0: the panel's own work with the views hidden (no frame); 1: up to the rendered frame.
    g_form->setVisible(state.range(0) == 1);
    QApplication::processEvents();
    for (auto _ : state)
    {
        auto* command = new CUpdateBoardCommand(*shelf, id.path[0], id.path[1]);
        command->setItemKind(ItemKind::BoardInAssembly);
        command->values().location[0] = wide ? 30.0 : 20.0;
        wide = !wide;
        // The panel follows inside the notification and repaints the views at once.
        if (!getController()->executeCommand(command, nullptr))
            state.SkipWithError("the update command was refused");
    }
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
