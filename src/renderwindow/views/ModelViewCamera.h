// The perspective view's camera controller: an orbit (or fly) camera around a target point.
#pragma once

#include "renderwindow/views/ViewCamera.h"

#include <OGRE/OgreAxisAlignedBox.h>

#include <vector>

class ModelViewCamera : public ViewCamera
{
  public:
    explicit ModelViewCamera(Ogre::Camera* camera);
    ModelViewCamera(const ModelViewCamera& other);
    ~ModelViewCamera() override;

    void reset() override;
    void activate() override;
    void translate(const Ogre::Vector3& vector) override;
    void pan(const Ogre::Vector3& vector) override;
    void rotate(float yaw, float pitch, float roll) override;
    void zoom(float factor, const Ogre::Ray& ray, float limit) override;
    void setDistance(float distance) override;
    void zoomToArea(ZoomAreaRequest request) override;
    void fit(Object* object, Ogre::Entity* entity, int mode) override;
    void update() override;
    void setState(const Ogre::Vector3& position, const Ogre::Vector3& angles, float zoom) override;
    float getZoom() const override { return m_distance; }
    Ogre::Vector3 getTarget() override;
    Ogre::Vector3 getAngles() const override { return Ogre::Vector3(m_yaw, m_pitch, m_roll); }

    void setFlyMode(bool on) { m_flyMode = on; }
    bool isFlyMode() const { return m_flyMode; }
    float getDistance() const { return m_distance; }
    // The factor of the last zoom of any perspective camera.
    static float lastZoomFactor();

  private:
    // Places the camera at the target minus the direction times the distance and reflects the view.
    void place(const Ogre::Plane& rememberedPlane, bool remembered);
    bool cameraInsideBoard();
    // The boxes cameraInsideBoard tests, gathered once while one fit or update places the camera (the
    // scene stands still meanwhile): held for the scope of the outermost BoardBoxesScope.
    class BoardBoxesScope;
    void gatherBoardBoxes();

    // A shown board-mask object's world box, and the box grown by the margin the camera keeps.
    struct BoardBox
    {
        Ogre::AxisAlignedBox box;
        Ogre::AxisAlignedBox grown;
    };

    bool m_flyMode = false;
    bool m_dirty = true;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    float m_roll = 0.0f;
    float m_distance = 100.0f;
    Object* m_picked = nullptr;
    std::vector<BoardBox> m_boardBoxes;
    bool m_boardBoxesHeld = false;
};
