// Board placement rules about the face axes and the slanting data, as static operations.
#pragma once

#include "codes/DimensionNames.h"

#include <string>

class CBoard;
class CSlantingData;

class CPoint
{
  public:
    virtual ~CPoint() = default;

    // A horizontal board gives (a, b) = (2, 1), a flat one (0, 1), any other (2, 0); the outline's x runs
    // along b and its y along a.
    static void getFaceAxes(ThicknessAxis thicknessAxis, int& a, int& b);
    // The tilted face axis u, the other face axis v, and flag: the slant moves the location (codes 1
    // and 2). Unknown axes leave u and v unwritten.
    static void getSlantAxes(ThicknessAxis thicknessAxis, int edgeCode, int& u, int& v, bool& flag);
    static void applySlantToPlacement(CSlantingData& data, double dimensions[3], double location[3],
                                      int thicknessAxis);
    // Re-orients and rescales the slanting data's non-slanted outline (new thickness axis 3 = keep).
    static void resizeSlantedOutline(CBoard& board, const double newDimensions[3], int newThicknessAxis,
                                     double thickness);
    // False (and "Unable to resize: Invalid board size" appended to error, when given) when the new
    // size leaves no room for the second slant value.
    static bool validateResize(const CBoard& board, const double newDimensions[3], std::string* error);
};
