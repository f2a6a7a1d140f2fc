// The binding between Ogre entities and the scene objects they show.
#include "renderwindow/engine/ISceneObject.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreMovableObject.h>

void ISceneObject::bindMovable(Ogre::MovableObject* movable, ISceneObject* object)
{
    if (movable)
        movable->getUserObjectBindings().setUserAny(Ogre::Any(object));
}

ISceneObject* ISceneObject::fromMovable(const Ogre::MovableObject* movable)
{
    if (!movable)
        return nullptr;
    const Ogre::Any& any = movable->getUserObjectBindings().getUserAny();
    if (!any.has_value())
        return nullptr;
    try
    {
        return Ogre::any_cast<ISceneObject*>(any);
    }
    catch (const Ogre::Exception&)
    {
        return nullptr;
    }
}
