#include "IdtfDocument.h"
#include "IdtfScene.h"
#include "U3dBitStream.h"
#include "U3dTestReader.h"
#include "U3dWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sstream>

using namespace convertertest;

namespace
{
// An IDTF model resource for a triangle strip of n faces over n + 2 positions in a row.
std::string stripIdtf(unsigned faces, bool normals)
{
    std::ostringstream text;
    text << "FILE_FORMAT \"IDTF\"\nFORMAT_VERSION 100\n\n"
         << "NODE \"MODEL\" {\n\tNODE_NAME \"Strip\"\n\tPARENT_LIST {\n\t\tPARENT_COUNT 1\n\t\tPARENT 0 {\n"
         << "\t\t\tPARENT_NAME \"<NULL>\"\n\t\t\tPARENT_TM {\n\t\t\t\t1 0 0 0\n\t\t\t\t0 1 0 0\n\t\t\t\t0 0 "
            "1 0\n"
         << "\t\t\t\t0 0 0 1\n\t\t\t}\n\t\t}\n\t}\n\tRESOURCE_NAME \"ResModel0\"\n}\n\n"
         << "RESOURCE_LIST \"MODEL\" {\n\tRESOURCE_COUNT 1\n\tRESOURCE 0 {\n\t\tRESOURCE_NAME \"ResModel0\"\n"
         << "\t\tMODEL_TYPE \"MESH\"\n\t\tMESH {\n\t\t\tFACE_COUNT " << faces << "\n"
         << "\t\t\tMODEL_POSITION_COUNT " << faces + 2 << "\n\t\t\tMODEL_NORMAL_COUNT " << (normals ? 1 : 0)
         << "\n"
         << "\t\t\tMODEL_DIFFUSE_COLOR_COUNT 0\n\t\t\tMODEL_SPECULAR_COLOR_COUNT 0\n"
         << "\t\t\tMODEL_TEXTURE_COORD_COUNT 0\n\t\t\tMODEL_BONE_COUNT 0\n\t\t\tMODEL_SHADING_COUNT 1\n"
         << "\t\t\tMODEL_SHADING_DESCRIPTION_LIST {\n\t\t\t\tSHADING_DESCRIPTION 0 {\n"
         << "\t\t\t\t\tTEXTURE_LAYER_COUNT 0\n\t\t\t\t\tSHADER_ID 0\n\t\t\t\t}\n\t\t\t}\n"
         << "\t\t\tMESH_FACE_POSITION_LIST {\n";
    for (unsigned f = 0; f < faces; ++f)
        text << "\t\t\t\t" << f + 2 << " " << f + 1 << " " << f << "\n";
    text << "\t\t\t}\n";
    if (normals)
    {
        text << "\t\t\tMESH_FACE_NORMAL_LIST {\n";
        for (unsigned f = 0; f < faces; ++f)
            text << "\t\t\t\t0 0 0\n";
        text << "\t\t\t}\n";
    }
    text << "\t\t\tMESH_FACE_SHADING_LIST {\n";
    for (unsigned f = 0; f < faces; ++f)
        text << "\t\t\t\t0\n";
    text << "\t\t\t}\n\t\t\tMODEL_POSITION_LIST {\n";
    for (unsigned p = 0; p < faces + 2; ++p)
        text << "\t\t\t\t" << p << " " << (p % 2) << " 0.5\n";
    text << "\t\t\t}\n";
    if (normals)
        text << "\t\t\tMODEL_NORMAL_LIST {\n\t\t\t\t0 0 1\n\t\t\t}\n";
    text << "\t\t}\n\t}\n}\n";
    return text.str();
}

U3dContent roundTrip(const std::string& idtf)
{
    const u3d::Scene scene = u3d::IdtfScene::read(IdtfDocument::parse(idtf));
    std::vector<std::string> warnings;
    return readU3d(u3d::U3dWriter::write(scene, ".", warnings));
}
} // namespace

TEST(Idtf2U3d, PlainValuesAreTheirOwnBytes)
{
    u3d::U3dBitStream stream;
    stream.writeString("Ab");
    stream.writeU32(0x01020304);
    EXPECT_EQ(stream.finish(), (std::vector<uint8_t>{2, 0, 'A', 'b', 4, 3, 2, 1}));
}

