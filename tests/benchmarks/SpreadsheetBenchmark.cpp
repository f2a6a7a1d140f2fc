// Rebuilding the project spreadsheet of the kitchen (60 assemblies of 20 boards with their hardware,
// doors and drawers) after the model changed: the tree of every element and the level table.
// Target: well under 50 ms per rebuild.
#include "KitchenFixture.h"

#include "commands/CController.h"
#include "common/TestSupport.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

namespace
{
class NullBuffer : public std::streambuf
{
  protected:
    int overflow(int c) override { return c; }
};

void rebuild(benchmark::State& state, int mode)
{
    NullBuffer null;
    std::streambuf* standardOutput = std::cout.rdbuf(&null);
    spreadsheets::installSpreadsheetHooks();
    kitchen::install(60, 20);
    SpreadsheetForm panel(nullptr, mode);
    auto* controller = getController();
    for (auto _ : state)
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    state.counters["rows"] = panel.model()->rowCount();
    controller->newModel();
    std::cout.rdbuf(standardOutput);
}

void BM_RebuildProjectTree(benchmark::State& state)
{
    rebuild(state, 0);
}
BENCHMARK(BM_RebuildProjectTree)->Unit(benchmark::kMillisecond);

void BM_RebuildLevelTable(benchmark::State& state)
{
    rebuild(state, 1);
}
BENCHMARK(BM_RebuildLevelTable)->Unit(benchmark::kMillisecond);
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
