// Orthographic placement, pan, zoom at the pointer, fit and zoom to a rectangle in the plane views.
#include "renderwindow/views/PlainViewCamera.h"

#include "renderwindow/scene/Object.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

PlainViewCamera::PlainViewCamera(Ogre::Camera* camera) : ViewCamera(camera) {}

PlainViewCamera::PlainViewCamera(const PlainViewCamera& other) : ViewCamera(other), m_plane(other.m_plane) {}

float PlainViewCamera::getZoom() const
{
    return m_camera->getOrthoWindowHeight();
}

int PlainViewCamera::depthAxis() const
{
    switch (m_plane)
    {
    case PlaneBack:
    case PlaneFront:
        return 2;
    case PlaneLeft:
    case PlaneRight:
        return 0;
    default:
        return 1;
    }
}

void PlainViewCamera::reset()
{
    setTargetPoint(Ogre::Vector3::ZERO);
    m_camera->setOrthoWindowWidth(100.0f);
}

void PlainViewCamera::activate()
{
    m_pending = true;
    m_camera->enableReflection(Ogre::Plane(Ogre::Vector3::UNIT_Z, 0.0f));
    m_camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    node()->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    setPlane(m_plane);
    update();
}

void PlainViewCamera::setPlane(int index)
{
    const float p = 10.0f * m_camera->getOrthoWindowHeight();
    const Ogre::Vector3 t = m_target;
    Ogre::Quaternion orientation;
    Ogre::Vector3 position;
    switch (index)
    {
    case PlaneBack:
        orientation = Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
        position = Ogre::Vector3(t.x, t.y, -p);
        break;
    case PlaneFront:
        orientation = Ogre::Quaternion::IDENTITY;
        position = Ogre::Vector3(t.x, t.y, p);
        break;
    case PlaneTop:
        orientation = Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X);
        position = Ogre::Vector3(t.x, p, t.z);
        break;
    case PlaneBottom:
        orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
        position = Ogre::Vector3(t.x, -p, t.z);
        break;
    case PlaneLeft:
        orientation = Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y);
        position = Ogre::Vector3(-p, t.y, t.z);
        break;
    case PlaneRight:
        orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
        position = Ogre::Vector3(p, t.y, t.z);
        break;
    default:
        return;
    }
    node()->setOrientation(orientation);
    setCameraPosition(position);
    m_plane = index;
    m_camera->setOrthoWindowWidth(100.0f);
    m_camera->setNearClipDistance(2.0f * p * 0.001f);
    m_camera->setFarClipDistance(2.0f * p * 100.0f);
    if (m_focusKind == FocusEntity && m_focusEntity)
        focusEntity(m_focusEntity);
    else if (m_focusKind == FocusObject && m_focusObject)
        focusObject(m_focusObject, true);
}

void PlainViewCamera::translate(const Ogre::Vector3& vector)
{
    setCameraPosition(cameraPosition() + vector * 1.25f);
    m_target = cameraPosition();
}

void PlainViewCamera::pan(const Ogre::Vector3& vector)
{
    setCameraPosition(cameraPosition() + node()->getOrientation() * (vector * 1.25f));
    m_target = cameraPosition();
}

void PlainViewCamera::zoom(float factor, const Ogre::Ray& ray, float limit)
{
    if (m_camera->getOrthoWindowHeight() >= limit && factor > 1.0f)
        return;
    Ogre::Vector3 position = cameraPosition();
    position.z = -position.z;
    Ogre::Vector3 origin = ray.getOrigin();
    const int depth = depthAxis();
    position[depth] = 0.0f;
    origin[depth] = 0.0f;
    Ogre::Vector3 v = 0.25f * (origin - position);
    if (factor < 1.0f)
        v = -v;
    v.x = -v.x;
    v.y = -v.y;
    setCameraPosition(cameraPosition() + v);
    m_camera->setOrthoWindowWidth(m_camera->getOrthoWindowWidth() * factor);
    m_target = cameraPosition();
}

