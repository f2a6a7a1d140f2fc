// The camera controller of the six orthographic plane views (Back, Front, Top, Bottom, Left, Right).
#pragma once

#include "renderwindow/views/ViewCamera.h"

class PlainViewCamera : public ViewCamera
{
  public:
    enum Plane
    {
        PlaneNone = 0,
        PlaneBack = 1,
        PlaneFront = 2,
        PlaneTop = 3,
        PlaneBottom = 4,
        PlaneLeft = 5,
        PlaneRight = 6
    };

    explicit PlainViewCamera(Ogre::Camera* camera);
    PlainViewCamera(const PlainViewCamera& other);

    void reset() override;
    void activate() override;
    void setPlane(int index) override;
    void translate(const Ogre::Vector3& vector) override;
    void pan(const Ogre::Vector3& vector) override;
    void zoom(float factor, const Ogre::Ray& ray, float limit) override;
    void zoomToArea(ZoomAreaRequest request) override;
    void fit(Object* object, Ogre::Entity* entity, int mode) override;
    void update() override;
    void setState(const Ogre::Vector3& position, const Ogre::Vector3& angles, float zoom) override;
    float getZoom() const override;
    Ogre::Vector3 getTarget() override { return m_target; }

    int getPlane() const { return m_plane; }

  private:
    // The axis that points into the screen for the current plane: 0 x, 1 y, 2 z.
    int depthAxis() const;

    int m_plane = PlaneNone;
};
