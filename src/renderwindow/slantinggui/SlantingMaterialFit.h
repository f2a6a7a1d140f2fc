// What the slanting editor knows of a board's material: how the board may lie on the sheet and the
// sheet's size.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"

#include <OGRE/OgreVector.h>

struct SlantingMaterialFit
{
    // The board's grain; no grain for a code outside the board's axes.
    BoardGrain grain = BoardGrain::NoGrain;
    // The grain of the sheet.
    MaterialGrain materialGrain = MaterialGrain::None;
    // Thickness, width and length; all zero when unknown.
    Ogre::Vector3 sheetSize = Ogre::Vector3::ZERO;

    // Whether a board of these two in-plane extents (orientation, size in local axes) fits the sheet.
    bool fits(ThicknessAxis orientation, const Ogre::Vector3& localSize) const;
};
