#include "IDTFSerializer.h"

#include "HeadlessOgre.h"
#include "TestScene.h"

#include <OGRE/Ogre.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace convertertest;

namespace
{
class IDTFSerializerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ensureHeadlessOgre();
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    // Exports and returns the file's text.
    std::string exportScene(const MeshHierarchy& hierarchy, const std::vector<TestSubMesh>& subs,
                            LightSettings lights = LightSettings())
    {
        Ogre::MeshPtr mesh = buildMesh("idtf-test", subs);
        m_bounds.clear();
        m_writer.exportMesh(hierarchy, mesh.get(), lights, m_bounds);
        releaseMesh(mesh);
        std::ifstream file(Ogre::IDTFSerializer::outputFileName);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static MeshHierarchy hierarchy(std::vector<std::string> names, std::vector<int> parents,
                                   std::vector<std::vector<int>> relations)
    {
        MeshHierarchy result;
        result.meshCount = static_cast<int>(names.size());
        result.names = std::move(names);
        result.parents = std::move(parents);
        result.relations = std::move(relations);
        return result;
    }

    static TestSubMesh triangle(const std::string& material = "NoSuchMaterial")
    {
        TestSubMesh sub;
        sub.material = material;
        sub.vertices = {TestVertex{{0, 0, 0}}, TestVertex{{1, 0, 0}}, TestVertex{{0, 1, 0}}};
        sub.indices = {0, 1, 2};
        return sub;
    }

    static bool contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }

    QTemporaryDir m_folder;
    QString m_previous;
    Ogre::IDTFSerializer m_writer;
    std::vector<std::string> m_bounds;
};
} // namespace

TEST_F(IDTFSerializerTest, HeaderLightNodesAndResourcesOfAnEmptyScene)
{
    LightSettings lights;
    lights.dirX = 0;
    lights.dirY = 0;
    lights.dirZ = 1;
    lights.diffuse = Ogre::ColourValue(1, 0.5f, 0, 1);
    lights.ambient = Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1);
    const std::string text = exportScene(hierarchy({}, {}, {}), {}, lights);
    const std::string expectedStart =
        "FILE_FORMAT \"IDTF\"\nFORMAT_VERSION 100\n\n"
        "NODE \"LIGHT\" {\n\tNODE_NAME \"Light0\"\n\tPARENT_LIST {\n\t\tPARENT_COUNT 1\n"
        "\t\tPARENT 0 {\n\t\t\tPARENT_NAME \"<NULL>\"\n\t\t\tPARENT_TM {\n"
        "\t\t\t\t1 0 0 0\n\t\t\t\t0 1 0 0\n\t\t\t\t0 0 1 0\n\t\t\t\t0 0 0 1\n"
        "\t\t\t}\n\t\t}\n\t}\n\tRESOURCE_NAME \"ResLight0\"\n}\n"
        "NODE \"LIGHT\" {\n\tNODE_NAME \"Light1\"\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(contains(text, "\t\t\t\t1.000000 0.000000 0.000000 0.000000\n"));
    EXPECT_TRUE(contains(
        text, "\n\nRESOURCE_LIST \"LIGHT\" {\n\tRESOURCE_COUNT 2\n\tRESOURCE 0 {\n"
              "\t\tRESOURCE_NAME \"ResLight0\"\n\t\tLIGHT_TYPE \"DIRECTIONAL\"\n"
              "\t\tLIGHT_COLOR 1 0.5 0 1\n\t\tLIGHT_ATTENUATION 1 0 0\n\t\tLIGHT_INTENSITY 1\n\t}\n"));
    EXPECT_TRUE(contains(text, "\t\tLIGHT_TYPE \"AMBIENT\"\n\t\tLIGHT_COLOR 0.25 0.25 0.25 1\n"));
    for (const char* list : {"SHADER", "MATERIAL", "TEXTURE", "MODEL"})
        EXPECT_TRUE(
            contains(text, std::string("\n\nRESOURCE_LIST \"") + list + "\" {\n\tRESOURCE_COUNT 0\n}\n\n"))
            << list;
    EXPECT_FALSE(contains(text, "NODE \"MODEL\""));
}

