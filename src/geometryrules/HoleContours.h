// The scene contour of a hole entity (a round or rectangular hole outline with its rim profile),
// built from the hole's stored position and size.
#pragma once

class Hole;
class IContouring;
class IHole;

namespace helpers
{
// A new RoundHole or NonRoundHole owned by the caller. For a surface hole pass onEdge false and -1.
Hole* createHoleContour(const IHole& hole, bool onEdge, int edgeDirectionCode);
// Puts the contouring's profile (none, or type 0: nothing) on the contour.
void applyContouringToHoleContour(Hole* contour, const IContouring* contouring, bool isRound);
// Twice the first radius-type value of the contouring's profile; 0 without a contouring or when its
// profile has no radius-type value (chamfer, V-groove).
double getHoleContourWidth(const IContouring* contouring);
} // namespace helpers
