#include "renderwindow/scene/BoardNodeShape.h"

#include "renderwindow/scene/Object.h"

#include <OGRE/OgreSceneNode.h>

Ogre::Matrix4 BoardNodeShape::getFullTransform() const
{
    Ogre::SceneNode* node = m_owner.getSceneNode();
    return node ? node->_getFullTransform() : BoardShape::getFullTransform();
}
