// The kitchen's whole cutting layout: every material optimised, then the dialog built with its first
// sheet shown (offscreen). Counters give the sheets per material and the parts left out.
#include "common/TestSupport.h"

#include "CutFixtures.h"

#include "commands/IController.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "cutting/layouts/CuttingLayoutRun.h"
#include "model/CModel.h"
#include "model/IModel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>

namespace
{
void loadKitchen()
{
    getController()->newModel();
    IModel* model = getController()->getModel();
    cutfixtures::addKitchenMaterials(*dynamic_cast<CModel*>(model));
    model->setProject(cutfixtures::makeKitchen());
}

void BM_KitchenRun(benchmark::State& state)
{
    loadKitchen();
    IModel& model = *getController()->getModel();
    CuttingLayoutRun run;
    for (auto _ : state)
        run.run(model, 4, 10);
    std::map<int, int> sheets;
    for (const int id : run.result().materialIds)
        ++sheets[id];
    for (const auto& [id, count] : sheets)
        state.counters["sheets_" + std::to_string(id)] = count;
    state.counters["unplaced"] = double(run.unplacedPieces().size());
}
BENCHMARK(BM_KitchenRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KitchenDialog(benchmark::State& state)
{
    loadKitchen();
    for (auto _ : state)
    {
        CCuttingLayoutDialog dialog(getController()->getModel(), nullptr, true);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.getResult().sheetCount());
    }
}
BENCHMARK(BM_KitchenDialog)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
