// One dimension line of a shop drawing as the view shows it, and the line being picked.
#pragma once

#include <OGRE/OgrePolygon.h>
#include <OGRE/OgreVector.h>

#include <cstdint>

struct DimensionItem
{
    enum LineOrientation : int32_t
    {
        Horizontal = 0,
        Vertical = 1,
        Aligned = 2
    };

    LineOrientation orientation = Horizontal;
    // Measured points in model axes, in the frame of the focused object's parent.
    Ogre::Vector3 firstPoint = Ogre::Vector3::ZERO;
    Ogre::Vector3 secondPoint = Ogre::Vector3::ZERO;
    // Distance of the dimension line from the points along the extension lines, model units.
    float offset = 0.0f;
    // Screen band around the dimension line (pixels, y up), refilled in every render.
    Ogre::Polygon hitBand;
    uint8_t displayFlag = 0;
};

// The points picked so far, in scene axes.
struct DimensionPendingLine
{
    Ogre::Vector3 firstPoint = Ogre::Vector3::ZERO;
    Ogre::Vector3 secondPoint = Ogre::Vector3::ZERO;
    // A complete pair was picked with a size tool.
    uint8_t pairPicked = 0;
    // The last pick was accepted.
    uint8_t accepted = 0;
    // A single point was picked with a location tool.
    uint8_t locationPicked = 0;
};
