// The material-fit test of a slanted board.
#include "renderwindow/slantinggui/SlantingMaterialFit.h"

#include "codes/GrainDirection.h"

#include <algorithm>
#include <utility>

bool SlantingMaterialFit::fits(int orientation, const Ogre::Vector3& size) const
{
    if (sheetSize == Ogre::Vector3::ZERO)
        return true;
    // The two extents besides the thickness, in the order the grain code and orientation give.
    float first = size.z, second = size.x;
    if ((orientation == 0 && grainCode == 3) || (orientation == 1 && grainCode == 1) ||
        (orientation == 2 && grainCode == 3))
        std::swap(first, second);
    const float width = sheetSize.y, length = sheetSize.z;
    if (grainCode == 0 || materialGrain == MaterialGrain::None)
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
