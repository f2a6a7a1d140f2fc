// Scene objects: model and scene axes, entity bindings, and the face ranges of a board.
#include "EngineTestSupport.h"

#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

TEST(SceneObjectTest, PositionsAreInModelAxesAndAddUpToTheProject)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    Project project;
    auto* assembly = new Assembly(&project, Ogre::Vector3(1, 2, 3), Ogre::Vector3::ZERO);
    auto* board = new Board(assembly, Ogre::Vector3(10, 20, 30), Ogre::Vector3(5, 1, 7), 1);
    EXPECT_EQ(board->getSceneNode()->getPosition(), Ogre::Vector3(10, 30, 20))
        << "scene axes exchange Y and Z";
    EXPECT_EQ(board->getPosition(), Ogre::Vector3(10, 20, 30));
    EXPECT_EQ(board->getAbsolutePosition(), Ogre::Vector3(11, 22, 33));
    EXPECT_EQ(board->getParent(), assembly);
    EXPECT_EQ(project.getParent(), nullptr);

    Ogre::Entity* entity = board->getEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(Object::fromMovable(entity), board);
    EXPECT_EQ(entity->getQueryFlags(), Ogre::uint32(Object::KindBoard));
    EXPECT_EQ(entity->getMesh()->getName(), "Board_" + std::to_string(board->getId()) + "_0");
    // The board's box spans its size in scene axes.
    EXPECT_EQ(entity->getMesh()->getBounds().getMaximum(), Ogre::Vector3(5, 7, 1));
    EXPECT_EQ(assembly->getEntity(), nullptr) << "an assembly of size zero has no box";
    // Its display-free shape: thickness along the depth (size y) is shape orientation 2, 1 thick.
    EXPECT_EQ(board->getShape().getOrientation(), 2);
    EXPECT_EQ(board->getShape().getThickness(), 1.0f);
    EXPECT_EQ(board->getShape().getModelSize(), Ogre::Vector3(5, 1, 7));
}

TEST(SceneObjectTest, BoardFacesMapToSurfacesAndEdges)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    Board board(nullptr, Ogre::Vector3::ZERO, Ogre::Vector3(10, 1, 10), 1);
    struct Case
    {
        int position, subMesh, edge, surface;
    };
    const Case cases[] = {{0, 0, -1, 0},  {5, 0, -1, 0},  {6, 0, -1, 1},   {11, 0, -1, 1}, {12, 0, 0, -1},
                          {29, 0, 2, -1}, {35, 0, 3, -1}, {36, 0, -1, -1}, {2, 1, -1, -1}, {-1, 0, -1, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(board.getEdgeAtTriangle(c.position, c.subMesh), c.edge) << c.position;
        EXPECT_EQ(board.getSurfaceAtTriangle(c.position, c.subMesh), c.surface) << c.position;
    }
    EXPECT_FALSE(board.isSlanted(true));
    board.setSlanting(0.0f, 2.0f);
    EXPECT_FALSE(board.isSlanted(false));
    EXPECT_TRUE(board.isSlanted(true));
}
