// Runs the converter program end to end on a scene export and reads the PDF back with qpdf and the
// U3D stream with the tests' own reader.
#include "TestScene.h"
#include "U3dTestReader.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreMaterialSerializer.h>
#include <OGRE/OgreMeshSerializer.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using namespace convertertest;

namespace
{
struct Result
{
    int exitCode = 0;
    QString output;
    bool crashed = false;
};

Result runQuorrel(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString(TW_PROGRAM_DIR) + "/Quorrel", arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAll()), process.exitStatus() != QProcess::NormalExit};
}

// One box with its own vertices, edge lists built, as the desktop program exports a single board.
void writeSmallExport(const QString& folder)
{
    defineMaterial("Material_0", std::string(), Ogre::ColourValue(0.8f, 0.6f, 0.4f, 1.0f), 64);
    Ogre::MeshPtr mesh = buildMesh("Small", {box({0, 0, 0}, {600, 18, 400}, "Material_0")});
    mesh->buildEdgeList();
    Ogre::MeshSerializer().exportMesh(mesh.get(), QDir(folder).filePath("out.mesh").toStdString());
    Ogre::MaterialSerializer materials;
    materials.queueForExport(Ogre::MaterialManager::getSingleton().getByName("Material_0", Ogre::RGN_DEFAULT),
                             false, true);
    materials.exportQueued(QDir(folder).filePath("out.material").toStdString());
    releaseMesh(mesh);
    QFile cfg(QDir(folder).filePath("out.cfg"));
    cfg.open(QIODevice::WriteOnly | QIODevice::Truncate);
    cfg.write("[Camera]\nTargetX=300\nTargetY=9\nTargetZ=200\nCamVectorX=0\nCamVectorY=0\nCamVectorZ=-1\n"
              "Orbit=1200\nRoll=3.1415\nFOV=0.7854\n[Lights]\nDirX=0.5\nDirY=-1\nDirZ=-0.3\n"
              "DirDiffuseRGBA=4294967295\nDirSpecularRGBA=2155905279\nAmbientRGBA=1077952767\n"
              "[Hierarchy]\nMeshCount=1\nMeshName=Shelf\nMeshParent=-1\nrelation=0 \n");
}

struct MeshChunk
{
    unsigned id;
    int start; // of the header
    int end;
};

// The chunks of an engine mesh, walked by their lengths and fixed fields.
void walkChunks(const QByteArray& bytes, int begin, int end, std::vector<MeshChunk>& out)
{
    auto u16 = [&bytes](int at) { quint16 v; std::memcpy(&v, bytes.constData() + at, 2); return unsigned(v); };
    auto u32 = [&bytes](int at) { quint32 v; std::memcpy(&v, bytes.constData() + at, 4); return unsigned(v); };
    for (int at = begin; at + 6 <= end;)
    {
        const MeshChunk chunk{u16(at), at, at + int(u32(at + 2))};
        out.push_back(chunk);
        int inner = at + 6;
        switch (chunk.id)
        {
        case 0x3000: // mesh: a flag
            inner += 1;
            break;
        case 0x4000: // sub-mesh: material, flags and indices
        {
            inner = bytes.indexOf('\n', inner) + 1;
            const unsigned count = u32(inner + 1);
            inner += 6 + int(count) * (bytes.at(inner + 5) ? 4 : 2);
            break;
        }
        case 0x5000: // geometry: the vertex count
            inner += 4;
            break;
        case 0x5200: // vertex buffer: binding and vertex size
            inner += 4;
            break;
        case 0xB100: // edge list: level, flags, counts and triangles
            inner += 12 + int(u32(inner + 4)) * 48;
            break;
        case 0x5100:
        case 0xA000:
        case 0xB000:
            break;
        default: // fields only
            inner = chunk.end;
        }
        walkChunks(bytes, inner, chunk.end, out);
        at = chunk.end;
    }
}

