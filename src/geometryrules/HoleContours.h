// The scene contour of a hole entity (a round or rectangular hole outline with its rim profile),
// built from the hole's stored position and size.
#pragma once

#include "codes/EdgeDirection.h"

class Hole;
class IContouring;
class IHole;

namespace helpers
{
// A new RoundHole or NonRoundHole owned by the caller; on an edge, a rectangle takes the edge's
// direction as its quadrant. For a surface hole pass onEdge false and OnSurface.
Hole* createHoleContour(const IHole& hole, bool onEdge, HoleQuadrant edgeDirection);
// Puts the contouring's profile (none, or type 0: nothing) on the contour.
void applyContouringToHoleContour(Hole* contour, const IContouring* contouring, bool isRound);
// Twice the first radius-type value of the contouring's profile; 0 without a contouring or when its
// profile has no radius-type value (chamfer, V-groove).
double getHoleContourWidth(const IContouring* contouring);
} // namespace helpers
