#include "SceneViewConfig.h"

#include "HeadlessOgre.h"

#include <OGRE/OgreException.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
SceneViewConfig readText(const std::string& text, std::string* listing = nullptr)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("out.cfg").toStdString();
    std::ofstream(path) << text;
    std::ostringstream out;
    SceneViewConfig config = readSceneViewConfig(path, out);
    if (listing)
        *listing = out.str();
    return config;
}
} // namespace

TEST(SceneViewConfig, ReadsCameraLightsAndHierarchy)
{
    convertertest::ensureHeadlessOgre();
    std::string listing;
    const SceneViewConfig config =
        readText("[Camera]\nTargetX=10.5000\nOrbit=200\nRoll=3.1415\nFOV=0.7854\n[Lights]\nDirZ=-1\n"
                 "DirDiffuseRGBA=4278190335\nAmbientRGBA=2155905279\n[Hierarchy]\nMeshCount=2\n"
                 "MeshName=Cabinet\nMeshParent=-1\nMeshName=Door\nMeshParent=0\nrelation=0 2 \nrelation=1 \n",
                 &listing);
    ASSERT_TRUE(config.valid);
    EXPECT_DOUBLE_EQ(config.camera.TargetX, 10.5);
    EXPECT_DOUBLE_EQ(config.camera.Orbit, 200);
    EXPECT_DOUBLE_EQ(config.lights.dirZ, -1);
    EXPECT_EQ(config.lights.diffuse, Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(config.lights.ambient.r, 128.0f / 255.0f);
    EXPECT_EQ(config.lights.specular, Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_EQ(config.hierarchy.meshCount, 2);
    EXPECT_EQ(config.hierarchy.relations, (std::vector<std::vector<int>>{{0, 2}, {1}}));
    EXPECT_EQ(listing, "Cabinet\n-1\n0 2 \nDoor\n0\n1 \n");
}

TEST(SceneViewConfig, ValidityOfTheHierarchy)
{
    convertertest::ensureHeadlessOgre();
    struct Case
    {
        const char* hierarchy;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"MeshName=A\nMeshName=B\nMeshParent=-1\nrelation=0\nrelation=1\n", false},
        {"MeshName=A\nMeshParent=-1\nrelation=\n", false},
        {"MeshName=A\nMeshParent=-1\nrelation=  \n", false},
        {"MeshName=A\nMeshParent=-1\nrelation=3 \n", true},
    };
    for (const Case& c : cases)
    {
        const SceneViewConfig config = readText(std::string("[Hierarchy]\n") + c.hierarchy);
        EXPECT_EQ(config.valid, c.valid) << c.hierarchy;
        EXPECT_EQ(config.lights.diffuse, Ogre::ColourValue(0, 0, 0, 0));
    }
    EXPECT_THROW(readSceneViewConfig("/nonexistent/out.cfg", std::cout), Ogre::Exception);
    EXPECT_EQ(configPathFor("OUT.MESH"), "OUT.cfg");
}

TEST(SceneViewConfig, IndicesAreCheckedAgainstTheMesh)
{
    MeshHierarchy hierarchy;
    hierarchy.names = {"A", "B"};
    hierarchy.parents = {-1, 0};
    hierarchy.relations = {{0}, {1, 2}};
    EXPECT_EQ(checkSceneViewIndices(hierarchy, 3), "");
    EXPECT_NE(checkSceneViewIndices(hierarchy, 2), "");
    hierarchy.parents = {-1, 2};
    EXPECT_NE(checkSceneViewIndices(hierarchy, 3), "");
    hierarchy.parents = {-2, 0};
    EXPECT_NE(checkSceneViewIndices(hierarchy, 3), "");
    hierarchy.parents = {-1, 0};
    hierarchy.relations = {{-1}, {1}};
    EXPECT_NE(checkSceneViewIndices(hierarchy, 3), "");
}