TEST_F(IDTFSerializerTest, NodeListFromTheHierarchy)
{
    // Panel (3 parts), its child Panel (1 part) listed first, Light0 with children and two parts,
    // a third Panel with no parts, and a child of Light0.
    const MeshHierarchy scene = hierarchy({"Pa\"nel", "Panel", "Light0", "Panel", "Knob"}, {-1, 0, -1, -1, 2},
                                          {{0, 1, 2}, {3}, {4, 5}, {}, {6}});
    std::vector<TestSubMesh> subs(7, triangle());
    const std::string text = exportScene(scene, subs);
    std::vector<std::string> names;
    for (const Ogre::IdtfNode& node : m_writer.nodes())
        names.push_back(node.nodeName + "|" + std::to_string(node.parentNode) + "|" +
                        std::to_string(node.subMesh));
    const std::vector<std::string> expected = {
        "Pa\"nel|-1|-1",        "Pa\"nel (Part#1)|0|0", "Pa\"nel (Part#2)|0|1",
        "Pa\"nel (Part#3)|0|2", "Pa\"nel (bounds)|0|0", "Panel|0|3",
        "Light0|-1|-1",         "Light0 (Part#1)|6|4",  "Light0 (Part#2)|6|5",
        "Light0 (bounds)|6|4",  "Panel#1|-1|-1",        "Knob|6|6"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(m_bounds, (std::vector<std::string>{"Pa\"nel (bounds)", "Light0 (bounds)"}));
    EXPECT_TRUE(contains(text, "\tNODE_NAME \"Light0#1\"\n"));
    EXPECT_TRUE(
        contains(text, "\tNODE_NAME \"Panel (Part#1)\"\n\tPARENT_LIST {\n\t\tPARENT_COUNT 1\n\t\tPARENT 0 {\n"
                       "\t\t\tPARENT_NAME \"Panel\"\n"));
    EXPECT_TRUE(
        contains(text, "\tNODE_NAME \"Panel#1\"\n\tPARENT_LIST {\n\t\tPARENT_COUNT 1\n\t\tPARENT 0 {\n"
                       "\t\t\tPARENT_NAME \"<NULL>\"\n\t\t\tPARENT_TM {\n\t\t\t\t1.000000 0.000000 0.000000 "
                       "0.000000\n\t\t\t\t0.000000 1.000000 0.000000 0.000000\n\t\t\t\t0.000000 0.000000 "
                       "1.000000 0.000000\n\t\t\t\t0.000000 0.000000 0.000000 1.000000\n\t\t\t}\n\t\t}\n\t}\n"
                       "\tRESOURCE_NAME \"<NULL>\"\n}\n"));
    EXPECT_TRUE(contains(text, "\tNODE_NAME \"Knob\"\n\tPARENT_LIST {\n\t\tPARENT_COUNT 1\n\t\tPARENT 0 {\n"
                               "\t\t\tPARENT_NAME \"Light0\"\n"));
    EXPECT_TRUE(contains(text, "\tRESOURCE_NAME \"ResModel8\"\n}\n"));
    EXPECT_TRUE(contains(text, "RESOURCE_LIST \"MODEL\" {\n\tRESOURCE_COUNT 9\n"));
}

TEST_F(IDTFSerializerTest, ParentCycleEndsWithARoot)
{
    exportScene(hierarchy({"A", "B"}, {1, 0}, {{0}, {0}}), {triangle()});
    ASSERT_EQ(m_writer.nodes().size(), 4u);
    EXPECT_EQ(m_writer.nodes()[0].nodeName, "B");
    EXPECT_EQ(m_writer.nodes()[0].parentNode, -1);
    EXPECT_EQ(m_writer.nodes()[2].nodeName, "A");
    EXPECT_EQ(m_writer.nodes()[2].parentNode, 0);
}

TEST_F(IDTFSerializerTest, MeshGeometryIsMirroredWeldedAndReversed)
{
    TestSubMesh sub;
    sub.material = "NoSuchMaterial";
    sub.withColour = true;
    sub.vertices.resize(7);
    sub.vertices[4].position = {1, 2, 3};
    sub.vertices[5].position = {4, 5, 6};
    sub.vertices[6].position = {1, 2, 3.0000004f};
    sub.vertices[6].normal = {0.5f, 0, 1};
    sub.vertices[5].colour = 0x80FF0000;
    sub.indices = {4, 5, 6};
    for (bool wide : {false, true})
    {
        sub.wideIndices = wide;
        const std::string text = exportScene(hierarchy({"Board"}, {-1}, {{0}}), {sub});
        EXPECT_TRUE(contains(text,
                             "\t\tMODEL_TYPE \"MESH\"\n\t\tMESH {\n\t\t\tFACE_COUNT 1\n"
                             "\t\t\tMODEL_POSITION_COUNT 3\n\t\t\tMODEL_NORMAL_COUNT 7\n"
                             "\t\t\tMODEL_DIFFUSE_COLOR_COUNT 7\n\t\t\tMODEL_SPECULAR_COLOR_COUNT 0\n"
                             "\t\t\tMODEL_TEXTURE_COORD_COUNT 0\n\t\t\tMODEL_BONE_COUNT 0\n"
                             "\t\t\tMODEL_SHADING_COUNT 1\n\t\t\tMODEL_SHADING_DESCRIPTION_LIST {\n"
                             "\t\t\t\tSHADING_DESCRIPTION 0 {\n\t\t\t\t\tTEXTURE_LAYER_COUNT 0\n"
                             "\t\t\t\t\tSHADER_ID 0\n\t\t\t\t}\n\t\t\t}\n"
                             "\t\t\tMESH_FACE_POSITION_LIST {\n\t\t\t\t1 2 1\n\t\t\t}\n"
                             "\t\t\tMESH_FACE_NORMAL_LIST {\n\t\t\t\t6 5 4\n\t\t\t}\n"
                             "\t\t\tMESH_FACE_SHADING_LIST {\n\t\t\t\t0\n\t\t\t}\n"
                             "\t\t\tMESH_FACE_DIFFUSE_COLOR_LIST {\n\t\t\t\t6 5 4\n\t\t\t}\n"
                             "\t\t\tMODEL_POSITION_LIST {\n\t\t\t\t-0.000000000 0.000000000 0.000000000\n"
                             "\t\t\t\t-1.000000000 2.000000000 3.000000000\n"
                             "\t\t\t\t-4.000000000 5.000000000 6.000000000\n\t\t\t}\n"
                             "\t\t\tMODEL_NORMAL_LIST {\n"))
            << text;
        EXPECT_TRUE(contains(text, "\t\t\t\t-0.5 0 1\n\t\t\t}\n\t\t\tMODEL_DIFFUSE_COLOR_LIST {\n"));
        EXPECT_TRUE(contains(text, "\t\t\t\t1 0 0 0.501961\n"));
        EXPECT_FALSE(contains(text, "MODIFIER \"SHADING\""));
    }
}

TEST_F(IDTFSerializerTest, LineListsAndEmptySubMeshes)
{
    TestSubMesh lines = triangle();
    lines.lines = true;
    lines.vertices.push_back(TestVertex{{2, 2, 2}});
    lines.indices = {0, 1, 2, 3};
    TestSubMesh empty = triangle();
    empty.indices.clear();
    const std::string text = exportScene(hierarchy({"Wire", "Empty"}, {-1, -1}, {{0}, {1}}), {lines, empty});
    EXPECT_TRUE(contains(text, "\t\tMODEL_TYPE \"LINE_SET\"\n\t\tLINE_SET {\n\t\t\tLINE_COUNT 2\n"
                               "\t\t\tMODEL_POSITION_COUNT 4\n"));
    EXPECT_TRUE(contains(text, "\t\t\tLINE_POSITION_LIST {\n\t\t\t\t0 1\n\t\t\t\t2 3\n\t\t\t}\n"));
    EXPECT_TRUE(contains(text, "\t\t\tLINE_SHADING_LIST {\n\t\t\t\t0\n\t\t\t\t0\n\t\t\t}\n"));
    EXPECT_TRUE(contains(text, "\t\t\tFACE_COUNT 0\n"));
    EXPECT_TRUE(contains(text, "\t\t\tMESH_FACE_POSITION_LIST {\n\t\t\t}\n"));
    const size_t lineSet = text.find("LINE_SET {");
    EXPECT_EQ(text.find("MODEL_BONE_COUNT", lineSet), text.find("MODEL_BONE_COUNT"));
    EXPECT_GT(text.find("MODEL_BONE_COUNT"), text.find("FACE_COUNT 0"));
}

TEST_F(IDTFSerializerTest, MaterialsShadersTexturesAndModifiers)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save("oak.png"));
    defineMaterial("Oak", "oak.png", Ogre::ColourValue(1, 1, 1, 1), 64);
    defineMaterial("Glass", std::string(), Ogre::ColourValue(0.5f, 0.5f, 1, 0.4f), 300);
    defineMaterial("Pine", "missing.png", Ogre::ColourValue::White, 0.25f);
    Ogre::MaterialPtr glass = Ogre::MaterialManager::getSingleton().getByName("Glass");
    glass->getTechnique(0)->getPass(0)->setAlphaRejectSettings(Ogre::CMPF_GREATER_EQUAL, 128);

    TestSubMesh oak = triangle("Oak");
    oak.withUv = true;
    oak.vertices[1].uv = {1, 0.5f};
    std::vector<TestSubMesh> subs = {oak, oak, triangle("Glass"), oak, triangle("Nothing")};
    subs[3].material = "Pine";
    const std::string text = exportScene(
        hierarchy({"A", "B", "C", "D", "E"}, {-1, -1, -1, -1, -1}, {{0}, {1}, {2}, {3}, {4}}), subs);
    EXPECT_TRUE(contains(text, "RESOURCE_LIST \"SHADER\" {\n\tRESOURCE_COUNT 3\n"));
    EXPECT_TRUE(
        contains(text, "\t\tRESOURCE_NAME \"ShaderModel1\"\n\t\tATTRIBUTE_LIGHTING_ENABLED \"TRUE\"\n"
                       "\t\tATTRIBUTE_ALPHA_TEST_ENABLED \"TRUE\"\n\t\tATTRIBUTE_USE_VERTEX_COLOR \"FALSE\"\n"
                       "\t\tSHADER_ALPHA_TEST_REFERENCE 0.501961\n\t\tSHADER_ALPHA_TEST_FUNCTION \"GEQUAL\"\n"
                       "\t\tSHADER_MATERIAL_NAME \"Material1\"\n\t\tSHADER_ACTIVE_TEXTURE_COUNT 0\n\t}\n"));
    EXPECT_TRUE(contains(text, "\t\tSHADER_ACTIVE_TEXTURE_COUNT 1\n\t\tSHADER_TEXTURE_LAYER_LIST {\n"
                               "\t\t\tTEXTURE_LAYER 0 {\n\t\t\t\tTEXTURE_NAME \"Texture1\"\n"));
    EXPECT_TRUE(contains(text, "\t\tRESOURCE_NAME \"Material0\"\n\t\tMATERIAL_AMBIENT 1 1 1 1\n"
                               "\t\tMATERIAL_DIFFUSE 1 1 1 1\n\t\tMATERIAL_SPECULAR 0 0 0 1\n"
                               "\t\tMATERIAL_EMISSIVE 0 0 0 1\n\t\tMATERIAL_REFLECTIVITY 0.5\n"
                               "\t\tMATERIAL_OPACITY 1\n"))
        << text;
    EXPECT_TRUE(contains(text, "\t\tMATERIAL_REFLECTIVITY 1\n\t\tMATERIAL_OPACITY 0.4\n"));
    EXPECT_TRUE(contains(text, "\t\tMATERIAL_REFLECTIVITY 0.25\n"));
    EXPECT_TRUE(
        contains(text, "RESOURCE_LIST \"TEXTURE\" {\n\tRESOURCE_COUNT 2\n\tRESOURCE 0 {\n"
                       "\t\tRESOURCE_NAME \"Texture0\"\n\t\tTEXTURE_PATH \"texture0.tga\"\n\t}\n"
                       "\tRESOURCE 1 {\n\t\tRESOURCE_NAME \"Texture1\"\n\t\tTEXTURE_PATH \"missing.png\"\n"));
    EXPECT_TRUE(contains(text, "\t\t\t\t\tTEXTURE_LAYER_COUNT 1\n\t\t\t\t\tTEXTURE_COORD_DIMENSION_LIST {\n"
                               "\t\t\t\t\t\tTEXTURE_LAYER 0 DIMENSION: 2\n\t\t\t\t\t}\n"));
    EXPECT_TRUE(contains(text, "\t\t\tMESH_FACE_TEXTURE_COORD_LIST {\n\t\t\t\tFACE 0 {\n"
                               "\t\t\t\tTEXTURE_LAYER 0 TEX_COORD: 2 1 0\n\t\t\t\t}\n\t\t\t}\n"));
    EXPECT_TRUE(contains(text, "\t\t\tMODEL_TEXTURE_COORD_LIST {\n\t\t\t\t0 0 0 0\n\t\t\t\t1 0.5 0 0\n"));
    EXPECT_TRUE(contains(text,
                         "\nMODIFIER \"SHADING\" {\n\tMODIFIER_NAME \"B\"\n\tPARAMETERS {\n"
                         "\t\tSHADER_LIST_COUNT 1\n\t\tSHADING_GROUP {\n\t\t\tSHADER_LIST 0 {\n"
                         "\t\t\t\tSHADER_COUNT 1\n\t\t\t\tSHADER_NAME_LIST {\n"
                         "\t\t\t\t\tSHADER 0 NAME: \"ShaderModel0\"\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n"));
    EXPECT_TRUE(contains(text, "\tMODIFIER_NAME \"C\"\n"));
    EXPECT_FALSE(contains(text, "\tMODIFIER_NAME \"E\"\n"));
    EXPECT_EQ(m_writer.convertedTextures(), std::vector<std::string>{"texture0.tga"});
    EXPECT_TRUE(QFile::exists("texture0.tga"));
    m_writer.removeTextureFiles();
    EXPECT_FALSE(QFile::exists("texture0.tga"));
}

TEST_F(IDTFSerializerTest, SharedVertexDataIsRefused)
{
    Ogre::MeshPtr mesh = buildMesh("shared-test", {triangle()});
    mesh->sharedVertexData = new Ogre::VertexData();
    m_bounds = {"kept"};
    m_writer.exportMesh(hierarchy({"A"}, {-1}, {{0}}), mesh.get(), LightSettings(), m_bounds);
    std::ifstream file(Ogre::IDTFSerializer::outputFileName);
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(file.peek(), std::ifstream::traits_type::eof());
    EXPECT_EQ(m_bounds, std::vector<std::string>{"kept"});
    releaseMesh(mesh);
}
