// The camera controller of a view: turns orbit, pan, zoom, fit and zoom-to-area requests into the
// placement and projection of the view's Ogre camera.
#pragma once

#include <OGRE/OgreRay.h>
#include <OGRE/OgreVector.h>

#include <vector>

class Object;

namespace Ogre
{
class Camera;
class Entity;
class SceneNode;
} // namespace Ogre

// A zoom rectangle with the objects picked inside it and the rays that picked them.
struct ZoomAreaRequest
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::vector<Object*> objects;
    std::vector<Ogre::Ray> rays;
    // Viewport pixels when set; model coordinates in the view plane when not.
    bool screenCoordinates = true;
};

class ViewCamera
{
  public:
    enum FocusKind
    {
        FocusPoint = 0,
        FocusEntity = 1,
        FocusObject = 2
    };

    // The camera must hang from a scene node of its own; the controller moves that node.
    explicit ViewCamera(Ogre::Camera* camera);
    ViewCamera(const ViewCamera& other);
    ViewCamera& operator=(const ViewCamera&) = delete;
    virtual ~ViewCamera();

    virtual void reset() = 0;
    virtual void activate() = 0;
    virtual void setPlane(int) {}
    virtual void translate(const Ogre::Vector3& vector) = 0;
    virtual void pan(const Ogre::Vector3& vector) = 0;
    virtual void rotate(float, float, float) {}
    virtual void zoom(float factor, const Ogre::Ray& ray, float limit) = 0;
    virtual void setDistance(float) {}
    virtual void zoomToArea(ZoomAreaRequest request) = 0;
    // mode FocusEntity fits the entity, FocusObject the object; nothing for a null target.
    virtual void fit(Object* object, Ogre::Entity* entity, int mode) = 0;
    void fitObject(Object* object) { fit(object, nullptr, FocusObject); }
    void fitEntity(Ogre::Entity* entity) { fit(nullptr, entity, FocusEntity); }
    virtual void update() = 0;
    virtual void setState(const Ogre::Vector3& position, const Ogre::Vector3& angles, float zoom) = 0;
    virtual float getZoom() const { return 0.0f; }
    virtual Ogre::Vector3 getTarget() { return Ogre::Vector3::ZERO; }
    virtual Ogre::Vector3 getAngles() const { return Ogre::Vector3::ZERO; }

    void setTargetPoint(const Ogre::Vector3& point);
    void focusEntity(Ogre::Entity* entity);
    void focusObject(Object* object, bool fitToIt);
    void clearFocus();
    void setCamera(Ogre::Camera* camera) { m_camera = camera; }
    Ogre::Camera* getCamera() const { return m_camera; }
    int getFocusKind() const { return m_focusKind; }

  protected:
    Ogre::SceneNode* node() const;
    Ogre::Vector3 cameraPosition() const;
    void setCameraPosition(const Ogre::Vector3& position);
    Ogre::Vector3 cameraDirection() const;
    float aspectRatio() const;
    // The eight corners of the world box of the object's node (updated first), or of the entity's
    // world box; false when there is nothing to fit.
    static bool worldBox(Object* object, Ogre::Entity* entity, Ogre::AxisAlignedBox& box);

    Ogre::Camera* m_camera;
    bool m_pending = true;
    Ogre::Vector3 m_target = Ogre::Vector3::ZERO;
    int m_focusKind = FocusPoint;
    Object* m_focusObject = nullptr;
    Ogre::Entity* m_focusEntity = nullptr;
};
