// Quorrel's reading and freeing of a scene export of 1,200 boards with edge lists, as the desktop
// program writes it: the read, the free as Quorrel does it (edge lists first), and for comparison the
// free that takes the sub-meshes first, so that each removal builds the edge lists again.
//   build-*/tests/benchmarks/tw_meshfree_benchmarks [--benchmark_filter=...]
#include "CheckedMesh.h"
#include "HeadlessOgre.h"
#include "TestScene.h"

#include <OGRE/OgreMeshSerializer.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int kBoards = 1200;

const std::vector<unsigned char>& exportedMesh()
{
    static const std::vector<unsigned char> bytes = []
    {
        convertertest::ensureHeadlessOgre();
        convertertest::defineMaterial("Material_0");
        std::vector<convertertest::TestSubMesh> boards;
        for (int i = 0; i < kBoards; ++i)
        {
            const float x = float(i % 40) * 620.0f;
            const float z = float(i / 40) * 420.0f;
            boards.push_back(convertertest::box({x, 0, z}, {x + 600, 18, z + 400}, "Material_0"));
        }
        Ogre::MeshPtr mesh = convertertest::buildMesh("Benchmark", boards);
        mesh->buildEdgeList();
        QTemporaryDir folder;
        const QString path = folder.filePath("out.mesh");
        Ogre::MeshSerializer().exportMesh(mesh.get(), path.toStdString());
        convertertest::releaseMesh(mesh);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        return std::vector<unsigned char>(data.begin(), data.end());
    }();
    return bytes;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

std::unique_ptr<meshcheck::CheckedMesh> readMesh(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = exportedMesh();
    auto mesh = std::make_unique<meshcheck::CheckedMesh>();
    Ogre::MeshSerializer serializer;
    const std::string fault = mesh->read(bytes.data(), bytes.size(), "Benchmark", serializer);
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
    return mesh;
}

void BM_ReadExport(benchmark::State& state)
{
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        auto mesh = readMesh(state);
        state.SetIterationTime(seconds(start));
        state.counters["sub-meshes"] = double(mesh->get()->getNumSubMeshes());
    }
}

// As Quorrel frees it.
void BM_FreeExport(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto mesh = readMesh(state);
        const Clock::time_point start = Clock::now();
        mesh.reset();
        state.SetIterationTime(seconds(start));
    }
}

// The sub-meshes first, with the edge lists still there: the order Quorrel freed in before.
void BM_FreeExportSubMeshesFirst(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto mesh = readMesh(state);
        const Clock::time_point start = Clock::now();
        Ogre::Mesh* engineMesh = mesh->get();
        while (engineMesh->getNumSubMeshes() > 0)
            engineMesh->destroySubMesh(engineMesh->getNumSubMeshes() - 1);
        mesh.reset();
        state.SetIterationTime(seconds(start));
    }
}
} // namespace

BENCHMARK(BM_ReadExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FreeExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FreeExportSubMeshesFirst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The export is made before any timing starts.
    std::printf("the export: %zu bytes\n", exportedMesh().size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
