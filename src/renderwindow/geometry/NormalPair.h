// The two normals of an outline point: of the side leaving it and of the side arriving at it.
#pragma once

#include <OgreVector.h>

struct NormalPair
{
    Ogre::Vector2 leaving = Ogre::Vector2::ZERO;  // normal of the side from this point to the next
    Ogre::Vector2 arriving = Ogre::Vector2::ZERO; // normal of the side from the previous point
    NormalPair() = default;
    NormalPair(const Ogre::Vector2& leavingNormal, const Ogre::Vector2& arrivingNormal)
        : leaving(leavingNormal), arriving(arrivingNormal)
    {
    }
    // The zero vector means "not set".
    static bool isSet(const Ogre::Vector2& n) { return n.x != 0.0f || n.y != 0.0f; }
};
