// Times executing, undoing and redoing a board update through the controller in a kitchen-sized
// project (60 assemblies of 20 boards). Not a test: run it by hand and read the figures.
#include "TestCommands.h"
#include "TestProject.h"

#include "commands/CController.h"
#include "common/TestSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct Figures
{
    double mean;
    double median;
    double worst;
};

Figures summarise(std::vector<double> microseconds)
{
    std::sort(microseconds.begin(), microseconds.end());
    double sum = 0.0;
    for (double value : microseconds)
        sum += value;
    return {sum / microseconds.size(), microseconds[microseconds.size() / 2], microseconds.back()};
}

template <class F> double timed(F&& operation)
{
    const auto start = Clock::now();
    operation();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    const int assemblies = 60;
    const int boards = 20;
    const int rounds = 2000;

    auto* controller = static_cast<CController*>(getController());
    controller->newModel();
    installTestProject(assemblies, boards);

    // The trace lines are formatted as usual but not printed.
    std::ostringstream trace;
    std::streambuf* standardOutput = std::cout.rdbuf(trace.rdbuf());
    std::vector<double> executes, undos, redos;
    for (int i = 0; i < rounds; ++i)
    {
        auto* command = new SwapBoardWidthCommand(i % assemblies, (i / assemblies) % boards, 100.0 + i);
        executes.push_back(timed([&] { controller->executeCommand(command, nullptr); }));
        if (trace.tellp() > (1 << 20))
            trace.str({});
    }
    for (int i = 0; i < rounds; ++i)
        undos.push_back(timed([&] { controller->Undo(); }));
    for (int i = 0; i < rounds; ++i)
    {
        redos.push_back(timed([&] { controller->Redo(); }));
        if (trace.tellp() > (1 << 20))
            trace.str({});
    }
    std::cout.rdbuf(standardOutput);

    std::printf("Board update in %d assemblies x %d boards, %d rounds (microseconds):\n", assemblies, boards,
                rounds);
    const std::pair<const char*, std::vector<double>*> rows[] = {
        {"execute", &executes}, {"undo", &undos}, {"redo", &redos}};
    for (const auto& row : rows)
    {
        const Figures figures = summarise(*row.second);
        std::printf("  %-8s mean %7.2f  median %7.2f  worst %8.2f\n", row.first, figures.mean, figures.median,
                    figures.worst);
    }
    controller->newModel();
    return 0;
}