QByteArray qpdf(const QStringList& arguments)
{
    QProcess process;
    process.start("qpdf", arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The object number of the first object whose dictionary has the given /Subtype.
int objectWithSubtype(const QJsonObject& objects, const QString& subtype, bool stream)
{
    for (auto it = objects.begin(); it != objects.end(); ++it)
    {
        const QJsonObject entry = it.value().toObject();
        const QJsonObject dictionary = stream ? entry.value("stream").toObject().value("dict").toObject()
                                              : entry.value("value").toObject();
        if (dictionary.value("/Subtype").toString() == subtype)
            return it.key().section(':', 1).section(' ', 0, 0).toInt();
    }
    return -1;
}

class QuorrelProgramTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }
    QStringList leftovers() const
    {
        return QDir(m_folder.path()).entryList({"__temp__*", "texture*.tga", "*.partial"}, QDir::Files);
    }

    QTemporaryDir m_folder;
};
} // namespace

TEST_F(QuorrelProgramTest, ExitCodesAndMessagesOfBadCommandLines)
{
    Result result = runQuorrel(m_folder.path(), {});
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_TRUE(result.output.contains("Usage: OgreXMLConverter [options] sourcefile destfile \n"));

    result = runQuorrel(m_folder.path(), {"-q"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.startsWith("Missing source file - abort. \n"));

    result = runQuorrel(m_folder.path(), {"-q", "model.xml"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("Unknown input type.\n"));

    result = runQuorrel(m_folder.path(), {"-q", "out.mesh", "a.pdf"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("Exception caught: ")) << result.output.toStdString();
}

TEST_F(QuorrelProgramTest, BadConfigurationsFailAndKeepTheOldPdf)
{
    writeSceneExport(m_folder.path());
    const QString target = path("old target.pdf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QFile cfg(path("out.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QByteArray good = cfg.readAll();
    cfg.close();

    const std::pair<QByteArray, QByteArray> faults[] = {
        {"relation=2 3 \n", "relation=2 3 \nMeshName=Extra\n"}, // lists of different lengths
        {"relation=2 3 \n", "relation=2 7 \n"},                 // sub-mesh beyond the mesh
        {"MeshParent=0\nMeshName=Shelf", "MeshParent=0\nMeshName=Shelf\nMeshParent=9"},
    };
    for (const auto& [from, to] : faults)
    {
        QByteArray broken = good;
        broken.replace(from, to);
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cfg.write(broken);
        cfg.close();
        const Result result = runQuorrel(m_folder.path(), {"-q", "out.mesh", target});
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains("Invalid scene view configuration"))
            << result.output.toStdString();
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }
}

TEST_F(QuorrelProgramTest, SceneExportBecomesAPdfWithTheU3dScene)
{
    // The converter and its U3D stage get paths with blanks and quotes; no shell is involved.
    const QString work = path("export \"folder\"");
    ASSERT_TRUE(QDir().mkpath(work));
    writeSceneExport(work);
    const QString target = path("cabinet \"one\".pdf");
    const Result result = runQuorrel(work, {"-q", "out.mesh", target});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    EXPECT_EQ(result.output.count("removing idtf file\nremoving u3d file\n"), 2);
    EXPECT_TRUE(result.output.contains("Cabinet: 1 1\n"));
    EXPECT_TRUE(QDir(work).entryList({"__temp__*", "texture*.tga", "*.partial"}, QDir::Files).isEmpty());

    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(8).startsWith("%PDF-1.7"));
    EXPECT_EQ(qpdf({"--show-npages", target}).trimmed(), "1");
    EXPECT_EQ(QProcess::execute("qpdf", {"--check", target}), 0);

    const QJsonObject objects = QJsonDocument::fromJson(qpdf({"--json=2", "--json-key=qpdf", target}))
                                    .object()
                                    .value("qpdf")
                                    .toArray()
                                    .at(1)
                                    .toObject();
    ASSERT_FALSE(objects.isEmpty());
    const int annotation = objectWithSubtype(objects, "/3D", false);
    ASSERT_GT(annotation, 0);
    const QJsonObject annotationDict =
        objects.value(QString("obj:%1 0 R").arg(annotation)).toObject().value("value").toObject();
    EXPECT_EQ(annotationDict.value("/Rect").toArray().size(), 4);
    const QJsonObject activation = annotationDict.value("/3DA").toObject();
    EXPECT_TRUE(activation.value("/TB").toBool());
    EXPECT_TRUE(activation.value("/NP").toBool());
    // A picture of the opening view as the annotation's appearance, also for printing.
    EXPECT_TRUE(annotationDict.value("/AP").toObject().contains("/N"));
    EXPECT_EQ(annotationDict.value("/F").toInt(), 4);
    EXPECT_LT(pdf.size(), 200 * 1024) << "the picture is stored compressed";

    // A viewer without 3D support draws the design: the shelves' wood, the glass door, the edges.
    const QString picture = path("page");
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", target,
                                             picture}),
              0);
    QImage page(picture + ".png");
    ASSERT_EQ(page.size(), QSize(600, 600));
    page.save(QDir::tempPath() + "/quorrel-page1.png");
    int wood = 0, glass = 0, dark = 0, white = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
        {
            const QColor c = page.pixelColor(x, y);
            white += c == QColor(Qt::white) ? 1 : 0;
            dark += c.value() < 80 ? 1 : 0;
            wood += c.red() > c.blue() + 40 && c.green() > c.blue() + 10 && c.value() < 240 ? 1 : 0;
            glass += c.blue() > c.red() + 20 ? 1 : 0;
        }
    const int pixels = page.width() * page.height();
    EXPECT_GT(wood, pixels / 50) << "the shelves are drawn in their wood colour";
    EXPECT_GT(glass, pixels / 10) << "the door is drawn in its glass colour";
    EXPECT_GT(dark, 500) << "edges are drawn";
    EXPECT_GT(white, pixels / 10) << "on a white ground";

    // The default view: orbit, field of view in degrees, white background, the label and bounds nodes.
    const int streamObject = objectWithSubtype(objects, "/U3D", true);
    ASSERT_GT(streamObject, 0);
    const QJsonObject streamDict = objects.value(QString("obj:%1 0 R").arg(streamObject))
                                       .toObject()
                                       .value("stream")
                                       .toObject()
                                       .value("dict")
                                       .toObject();
    const QJsonObject view = streamDict.value("/VA").toArray().at(0).toObject();
    ASSERT_FALSE(view.isEmpty()) << QJsonDocument(streamDict).toJson().toStdString();
    EXPECT_EQ(view.value("/XN").toString(), "u:DefaultView");
    EXPECT_NEAR(view.value("/CO").toDouble(), 1440.0, 0.01);
    EXPECT_NEAR(view.value("/P").toObject().value("/FOV").toDouble(), 45.0, 0.01);
    EXPECT_EQ(view.value("/BG").toObject().value("/C").toArray(), (QJsonArray{1, 1, 1}));
    QStringList nodeNames;
    for (const QJsonValue& node : view.value("/NA").toArray())
        nodeNames << node.toObject().value("/N").toString() +
                         (node.toObject().value("/V").toBool() ? "+" : "-");
    EXPECT_EQ(nodeNames, (QStringList{"u:xlabel-", "u:ylabel+", "u:Cabinet (bounds)-"}));

    const QByteArray stream =
        qpdf({QString("--show-object=%1").arg(streamObject), "--filtered-stream-data", target});
    const U3dContent u3d = readU3d(std::vector<uint8_t>(stream.begin(), stream.end()));

    std::vector<std::string> nodes;
    for (const U3dNode& node : u3d.nodes)
        nodes.push_back(node.name);
    const std::vector<std::string> expectedNodes = {"Light0", "Light1", "Cabinet",        "Cabinet (bounds)",
                                                    "Door",   "Shelf",  "Shelf (Part#1)", "Shelf (Part#2)"};
    EXPECT_EQ(nodes, expectedNodes);
    EXPECT_EQ(u3d.nodes[2].blockType, 0xFFFFFF21u); // group node
    EXPECT_EQ(u3d.nodes[4].parents, std::vector<std::string>{"Cabinet"});
    EXPECT_EQ(u3d.nodes[4].shaders, std::vector<std::string>{"ShaderModel1"});
    EXPECT_EQ(u3d.nodes[6].shaders, std::vector<std::string>{"ShaderModel0"});

    ASSERT_EQ(u3d.meshes.size(), 4u); // the cabinet's bounds, the door and the shelf's two boards
    for (const U3dMesh& mesh : u3d.meshes)
    {
        EXPECT_EQ(mesh.faceCount, 12u);
        EXPECT_EQ(mesh.positionCount, 8u); // the box's 24 vertices weld to its corners
        EXPECT_EQ(mesh.normalCount, 24u);
        EXPECT_EQ(mesh.facePositions.size(), 12u);
        EXPECT_EQ(mesh.positions.size(), 8u);
    }
    EXPECT_EQ(u3d.meshes[0].texCoordCount, 24u);
    EXPECT_EQ(u3d.meshes[1].texCoordCount, 0u);
    // Mirrored in x: the cabinet spans x from -600 to 0.
    float lowest = 1, highest = -1;
    for (const auto& position : u3d.meshes[0].positions)
    {
        lowest = std::min(lowest, position[0]);
        highest = std::max(highest, position[0]);
    }
    EXPECT_FLOAT_EQ(lowest, -600);
    EXPECT_FLOAT_EQ(highest, 0);

    EXPECT_EQ(u3d.materials, (std::vector<std::string>{"Material0", "Material1"}));
    ASSERT_EQ(u3d.shaders.size(), 2u);
    EXPECT_EQ(u3d.shaders[0].textures, std::vector<std::string>{"Texture0"});
    EXPECT_TRUE(u3d.shaders[1].textures.empty());
    ASSERT_EQ(u3d.textures.size(), 1u);
    EXPECT_EQ(u3d.textures[0].width, 8u);
    EXPECT_EQ(u3d.textures[0].height, 4u);
    QImage image;
    ASSERT_TRUE(image.loadFromData(u3d.textures[0].image.data(),
                                   static_cast<int>(u3d.textures[0].image.size()), "PNG"));
    EXPECT_EQ(image.pixelColor(3, 2), QColor(160, 110, 60));
    EXPECT_EQ(u3d.lights, (std::vector<std::string>{"ResLight0", "ResLight1"}));
}

