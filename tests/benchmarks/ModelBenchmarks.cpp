// Save, load and deep clone of a kitchen-sized project: 60 assemblies of 20 boards, every board with
// its edges, surfaces and control points and two holes.
#include "TestDatabase.h"
#include "common/TestSupport.h"

#include "appcore/TimeManager.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kAssemblies = 60;
constexpr int kBoardsPerAssembly = 20;

CHole* makeHole(const char* name, double offset)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(true);
    hole->setDiameter(8.0);
    hole->setDepth(12.0);
    const double position[3] = {9.0, offset, 0.0};
    hole->setPosition(position);
    return hole;
}

CProject* makeKitchen()
{
    auto* project = new CProject;
    project->setName("Kitchen");
    const double size[3] = {2400.0, 6000.0, 4000.0};
    project->setSize(size);
    for (int a = 0; a < kAssemblies; ++a)
    {
        auto* assembly = new CAssembly;
        assembly->setDefaultName(a);
        for (int b = 0; b < kBoardsPerAssembly; ++b)
        {
            auto* board = new CBoard;
            board->setDefaultName(b);
            const double dimensions[3] = {720.0, 560.0, 18.0};
            board->setDimensions(dimensions);
            board->CEdgeMixinCollection::getEdgeAt(0, nullptr)
                ->CHoleMixinCollection::add(makeHole("dowel", 37.0), -1);
            board->CSurfaceMixinCollection::getAt(0, nullptr)
                ->CHoleMixinCollection::add(makeHole("hinge", 22.5), -1);
            assembly->CBoardMixinCollection::add(board);
        }
        project->CAssemblyMixinCollection::add(assembly);
    }
    return project;
}

// The kitchen as the model holds it after a save, in its own database.
struct SavedKitchen
{
    SavedKitchen() : model(&db)
    {
        model.setProject(makeKitchen());
        model.save();
        getTimeManager().stop();
    }
    TestDatabase db;
    CModel model;
};

void saveIntoEmptyDatabase(benchmark::State& state)
{
    std::unique_ptr<CProject> kitchen(makeKitchen());
    for (auto _ : state)
    {
        state.PauseTiming();
        auto database = std::make_unique<TestDatabase>();
        auto model = std::make_unique<CModel>(database.get());
        model->setProject(static_cast<CProject*>(kitchen->clone(true, false)));
        state.ResumeTiming();
        if (!model->save())
            state.SkipWithError("the save failed");
        state.PauseTiming();
        model.reset();
        database.reset();
        state.ResumeTiming();
    }
}

void loadIntoNewModel(benchmark::State& state)
{
    SavedKitchen saved;
    const int projectId = saved.model.getProject()->getDatabaseId();
    for (auto _ : state)
    {
        CModel model(&saved.db);
        if (!model.load(0, projectId))
            state.SkipWithError("the load failed");
        getTimeManager().stop();
        state.PauseTiming();
        model.setProject(nullptr);
        state.ResumeTiming();
    }
}

void deepClone(benchmark::State& state)
{
    std::unique_ptr<CProject> kitchen(makeKitchen());
    for (auto _ : state)
    {
        std::unique_ptr<IProject> copy(kitchen->clone(true, false));
        benchmark::DoNotOptimize(copy.get());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(saveIntoEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(loadIntoNewModel)->Unit(benchmark::kMillisecond);
BENCHMARK(deepClone)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
