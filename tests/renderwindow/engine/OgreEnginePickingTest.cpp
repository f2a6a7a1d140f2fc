// Exact triangle picking, the object registry and vertex snapping on a small scene.
#include "EngineTestSupport.h"

#include "SceneTestNodes.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

using enginetest::EngineWithView;

namespace
{
const Ogre::Vector3 kDown(0, 0, -1);

// A board placed and sized in scene axes, its thickness along scene Z (model Y).
Board* boardAt(Object* parent, const Ogre::Vector3& scenePosition, const Ogre::Vector3& sceneSize)
{
    return scenetest::makeBoard(parent, Object::swapYZ(scenePosition), Object::swapYZ(sceneSize), 1);
}

// A 4 x 4 grid of unit quads at height z, two triangles per quad, row by row; the triangles
// from firstOfSecond on go into a second sub-mesh.
Ogre::Entity* gridEntity(OgreEngine* engine, const std::string& name, float z, size_t firstOfSecond = 32)
{
    std::vector<Ogre::Vector3> positions;
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x)
            positions.emplace_back(float(x), float(y), z);
    std::vector<Ogre::uint32> all;
    for (Ogre::uint32 y = 0; y < 4; ++y)
        for (Ogre::uint32 x = 0; x < 4; ++x)
        {
            const Ogre::uint32 a = y * 5 + x, b = a + 1, c = a + 6, d = a + 5;
            all.insert(all.end(), {a, b, c, a, c, d});
        }
    std::vector<std::vector<Ogre::uint32>> subMeshes{std::vector<Ogre::uint32>(
        all.begin(), all.begin() + static_cast<long>(3 * std::min<size_t>(firstOfSecond, 32)))};
    if (firstOfSecond < 32)
        subMeshes.emplace_back(all.begin() + static_cast<long>(3 * firstOfSecond), all.end());
    enginetest::makeTriangleMesh(name, positions, subMeshes, {"Default", "Plastic"});
    Ogre::Entity* entity = engine->getSceneManager()->createEntity(name);
    engine->getSceneManager()->getRootSceneNode()->attachObject(entity);
    return entity;
}
} // namespace

TEST(OgreEnginePickingTest, RayFindsTheTrianglesBehindANearBoundingBox)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    // The project node deletes the nodes made under it when it goes.
    const scenetest::ProjectTree tree;
    Project& project = *tree;
    Board* far = boardAt(&project, Ogre::Vector3(0, 0, 0), Ogre::Vector3(10, 10, 1));
    // A lone triangle nearer the camera; its bounding box is the whole 10 x 10 square.
    enginetest::makeTriangleMesh("Wedge", {{0, 0, 10}, {10, 0, 10}, {0, 10, 10}}, {{0, 1, 2}});
    Ogre::Entity* wedge = engine->getSceneManager()->createEntity("Wedge");
    engine->getSceneManager()->getRootSceneNode()->attachObject(wedge);

    Ogre::Vector3 hit;
    std::string material;
    EXPECT_EQ(engine->pickEntityByRay(Ogre::Ray({8, 8, 50}, kDown), 0xFFFFFFFF, &hit, &material),
              far->getDetailedEntity()) << "the solid board shows its detailed mesh";
    EXPECT_TRUE(hit.positionEquals(Ogre::Vector3(8, 8, 1), 1e-4f));
    EXPECT_EQ(material, far->getDetailedEntity()->getSubEntity(0)->getMaterialName());
    EXPECT_EQ(engine->pickObjectByRay(Ogre::Ray({8, 8, 50}, kDown), 0xFFFFFFFF), far);

    // Through the triangle itself the wedge is nearer; it has no scene object.
    EXPECT_EQ(engine->pickEntityByRay(Ogre::Ray({2, 2, 50}, kDown), 0xFFFFFFFF), wedge);
    EXPECT_EQ(engine->pickObjectByRay(Ogre::Ray({2, 2, 50}, kDown), 0xFFFFFFFF), nullptr);
    // The query mask leaves the board out; a miss finds nothing.
    EXPECT_EQ(engine->pickEntityByRay(Ogre::Ray({8, 8, 50}, kDown), objectKindBits(ObjectKind::Hardware)),
              nullptr);
    EXPECT_EQ(engine->pickEntityByRay(Ogre::Ray({30, 30, 50}, kDown), 0xFFFFFFFF), nullptr);
}

