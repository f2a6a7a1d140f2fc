// The material-fit test of a slanted board.
#include "renderwindow/slantinggui/SlantingMaterialFit.h"

#include <algorithm>
#include <utility>

bool SlantingMaterialFit::fits(ThicknessAxis orientation, const Ogre::Vector3& size) const
{
    if (sheetSize == Ogre::Vector3::ZERO)
        return true;
    // The two extents besides the thickness: local depth and width, exchanged where the grain runs
    // along the local width.
    float first = size.z, second = size.x;
    const bool grainAcross =
        ((orientation == ThicknessAxis::Horizontal || orientation == ThicknessAxis::Flat) &&
         grain == BoardGrain::AlongWidth) ||
        (orientation == ThicknessAxis::Vertical && grain == BoardGrain::AlongHeight);
    if (grainAcross)
        std::swap(first, second);
    const float width = sheetSize.y, length = sheetSize.z;
    if (grain::mayTurnOnSheet(grain, materialGrain))
    {
        // The board may be turned on the sheet.
        const float larger = std::max(first, second), smaller = std::min(first, second);
        if (width < length)
            first = larger, second = smaller;
        else
            first = smaller, second = larger;
    }
    else if (materialGrain == MaterialGrain::AlongSheetWidth)
        std::swap(first, second);
    return first <= length && second <= width;
}
