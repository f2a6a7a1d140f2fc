// Executing, undoing and redoing one board update through the controller in a kitchen-sized project
// (60 assemblies of 20 boards). Each run must stay far below a millisecond: nothing walks the tree.
#include "TestCommands.h"
#include "TestProject.h"

#include "commands/CController.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

namespace
{
constexpr int kKitchenAssemblies = 60;
constexpr int kKitchenBoards = 20;
// Commands kept on the history before it is cleared or walked back again.
constexpr int kHistoryLength = 1000;

// Swallows the controller's trace, so that the figures do not measure the terminal.
class NullBuffer : public std::streambuf
{
  protected:
    int overflow(int c) override { return c; }
};

// The controller with the kitchen in its model, its trace silenced while the benchmark runs.
class KitchenController
{
  public:
    KitchenController() : m_standardOutput(std::cout.rdbuf(&m_null))
    {
        controller->newModel();
        installTestProject(kKitchenAssemblies, kKitchenBoards);
    }
    ~KitchenController()
    {
        controller->newModel();
        std::cout.rdbuf(m_standardOutput);
    }

    bool executeUpdate()
    {
        const int board = m_next++ % (kKitchenAssemblies * kKitchenBoards);
        return controller->executeCommand(
            new SwapBoardWidthCommand(board / kKitchenBoards, board % kKitchenBoards, 100.0 + m_next), nullptr);
    }
    void fillHistory()
    {
        controller->clearHistory();
        for (int i = 0; i < kHistoryLength; ++i)
            executeUpdate();
    }

    CController* controller = static_cast<CController*>(getController());

  private:
    NullBuffer m_null;
    std::streambuf* m_standardOutput;
    int m_next = 0;
};

void executeBoardUpdate(benchmark::State& state)
{
    KitchenController kitchen;
    int executed = 0;
    for (auto _ : state)
    {
        if (++executed % kHistoryLength == 0)
        {
            state.PauseTiming();
            kitchen.controller->clearHistory();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(kitchen.executeUpdate());
    }
}

void undoBoardUpdate(benchmark::State& state)
{
    KitchenController kitchen;
    kitchen.fillHistory();
    for (auto _ : state)
    {
        if (!kitchen.controller->canUndo())
        {
            state.PauseTiming();
            while (kitchen.controller->canRedo())
                kitchen.controller->Redo();
            state.ResumeTiming();
        }
        kitchen.controller->Undo();
    }
}

void redoBoardUpdate(benchmark::State& state)
{
    KitchenController kitchen;
    kitchen.fillHistory();
    for (auto _ : state)
    {
        if (!kitchen.controller->canRedo())
        {
            state.PauseTiming();
            while (kitchen.controller->canUndo())
                kitchen.controller->Undo();
            state.ResumeTiming();
        }
        kitchen.controller->Redo();
    }
}

BENCHMARK(executeBoardUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(undoBoardUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(redoBoardUpdate)->Unit(benchmark::kMicrosecond);
} // namespace
