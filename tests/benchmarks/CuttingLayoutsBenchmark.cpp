// The kitchen's whole cutting layout: every material optimised, then the dialog built with its first
// sheet shown, and the optimised-layouts report opened (offscreen). Counters give the sheets per
// material, the parts left out and the report's optimiser runs.
#include "common/TestSupport.h"

#include "CutFixtures.h"

#include "commands/IController.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "model/CModel.h"
#include "model/IModel.h"
#include "reporting/ui/optimized_layouts_report_widget.h"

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

// The optimised-layouts report opened on the kitchen, up to its first page; the counter gives the
// optimiser runs it made.
void BM_KitchenLayoutsReport(benchmark::State& state)
{
    loadKitchen();
    int runs = 0;
    for (auto _ : state)
    {
        reporting::optimized_layouts_report_widget report;
        benchmark::DoNotOptimize(report.pageCount());
        runs = report.layoutDialog()->getRun().runCount();
    }
    state.counters["optimiser_runs"] = runs;
}
BENCHMARK(BM_KitchenLayoutsReport)->Unit(benchmark::kMillisecond)->Iterations(3);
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
