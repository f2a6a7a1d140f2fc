// The camera controllers on a real camera: clip distances, zoom limits and directions, fitting,
// backing out of boards, and zoom rectangles in the plane views.
#include "EngineTestSupport.h"

#include "ViewsTestSupport.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/PlainViewCamera.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

namespace
{
Ogre::Vector3 position(Ogre::Camera* camera)
{
    return camera->getParentSceneNode()->getPosition();
}
} // namespace

TEST(CameraTest, OrbitCameraClipsZoomsWithinItsLimitAndBacksOutOfBoards)
{
    enginetest::EngineWithView live;
    ASSERT_NE(live.camera(), nullptr);
    ModelViewCamera orbit(live.camera());
    orbit.reset();
    orbit.activate();
    orbit.setDistance(50.0f);
    orbit.update();
    EXPECT_FLOAT_EQ(live.camera()->getNearClipDistance(), 0.1f) << "the clip base is never below 100";
    EXPECT_FLOAT_EQ(live.camera()->getFarClipDistance(), 10000.0f);
    EXPECT_TRUE(live.camera()->isReflected()) << "orbit mode reflects about the target's z plane";

    const Ogre::Ray ray(Ogre::Vector3(0, 0, 50), Ogre::Vector3(0, 0, -1));
    orbit.setDistance(500.0f);
    orbit.zoom(1.25f, ray, 500.0f);
    EXPECT_FLOAT_EQ(orbit.getDistance(), 500.0f) << "zooming out stops at the limit";
    orbit.zoom(0.8f, ray, 500.0f);
    EXPECT_FLOAT_EQ(orbit.getDistance(), 400.0f) << "zooming in is never limited";
    EXPECT_FLOAT_EQ(ModelViewCamera::lastZoomFactor(), 0.8f);

    const Ogre::Vector3 before = position(live.camera());
    orbit.fit(nullptr, nullptr, ViewCamera::FocusObject);
    EXPECT_EQ(position(live.camera()), before) << "fitting nothing changes nothing";

    // A camera that would stand inside a board backs away until it is outside the board's box.
    std::unique_ptr<Object> owner(viewstest::makeBoard(nullptr, Ogre::Vector3(-20, -20, -20), Ogre::Vector3(40, 40, 40), 0));
    Object& board = *owner;
    // Scene queries read the world bounds that a frame leaves behind.
    live.window()->update(true);
    orbit.setTargetPoint(Ogre::Vector3::ZERO);
    orbit.setDistance(5.0f);
    orbit.update();
    Ogre::AxisAlignedBox box = board.getEntity()->getWorldBoundingBox(true);
    EXPECT_FALSE(box.contains(position(live.camera())));
    box.setExtents(box.getMinimum() - 0.5f, box.getMaximum() + 0.5f);
    EXPECT_TRUE(box.contains(position(live.camera()))) << "it stops just outside";

    // Fitting a board frames it whole.
    orbit.focusObject(&board, true);
    orbit.update();
    const Ogre::Matrix4 viewProjection =
        live.camera()->getProjectionMatrix() * live.camera()->getViewMatrix();
    for (const Ogre::Vector3& corner : board.getEntity()->getWorldBoundingBox(true).getAllCorners())
    {
        const Ogre::Vector3 p = viewProjection * corner;
        EXPECT_LE(std::abs(p.x), 1.0f);
        EXPECT_LE(std::abs(p.y), 1.0f);
    }
}

TEST(CameraTest, PlaneCameraLooksAlongItsAxisAndZoomsToRectangles)
{
    enginetest::EngineWithView live;
    ASSERT_NE(live.camera(), nullptr);
    PlainViewCamera plane(live.camera());
    plane.reset();
    plane.setPlane(PlainViewCamera::PlaneTop);
    plane.activate();
    const Ogre::Vector3 down = live.camera()->getRealDirection();
    EXPECT_NEAR(down.y, -1.0f, 1e-5f) << "the top view looks down";
    EXPECT_EQ(live.camera()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);

    std::unique_ptr<Object> owner(viewstest::makeBoard(nullptr, Ogre::Vector3(0, 0, 0), Ogre::Vector3(30, 10, 2), 0));
    Object& board = *owner;
    plane.focusObject(&board, true);
    plane.update();
    EXPECT_GT(live.camera()->getOrthoWindowWidth(), 30.0f * 1.29f) << "the fit leaves a margin";

    const float width = live.camera()->getOrthoWindowWidth();
    ZoomAreaRequest model;
    model.screenCoordinates = false;
    model.left = model.right = 3;
    model.top = model.bottom = 4;
    plane.zoomToArea(model);
    EXPECT_FLOAT_EQ(live.camera()->getOrthoWindowWidth(), width)
        << "an empty model rectangle changes nothing";

    ZoomAreaRequest click;
    click.left = click.right = 10;
    click.top = click.bottom = 10;
    plane.zoomToArea(click);
    plane.update();
    EXPECT_FLOAT_EQ(live.camera()->getOrthoWindowWidth(), width) << "a click only re-centres";

    ZoomAreaRequest area;
    area.left = 100;
    area.right = 160;
    area.top = 100;
    area.bottom = 130;
    plane.zoomToArea(area);
    EXPECT_LT(live.camera()->getOrthoWindowWidth(), width / 3.0f);

    const float height = live.camera()->getOrthoWindowHeight();
    plane.zoom(1.25f, Ogre::Ray(position(live.camera()), down), height);
    EXPECT_FLOAT_EQ(live.camera()->getOrthoWindowHeight(), height) << "zooming out stops at the limit";
}