TEST_F(QuorrelProgramTest, DamagedMeshesAreRefusedAndKeepTheOldPdf)
{
    writeSmallExport(m_folder.path());
    QFile meshFile(path("out.mesh"));
    ASSERT_TRUE(meshFile.open(QIODevice::ReadOnly));
    const QByteArray good = meshFile.readAll();
    meshFile.close();
    const int headerEnd = good.indexOf('\n') + 1;
    ASSERT_GT(headerEnd, 2);
    std::vector<MeshChunk> chunks;
    walkChunks(good, headerEnd, good.size(), chunks);
    auto find = [&chunks](unsigned id)
    {
        for (const MeshChunk& chunk : chunks)
            if (chunk.id == id)
                return chunk;
        return MeshChunk{0, -1, -1};
    };
    const MeshChunk subMesh = find(0x4000), geometry = find(0x5000), data = find(0x5210), bounds = find(0x9000);
    ASSERT_GE(subMesh.start, 0);
    ASSERT_GE(geometry.start, 0);
    ASSERT_GE(data.start, 0);
    ASSERT_GE(bounds.start, 0);
    ASSERT_GE(find(0xB000).start, 0) << "the small mesh carries edge lists";

    const auto patched = [&good](int at, const void* value, int size)
    {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, value, size_t(size));
        return bytes;
    };
    const int indexCountAt = good.indexOf('\n', subMesh.start + 6) + 2;
    const quint32 hugeCount = 0x7fffffffu, allIndices = 0xffffffffu, moreVertices = 25;
    const quint16 strayIndex = 24;
    const float nan = std::nanf(""), huge = 1e30f, inf = INFINITY;
    std::vector<std::pair<std::string, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"header only", good.left(headerEnd)},
        {"absurd vertex count", patched(geometry.start + 6, &hugeCount, 4)},
        {"absurd index count", patched(indexCountAt, &allIndices, 4)},
        {"index beyond the vertices", patched(indexCountAt + 5, &strayIndex, 2)},
        {"vertex count above the data", patched(geometry.start + 6, &moreVertices, 4)},
        {"NaN coordinate", patched(data.start + 6, &nan, 4)},
        {"infinite coordinate", patched(data.start + 10, &inf, 4)},
        {"bounds not finite", patched(bounds.start + 6, &nan, 4)},
        {"bounds inverted", patched(bounds.start + 6, &huge, 4)},
    };
    // Cut short at every chunk: in its header, where its content begins and half way through it.
    for (const MeshChunk& chunk : chunks)
        for (const int cut : {chunk.start + 3, chunk.start + 6, (chunk.start + 6 + chunk.end) / 2})
            if (cut < good.size())
                cases.push_back({"cut at byte " + std::to_string(cut) + " in chunk " + std::to_string(chunk.id),
                                 good.left(cut)});

    const QString target = path("kept.pdf");
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("the user's PDF");
            ASSERT_TRUE(meshFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            meshFile.write(bytes);
            meshFile.close();
        }
        const Result result = runQuorrel(m_folder.path(), {"-q", "out.mesh", target});
        EXPECT_FALSE(result.crashed) << result.output.toStdString();
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains("Invalid mesh file out.mesh: ")) << result.output.toStdString();
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the user's PDF");
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }

    // The undamaged mesh still converts.
    ASSERT_TRUE(meshFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    meshFile.write(good);
    meshFile.close();
    const Result result = runQuorrel(m_folder.path(), {"-q", "out.mesh", target});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(8).startsWith("%PDF-"));
}

