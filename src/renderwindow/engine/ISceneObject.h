// What the engine's registry, picking and selection need of a scene object. The scene's objects
// implement it and register themselves with the engine; the engine knows no scene class.
#pragma once

#include "codes/ItemKind.h"

#include <OGRE/OgreColourValue.h>

namespace Ogre
{
class MovableObject;
}

class ISceneObject
{
  public:
    // The part index of a sub-mesh that is no room part.
    static constexpr int NoPart = -6;

    virtual ~ISceneObject() = default;

    virtual int getId() const = 0;
    // Also the pick flags of the object's entities.
    virtual ObjectKind getObjectKind() const = 0;
    virtual ISceneObject* getParent() const = 0;
    virtual void setSelected(bool selected, const Ogre::ColourValue& colour) = 0;

    // The parts of an object that can be picked and highlighted one by one; an object without
    // such parts keeps these defaults.
    virtual bool isSlanted(bool) const { return false; }
    // Whether the selection shows only the object's outline (assemblies).
    virtual void setContourHighlight(bool) {}
    // The room part of a sub-mesh (projects), else NoPart.
    virtual int getPartIndex(int) const { return NoPart; }
    virtual void setPartHighlight(int, bool, const Ogre::ColourValue&) {}
    // The edge or surface whose index range holds a hit triangle's position (boards), else -1.
    virtual int getEdgeAtTriangle(int, int) const { return -1; }
    virtual int getSurfaceAtTriangle(int, int) const { return -1; }
    virtual void setEdgeHighlight(int, bool, const Ogre::ColourValue&) {}
    virtual void setSurfaceHighlight(int, bool, const Ogre::ColourValue&) {}

    // Carries the object on an Ogre entity, for picking.
    static void bindMovable(Ogre::MovableObject* movable, ISceneObject* object);
    // The scene object an Ogre entity belongs to, or null for an entity without one.
    static ISceneObject* fromMovable(const Ogre::MovableObject* movable);
};
