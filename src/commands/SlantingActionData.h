// A slant as the scene's slanting editor computes it: the outline and size before, the non-slanted and
// slanted outlines, the slant before and after the change and the slanted board's box (scene axes).
#pragma once

#include "commands/BoardActionData.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <vector>

// One slant as the slanting panel sets it.
struct SlantState
{
    int edge = 0; // 0 to 3
    bool arc = false;
    bool trimEdges = false;
    bool trimOpposite = false;
    float rise = 0.0f;
    float skew = 0.0f;
    float third = 0.0f; // carried, not written to the model
};

struct SlantingActionData
{
    std::vector<ContourPointData> pointsBefore;
    Ogre::Vector3 sizeBefore = Ogre::Vector3::ZERO;
    Ogre::Vector3 positionBefore = Ogre::Vector3::ZERO;
    // The board's size for the slant: the slanting data's reference sizes.
    Ogre::Vector3 sizeAfter = Ogre::Vector3::ZERO;
    // The outline without the slant, kept as the slanting data's non-slanted points.
    std::vector<ContourPointData> unslantedPoints;
    // The slanted outline: the board's control points.
    std::vector<ContourPointData> slantedPoints;
    // The size and position after the slant, for the scene.
    Ogre::Vector3 slantedSize = Ogre::Vector3::ZERO;
    Ogre::Vector3 slantedPosition = Ogre::Vector3::ZERO;
    SlantState previousSlant;
    SlantState slant;
    Ogre::AxisAlignedBox slantBox;
};
