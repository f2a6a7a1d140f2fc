// Face extents, sheet fit and axis order of a board.
#include "geometryrules/BoardPlacement.h"

#include "codes/KindValue.h"
#include "dataaccess/IMaterial.h"
#include "geometryrules/MaterialUnits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace helpers
{
double getAxisComponent(int axis, const double vector[3])
{
    // An index outside 0 to 2 yields 0 instead of reading past the array, so an axis code without
    // a component is allowed.
    return axis >= 0 && axis < 3 ? vector[axis] : 0.0;
}

// The indices are 0 for height, 1 for width and 2 for depth. The extent along the grain comes
// first: a flat board of {800, 600, 18} gives (800, 600) with the grain along the height and (600,
// 800) otherwise.
std::pair<double, double> getOrientedExtent(ThicknessAxis thicknessAxis, BoardGrain grain, const double d[3])
{
    switch (thicknessAxis)
    {
    case ThicknessAxis::Horizontal:
        return grain == BoardGrain::AlongDepth ? std::make_pair(d[2], d[1]) : std::make_pair(d[1], d[2]);
    case ThicknessAxis::Vertical:
        return grain == BoardGrain::AlongDepth ? std::make_pair(d[2], d[0]) : std::make_pair(d[0], d[2]);
    case ThicknessAxis::Flat:
        return grain != BoardGrain::AlongHeight ? std::make_pair(d[1], d[0]) : std::make_pair(d[0], d[1]);
    default:
        return {0.0, 0.0};
    }
}

std::pair<double, double> getSheetAlignedExtents(ThicknessAxis thicknessAxis, BoardGrain grain,
                                                 const double dimensions[3], const IMaterial& material)
{
    std::pair<double, double> extents = getOrientedExtent(thicknessAxis, grain, dimensions);
    // These sizes are not converted to project units; here they are only compared with each other,
    // which needs no common unit with the board.
    const double* sheet = material.getSize();
    if (grain::mayTurnOnSheet(grain, material.grain()))
    {
        const double smaller = std::min(extents.first, extents.second);
        const double larger = std::max(extents.first, extents.second);
        const double width = sheet[1], length = sheet[2];
        // The first extent is later held against the sheet length and the second against its
        // width, so the larger one goes to the longer sheet side. A 600 by 800 face on a sheet
        // 1200 wide and 2400 long becomes (800, 600).
        extents = width >= length ? std::make_pair(smaller, larger) : std::make_pair(larger, smaller);
    }
    else if (material.grain() == MaterialGrain::AlongSheetWidth)
        std::swap(extents.first, extents.second);
    return extents;
}

bool fitsMaterialSheet(ThicknessAxis thicknessAxis, BoardGrain grain, const double dimensions[3],
                       const IMaterial& material, Units units)
{
    const std::pair<double, double> extents =
        getSheetAlignedExtents(thicknessAxis, grain, dimensions, material);
    const std::array<double, 3> sheet = materialSizeIn(material, units);
    // The face may be smaller than the sheet and is limited on one side only, while the thickness
    // must match in both directions.
    return extents.first - sheet[2] <= 0.0001 && extents.second - sheet[1] <= 0.0001 &&
           std::fabs(getAxisComponent(kindValue(thicknessAxis), dimensions) - sheet[0]) <= 0.0001;
}

// In each known case order receives 0, 1 and 2 once each, with the thickness axis last. For an
// unknown axis the caller's values remain, so they should be set beforehand.
void getAxisOrder(ThicknessAxis thicknessAxis, BoardGrain grain, int order[3])
{
    switch (thicknessAxis)
    {
    case ThicknessAxis::Horizontal:
        order[0] = grain == BoardGrain::AlongWidth ? 1 : 2;
        order[1] = grain == BoardGrain::AlongWidth ? 2 : 1;
        order[2] = 0;
        break;
    case ThicknessAxis::Vertical:
        order[0] = grain == BoardGrain::AlongHeight ? 0 : 2;
        order[1] = grain == BoardGrain::AlongHeight ? 2 : 0;
        order[2] = 1;
        break;
    case ThicknessAxis::Flat:
        order[0] = grain == BoardGrain::AlongWidth ? 0 : 1;
        order[1] = grain == BoardGrain::AlongWidth ? 1 : 0;
        order[2] = 2;
        break;
    default:
        break;
    }
}

double vecLength3(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void vecNormalise3(double v[3])
{
    const double length = vecLength3(v);
    // Dividing by a zero length would fill the vector with NaN.
    if (length == 0.0)
        return;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
}

// Each component is read before it is written, so out may be the same array as a or b.
void vecSubtract3(const double a[3], const double b[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] - b[i];
}
} // namespace helpers