TEST(Idtf2U3d, MeshesOfEverySizeDecodeToTheirFaces)
{
    // Small, past the adaptive histogram's halving, and past the static context range of positions.
    for (unsigned faces : {1u, 9000u, 17000u})
    {
        const U3dContent content = roundTrip(stripIdtf(faces, faces != 9000u));
        ASSERT_EQ(content.meshes.size(), 1u);
        const U3dMesh& mesh = content.meshes.front();
        EXPECT_EQ(mesh.faceCount, faces);
        EXPECT_EQ(mesh.positionCount, faces + 2);
        ASSERT_EQ(mesh.facePositions.size(), faces);
        for (unsigned f = 0; f < faces; f += 997)
            EXPECT_EQ(mesh.facePositions[f], (std::array<uint32_t, 3>{f + 2, f + 1, f})) << faces;
        EXPECT_FLOAT_EQ(mesh.positions.back()[0], static_cast<float>(faces + 1));
        EXPECT_FLOAT_EQ(mesh.positions.back()[2], 0.5f);
        ASSERT_EQ(content.nodes.size(), 1u);
        EXPECT_EQ(content.nodes[0].resource, "ResModel0");
    }
}

TEST(Idtf2U3d, ModelsThatAreNotMeshesLeaveGroupNodes)
{
    std::string text = stripIdtf(1, false);
    text.replace(text.find("MODEL_TYPE \"MESH\""), 17, "MODEL_TYPE \"LINE_SET\"");
    const u3d::Scene scene = u3d::IdtfScene::read(IdtfDocument::parse(text));
    EXPECT_TRUE(scene.meshes.empty());
    ASSERT_EQ(scene.nodes.size(), 1u);
    EXPECT_EQ(scene.nodes[0].type, u3d::NodeType::Group);
    EXPECT_EQ(scene.warnings.size(), 2u);
}

TEST(Idtf2U3d, MalformedIdtfIsRefusedWithALineNumber)
{
    const std::string good = stripIdtf(2, true);
    const std::pair<std::string, std::string> faults[] = {
        {"\t\t\t\t3 2 1\n", "\t\t\t\t3 2 9\n"},                // position index beyond the list
        {"FACE_COUNT 2", "FACE_COUNT 3"},                      // count and list differ
        {"MODEL_POSITION_COUNT 4", "MODEL_POSITION_COUNT -4"}, // negative count
        {"\t\t\t\t1 1 0.5\n", "\t\t\t\t1 x 0.5\n"},            // not a number
        {"\t\t\t\t1 1 0.5\n", "\t\t\t\t1 1e99 0.5\n"},         // out of range
        {"RESOURCE_COUNT 1", "RESOURCE_COUNT 2"},
        {"\"Strip\"", "\"Strip"}, // unterminated text
        {"\t}\n}\n", "\t}\n"},    // block left open
        {"FILE_FORMAT \"IDTF\"", "FILE_FORMAT \"X\""},
    };
    for (const auto& [from, to] : faults)
    {
        std::string text = good;
        const size_t at = text.rfind(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        EXPECT_THROW(u3d::IdtfScene::read(IdtfDocument::parse(text)), std::runtime_error) << to;
    }
    // A value below the smallest normal float reads as what strtof gives for it.
    {
        std::string text = good;
        const std::string from = "\t\t\t\t1 1 0.5\n";
        text.replace(text.rfind(from), from.size(), "\t\t\t\t1 1 -1.7299e-41\n");
        EXPECT_NO_THROW(u3d::IdtfScene::read(IdtfDocument::parse(text)));
    }
    std::string deep = "FILE_FORMAT \"IDTF\"\n";
    for (int i = 0; i < 100000; ++i)
        deep += "A {\n";
    EXPECT_THROW(IdtfDocument::parse(deep), std::runtime_error);
}

TEST(Idtf2U3d, ProgramWritesTheFileAndReportsFailures)
{
    QTemporaryDir folder;
    const QString input = QDir(folder.path()).filePath("in put.idtf");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(stripIdtf(3, true)));
    file.close();
    const QString output = QDir(folder.path()).filePath("out \"3\".u3d");
    const QString program = QString(TW_PROGRAM_DIR) + "/idtf2u3d";
    EXPECT_EQ(QProcess::execute(program, {"-en", "1", "-rzf", "0", "-pq", "1000", "-tcq", "1000", "-nq",
                                          "1000", "-input", input, "-output", output}),
              0);
    QFile u3d(output);
    ASSERT_TRUE(u3d.open(QIODevice::ReadOnly));
    const QByteArray bytes = u3d.readAll();
    EXPECT_EQ(readU3d(std::vector<uint8_t>(bytes.begin(), bytes.end())).meshes.at(0).faceCount, 3u);

    EXPECT_EQ(QProcess::execute(program, {"-input", input + "x", "-output", output}), 1);
    EXPECT_EQ(QProcess::execute(program, {"-input", input}), 2);
}