// The meshes that fuzzing found: the check refuses each before the engine reads it (no crash, no
// unbounded allocation, no hang), and the valid meshes among them, one with a denormal normal and one
// with edge lists, convert.
TEST_F(QuorrelProgramTest, FuzzedMeshesAreRefusedAndValidOnesConvert)
{
    const QDir fixtures(TW_MESH_FIXTURES);
    const struct
    {
        const char* mesh;
        const char* fault; // empty: converts
    } cases[] = {
        {"mesh-null-vertexdata", "material name at byte 39 holds a NUL byte"},
        {"mesh-oom-index-buffer", "material name at byte 39 holds a NUL byte"},
        {"mesh-timeout-nul-name", "material name at byte 39 holds a NUL byte"},
        {"mesh-misaligned-float", "is not aligned to 4 bytes"},
        {"mesh-nan-shade", "lies beyond 100000000"},
        {"mesh-line-int-overflow", "lies beyond 100000000"},
        {"mesh-denormal-normal", ""},
        {"mesh-position-index-edgelists", "a position element has the index"},
        {"two-boards-valid", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mesh);
        const QString work = path(c.mesh);
        ASSERT_TRUE(QDir().mkpath(work));
        // A mesh of the two-board scene goes with that scene's view.
        const QString ownView = fixtures.filePath(QString(c.mesh).startsWith("mesh-position") ||
                                                          QString(c.mesh).startsWith("two-boards")
                                                      ? QString("two-boards-one-item.cfg")
                                                      : QString(c.mesh) + ".cfg");
        ASSERT_TRUE(QFile::copy(fixtures.filePath(QString(c.mesh) + ".mesh"), QDir(work).filePath("out.mesh")));
        ASSERT_TRUE(QFile::copy(QFile::exists(ownView) ? ownView : fixtures.filePath("scene-three-items.cfg"),
                                QDir(work).filePath("out.cfg")));
        ASSERT_TRUE(QFile::copy(fixtures.filePath("out.material"), QDir(work).filePath("out.material")));
        ASSERT_TRUE(QFile::copy(fixtures.filePath("wood.png"), QDir(work).filePath("wood.png")));

        const QString target = QDir(work).filePath("out.pdf");
        const Result result = runQuorrel(work, {"-q", "out.mesh", target});
        EXPECT_FALSE(result.crashed) << result.output.toStdString();
        if (*c.fault)
        {
            EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
            EXPECT_TRUE(result.output.contains("Invalid mesh file out.mesh: ")) << result.output.toStdString();
            EXPECT_TRUE(result.output.contains(c.fault)) << result.output.toStdString();
            EXPECT_FALSE(QFile::exists(target));
        }
        else
        {
            EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
            QFile pdf(target);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.read(8).startsWith("%PDF-"));
            EXPECT_EQ(QProcess::execute("qpdf", {"--check", target}), 0);
        }
        EXPECT_TRUE(QDir(work).entryList({"__temp__*", "texture*.tga", "*.partial"}, QDir::Files).isEmpty());
    }
}
