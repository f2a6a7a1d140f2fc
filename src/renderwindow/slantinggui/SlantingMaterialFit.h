// What the slanting editor knows of a board's material: how the board may lie on the sheet and the
// sheet's size.
#pragma once

#include <OGRE/OgreVector.h>

struct SlantingMaterialFit
{
    // The board's grain setting as the design panel maps it: 1, 2 or 3; 0 when there is none.
    int grainCode = 0;
    // 0 none, 1 along the width, 2 along the length.
    int materialGrain = 0;
    // Thickness, width and length; all zero when unknown.
    Ogre::Vector3 sheetSize = Ogre::Vector3::ZERO;

    // Whether a board of these two in-plane extents (orientation, size in local axes) fits the sheet.
    bool fits(int orientation, const Ogre::Vector3& localSize) const;
};
