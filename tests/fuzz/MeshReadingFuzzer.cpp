// libFuzzer target of Quorrel's mesh reading: the mesh check, then on what it lets through the engine's
// reader, the IDTF writer and the page picture, as Quorrel runs them. Every input must be refused by the
// check or read, written and drawn without a sanitizer report.
//
// Run by hand, with Clang under AddressSanitizer and UndefinedBehaviorSanitizer:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_LIBFUZZER=ON
//   cmake --build build-fuzz -j4 --target tw_mesh_libfuzzer
//   mkdir -p /tmp/mesh-corpus && cp tests/converter/meshes/*.mesh /tmp/mesh-corpus/
//   UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
//     build-fuzz/tests/fuzz/tw_mesh_libfuzzer -runs=1000000 -max_len=8192 /tmp/mesh-corpus
// The first input of a run is also a mesh as the desktop program exports it (two boards).
#include "CheckedMesh.h"
#include "HeadlessOgre.h"
#include "IDTFSerializer.h"
#include "ScenePicture.h"
#include "SceneViewConfig.h"
#include "TestScene.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreMeshSerializer.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<QTemporaryDir> g_folder;

void readWriteAndDraw(const unsigned char* data, std::size_t size)
{
    meshcheck::CheckedMesh mesh;
    Ogre::MeshSerializer serializer;
    if (!mesh.read(data, size, "FuzzInput", serializer).empty())
        return;
    MeshHierarchy hierarchy;
    hierarchy.meshCount = 1;
    hierarchy.names = {"Board"};
    hierarchy.parents = {-1};
    hierarchy.relations = {{}};
    for (unsigned i = 0; i < mesh.get()->getNumSubMeshes(); ++i)
        hierarchy.relations[0].push_back(int(i));
    std::vector<std::string> boundsNodes;
    Ogre::IDTFSerializer writer;
    writer.exportMesh(hierarchy, mesh.get(), LightSettings(), boundsNodes);

    ScenePicture picture;
    picture.collect(*mesh.get(), writer.nodes(), boundsNodes);
    const Ogre::AxisAlignedBox& box = mesh.get()->getBounds();
    const Ogre::Vector3 centre = box.isFinite() ? box.getCenter() : Ogre::Vector3::ZERO;
    const double distance = 2.0 * (box.isFinite() ? box.getSize().length() : 1.0) + 1.0;
    ViewCamera camera;
    camera.cameraToWorld = {1, 0, 0, 0, 1, 0, 0, 0, 1, centre.x, centre.y, centre.z - distance};
    picture.render(camera, 48);
}

std::vector<unsigned char> sampleMesh()
{
    convertertest::defineMaterial("Material_0");
    Ogre::MeshPtr mesh = convertertest::buildMesh(
        "FuzzSample", {convertertest::box({0, 0, 0}, {600, 18, 400}, "Material_0"),
                       convertertest::box({0, 18, 0}, {18, 700, 400}, "Material_0")});
    mesh->buildEdgeList();
    const std::string path = QDir(g_folder->path()).filePath("sample.mesh").toStdString();
    Ogre::MeshSerializer().exportMesh(mesh.get(), path);
    convertertest::releaseMesh(mesh);
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    convertertest::ensureHeadlessOgre();
    // The IDTF writer writes into the working folder.
    g_folder = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(g_folder->path());
    const std::vector<unsigned char> sample = sampleMesh();
    readWriteAndDraw(sample.data(), sample.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readWriteAndDraw(data, size);
    return 0;
}
