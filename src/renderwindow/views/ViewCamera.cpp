// Focus handling shared by both camera controllers.
#include "renderwindow/views/ViewCamera.h"

#include "renderwindow/scene/Object.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

ViewCamera::ViewCamera(Ogre::Camera* camera) : m_camera(camera) {}

ViewCamera::ViewCamera(const ViewCamera& other)
    : m_camera(other.m_camera), m_pending(true), m_target(other.m_target), m_focusKind(other.m_focusKind),
      m_focusObject(other.m_focusObject), m_focusEntity(other.m_focusEntity)
{
}

ViewCamera::~ViewCamera() = default;

void ViewCamera::setTargetPoint(const Ogre::Vector3& point)
{
    m_focusKind = FocusPoint;
    m_focusObject = nullptr;
    m_focusEntity = nullptr;
    m_target = point;
    m_pending = true;
}

void ViewCamera::focusEntity(Ogre::Entity* entity)
{
    m_focusKind = FocusEntity;
    m_focusEntity = entity;
    m_focusObject = nullptr;
    fit(nullptr, entity, FocusEntity);
    m_pending = true;
}

void ViewCamera::focusObject(Object* object, bool fitToIt)
{
    m_focusKind = FocusObject;
    m_focusObject = object;
    m_focusEntity = nullptr;
    if (fitToIt)
        fit(object, nullptr, FocusObject);
    m_pending = true;
}

void ViewCamera::clearFocus()
{
    m_target = Ogre::Vector3::ZERO;
    m_focusKind = FocusPoint;
    m_focusObject = nullptr;
    m_focusEntity = nullptr;
}

Ogre::SceneNode* ViewCamera::node() const
{
    return m_camera->getParentSceneNode();
}

Ogre::Vector3 ViewCamera::cameraPosition() const
{
    return node()->getPosition();
}

void ViewCamera::setCameraPosition(const Ogre::Vector3& position)
{
    node()->setPosition(position);
}

Ogre::Vector3 ViewCamera::cameraDirection() const
{
    return node()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
}

float ViewCamera::aspectRatio() const
{
    return m_camera->getAspectRatio();
}

bool ViewCamera::worldBox(Object* object, Ogre::Entity* entity, Ogre::AxisAlignedBox& box)
{
    if (object && object->getSceneNode())
    {
        object->getSceneNode()->_update(true, false);
        box = object->getSceneNode()->_getWorldAABB();
        if (object->getObjectKind() == ObjectKind::Project)
        {
            // A project frames what stands in its room, not the whole room: a row of cabinets in a
            // large room would be a thin strip. An empty room frames itself.
            Ogre::AxisAlignedBox contents;
            for (const Object* child : object->getChildren())
                if (child->getSceneNode())
                {
                    const Ogre::AxisAlignedBox& childBox = child->getSceneNode()->_getWorldAABB();
                    if (!childBox.isNull() && !childBox.isInfinite())
                        contents.merge(childBox);
                }
            if (!contents.isNull() && contents.getSize().length() > 0.0f)
                box = contents;
        }
    }
    else if (entity)
    {
        if (entity->getParentSceneNode())
            entity->getParentSceneNode()->_update(true, false);
        box = entity->getWorldBoundingBox(true);
    }
    else
        return false;
    return !box.isNull() && !box.isInfinite();
}