void PlainViewCamera::zoomToArea(ZoomAreaRequest request)
{
    const int left = std::min(request.left, request.right), right = std::max(request.left, request.right);
    const int top = std::min(request.top, request.bottom), bottom = std::max(request.top, request.bottom);
    Ogre::AxisAlignedBox box;
    if (request.screenCoordinates)
    {
        if (!m_camera->getViewport())
            return;
        const float width = float(m_camera->getViewport()->getActualWidth());
        const float height = float(m_camera->getViewport()->getActualHeight());
        auto originAt = [&](float x, float y)
        {
            Ogre::Vector3 o = m_camera->getCameraToViewportRay(x / width, y / height).getOrigin();
            o.z = -o.z;
            return o;
        };
        m_target = originAt(0.5f * (left + right), 0.5f * (top + bottom));
        m_focusKind = FocusPoint;
        m_focusObject = nullptr;
        m_focusEntity = nullptr;
        m_pending = true;
        if (left == right && top == bottom)
            return;
        const Ogre::Matrix4& view = m_camera->getViewMatrix();
        for (const auto& xy : {std::make_pair(left, top), std::make_pair(right, top),
                               std::make_pair(left, bottom), std::make_pair(right, bottom)})
            box.merge(view * originAt(float(xy.first), float(xy.second)));
    }
    else
    {
        if (left == right || top == bottom)
            return;
        Ogre::Vector3 target;
        switch (m_plane)
        {
        case PlaneBack:
        case PlaneFront:
            target = Ogre::Vector3(float((left + right) / 2), float((top + bottom) / 2), 0.0f);
            break;
        case PlaneLeft:
        case PlaneRight:
            target = Ogre::Vector3(0.0f, float((top + bottom) / 2), -float((left + right) / 2));
            break;
        default:
            target = Ogre::Vector3(float((left + right) / 2), 0.0f, -float((top + bottom) / 2));
            break;
        }
        setTargetPoint(target);
        for (int x : {left, right})
            for (int y : {top, bottom})
                box.merge(Ogre::Vector3(float(x), float(y), target.z));
    }
    const Ogre::Vector3 size = box.getSize();
    m_camera->setOrthoWindowWidth(std::max(size.x, aspectRatio() * size.y));
}

void PlainViewCamera::fit(Object* object, Ogre::Entity* entity, int mode)
{
    Ogre::AxisAlignedBox b;
    if ((mode == FocusObject && !object) || (mode == FocusEntity && !entity) ||
        !worldBox(mode == FocusObject ? object : nullptr, mode == FocusEntity ? entity : nullptr, b))
        return;
    const Ogre::Matrix4& view = m_camera->getViewMatrix();
    Ogre::AxisAlignedBox a;
    const Ogre::AxisAlignedBox::Corners corners = b.getAllCorners();
    for (int i = 0; i < 8; ++i)
        a.merge(view * corners[i]);
    const float w = a.getSize().x, h = a.getSize().y;
    m_camera->setOrthoWindowWidth(std::max(w, aspectRatio() * h) * 1.3f);

    const Ogre::Vector3& lo = b.getMinimum();
    Ogre::Vector3 half, corner;
    switch (m_plane)
    {
    case PlaneBack:
    case PlaneFront:
        half = Ogre::Vector3(w, h, 0.0f);
        corner = Ogre::Vector3(lo.x, lo.y, 0.0f);
        break;
    case PlaneLeft:
    case PlaneRight:
        half = Ogre::Vector3(0.0f, h, -w);
        corner = Ogre::Vector3(0.0f, lo.y, -lo.z);
        break;
    default:
        half = Ogre::Vector3(w, 0.0f, -h);
        corner = Ogre::Vector3(lo.x, 0.0f, -lo.z);
        break;
    }
    m_target = 0.5f * half + corner;
    m_pending = true;

    // Keep the camera outside the box.
    Ogre::Vector3 position = cameraPosition();
    const Ogre::Vector3& hi = b.getMaximum();
    switch (m_plane)
    {
    case PlaneBack:
        if (lo.z < position.z)
            position.z = lo.z * 1.1f;
        break;
    case PlaneFront:
        if (hi.z > position.z)
            position.z = hi.z * 1.1f;
        break;
    case PlaneTop:
        if (hi.y > position.y)
            position.y = hi.y * 1.1f;
        break;
    case PlaneBottom:
        if (lo.y < position.y)
            position.y = lo.y * 1.1f;
        break;
    case PlaneLeft:
        if (lo.x < position.x)
            position.x = lo.x * 1.1f;
        break;
    case PlaneRight:
        if (hi.x > position.x)
            position.x = hi.x * 1.1f;
        break;
    default:
        break;
    }
    setCameraPosition(position);
}

void PlainViewCamera::update()
{
    if (!m_pending)
        return;
    m_pending = false;
    Ogre::Vector3 position = cameraPosition();
    const int depth = depthAxis();
    for (int axis = 0; axis < 3; ++axis)
        if (axis != depth)
            position[axis] = m_target[axis];
    setCameraPosition(position);
}

void PlainViewCamera::setState(const Ogre::Vector3& position, const Ogre::Vector3&, float zoom)
{
    m_target = position;
    setCameraPosition(position);
    m_camera->setOrthoWindowHeight(zoom);
    m_pending = true;
    update();
}