TEST(OgreEnginePickingTest, HitReportsItsTrianglePositionAndSubMesh)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    Ogre::Entity* single = gridEntity(engine, "Grid", 5.0f);
    // The twentieth triangle: the second one of quad 9 (row 2, column 1).
    const Ogre::Ray ray({1.2f, 2.8f, 50}, kDown);
    int triangle = -1, subMesh = -1;
    EXPECT_EQ(engine->pickEntityByRay(ray, 0xFFFFFFFF, nullptr, nullptr, &triangle, &subMesh), single);
    EXPECT_EQ(triangle, 59);
    EXPECT_EQ(subMesh, 0);

    single->setVisible(false);
    Ogre::Entity* split = gridEntity(engine, "SplitGrid", 5.0f, 8);
    std::string material;
    EXPECT_EQ(engine->pickEntityByRay(ray, 0xFFFFFFFF, nullptr, &material, &triangle, &subMesh), split);
    EXPECT_EQ(triangle, 59 - 24);
    EXPECT_EQ(subMesh, 1);
    EXPECT_EQ(material, "Plastic");
}

TEST(OgreEnginePickingTest, SubMeshOfIndexAndDistanceToRay)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    Ogre::Entity* split = gridEntity(engine, "SplitGrid", 0.0f, 8);
    int position = -1, subMesh = -1;
    EXPECT_TRUE(OgreEngine::findSubMeshOfIndex(split->getMesh(), 23, position, subMesh));
    EXPECT_EQ(position, 23);
    EXPECT_EQ(subMesh, 0);
    EXPECT_TRUE(OgreEngine::findSubMeshOfIndex(split->getMesh(), 24, position, subMesh));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(subMesh, 1);
    EXPECT_FALSE(OgreEngine::findSubMeshOfIndex(split->getMesh(), 96, position, subMesh));

    Ogre::Vector3 foot;
    EXPECT_FLOAT_EQ(OgreEngine::distanceToRay(Ogre::Ray({0, 0, 0}, {0, 0, -2}), {3, 4, -7}, foot), 5.0f);
    EXPECT_TRUE(foot.positionEquals(Ogre::Vector3(0, 0, -7)));
}

TEST(OgreEnginePickingTest, NearestVertexHonoursKindMaskAndDistance)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    // The project node deletes the nodes made under it when it goes.
    const scenetest::ProjectTree tree;
    Project& project = *tree;
    Board* board = boardAt(&project, Ogre::Vector3(0, 0, 0), Ogre::Vector3(10, 10, 1));
    boardAt(&project, Ogre::Vector3(20, 0, 0), Ogre::Vector3(10, 10, 1));
    const Ogre::Ray ray({10.3f, 9.6f, 50}, kDown);

    Ogre::Vector3 point(-1, -1, -1);
    EXPECT_EQ(engine->pickNearestVertex(ray, objectKindBits(ObjectKind::Board), point, 0.0f), nullptr);
    EXPECT_EQ(point, Ogre::Vector3(-1, -1, -1)) << "untouched when nothing qualifies";
    EXPECT_EQ(engine->pickNearestVertex(ray, objectKindBits(ObjectKind::Hardware), point, -1.0f), nullptr);

    // The corner (10, 10) is 0.5 from the ray; the point is the foot on the ray.
    EXPECT_EQ(engine->pickNearestVertex(ray, objectKindBits(ObjectKind::Board), point, -1.0f),
              board->getDetailedEntity());
    EXPECT_NEAR(point.x, 10.3f, 1e-4f);
    EXPECT_NEAR(point.y, 9.6f, 1e-4f);
    EXPECT_EQ(engine->pickNearestVertex(ray, objectKindBits(ObjectKind::Board), point, 0.4f), nullptr);
    EXPECT_EQ(engine->pickNearestVertex(ray, objectKindBits(ObjectKind::Board), point, 0.6f),
              board->getDetailedEntity());
}

TEST(OgreEnginePickingTest, ObjectsRegisterByIdForTheirLifetime)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    auto* project = new Project();
    Board* board = boardAt(project, Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 1, 1));
    const int boardId = board->getId();
    EXPECT_NE(project->getId(), boardId);
    EXPECT_EQ(engine->findObject(boardId), board);
    EXPECT_EQ(engine->findObject(project->getId()), project);
    scenetest::deleteTree(project);
    EXPECT_EQ(engine->findObject(boardId), nullptr);
    EXPECT_EQ(engine->findObject(-5), nullptr);
}
