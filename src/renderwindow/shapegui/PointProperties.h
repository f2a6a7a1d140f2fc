// The control point being edited in the shape toolbar: its location and curve handles, in the axes
// as shown.
#pragma once

#include <OGRE/OgreVector.h>

struct PointProperties
{
    // Moves the point; the handles travel with it.
    void moveTo(const Ogre::Vector2& point)
    {
        const Ogre::Vector2 offset = point - location;
        location = point;
        tangent1 += offset;
        tangent2 += offset;
    }

    Ogre::Vector2 location = Ogre::Vector2::ZERO;
    Ogre::Vector2 tangent1 = Ogre::Vector2::ZERO;
    Ogre::Vector2 tangent2 = Ogre::Vector2::ZERO;
    bool hasTangent1 = false;
    bool hasTangent2 = false;
};
