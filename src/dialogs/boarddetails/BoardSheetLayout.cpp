// Board face on the material sheet.
#include "dialogs/boarddetails/BoardSheetLayout.h"

#include "codes/DimensionNames.h"

#include <utility>

namespace boardsheet
{
FaceSizes layFace(double first, const QString& firstLabel, double second, const QString& secondLabel,
                  int grainChoice, int materialGrain, double sheetLength, double sheetWidth)
{
    FaceSizes f{first, second, firstLabel, secondLabel};
    if (grainChoice == 0 || materialGrain == 0)
    {
        // No grain on either side: the longer face side along the sheet's longer side.
        const bool firstLarger = first >= second;
        const bool lengthLonger = sheetWidth < sheetLength;
        if (firstLarger != lengthLonger)
        {
            std::swap(f.along, f.across);
            std::swap(f.alongLabel, f.acrossLabel);
        }
    }
    else if (grainChoice == materialGrain)
    {
        std::swap(f.along, f.across);
        std::swap(f.alongLabel, f.acrossLabel);
    }
    return f;
}

void sizeLabels(int orientation, QString& first, QString& second)
{
    switch (orientation)
    {
    case dnHorizontal:
        first = QStringLiteral("Board Width = ");
        second = QStringLiteral("Board Depth = ");
        break;
    case dnVertical:
        first = QStringLiteral("Board Height = ");
        second = QStringLiteral("Board Depth = ");
        break;
    case dnFlat:
        first = QStringLiteral("Board Height = ");
        second = QStringLiteral("Board Width = ");
        break;
    default:
        first.clear();
        second.clear();
        break;
    }
}
} // namespace boardsheet
