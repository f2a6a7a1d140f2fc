// Small rules about a board's axes and its material sheet: the face extents by orientation and grain,
// the sheet fit, the display order of the axes, and three-vector arithmetic.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"
#include "codes/Units.h"

#include <OgreVector.h>

#include <utility>

class IMaterial;

namespace helpers
{
// A 2D rectangle: minimum and maximum corner.
struct Rect2
{
    Ogre::Vector2 minimum = Ogre::Vector2::ZERO;
    Ogre::Vector2 maximum = Ogre::Vector2::ZERO;
};

double getAxisComponent(int axis, const double vector[3]);
// The two face extents by thickness axis and grain; (0, 0) for an unknown axis.
std::pair<double, double> getOrientedExtent(ThicknessAxis thicknessAxis, BoardGrain grain,
                                            const double dimensions[3]);
// The face extents matched to (sheet length, sheet width).
std::pair<double, double> getSheetAlignedExtents(ThicknessAxis thicknessAxis, BoardGrain grain,
                                                 const double dimensions[3], const IMaterial& material);
// The face fits the sheet (0.0001 tolerance) and the thickness equals the sheet's; the dimensions are
// in the given units (the project's), the sheet is converted to them.
bool fitsMaterialSheet(ThicknessAxis thicknessAxis, BoardGrain grain, const double dimensions[3],
                       const IMaterial& material, Units units);
// The face axes in display order, then the thickness axis; order untouched for an unknown axis.
void getAxisOrder(ThicknessAxis thicknessAxis, BoardGrain grain, int order[3]);

double vecLength3(const double v[3]);
// A zero vector stays unchanged.
void vecNormalise3(double v[3]);
void vecSubtract3(const double a[3], const double b[3], double out[3]);
} // namespace helpers
