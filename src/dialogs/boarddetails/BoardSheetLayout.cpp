// Board face on the material sheet.
#include "dialogs/boarddetails/BoardSheetLayout.h"

#include "codes/DimensionNames.h"

#include <utility>

namespace boardsheet
{
// Starts with the first size along the sheet and swaps sizes and labels together where the case
// asks for it, so a label stays with its number.
FaceSizes layFace(double first, const QString& firstLabel, double second, const QString& secondLabel,
                  GrainChoice grainChoice, MaterialGrain materialGrain, double sheetLength,
                  double sheetWidth)
{
    FaceSizes f{first, second, firstLabel, secondLabel};
    if (grainChoice == GrainChoice::None || materialGrain == MaterialGrain::None)
    {
        // No grain on either side: the longer face side along the sheet's longer side.
        const bool firstLarger = first >= second;
        // A face of 20 by 30 on a 96 by 48 sheet swaps to 30 along and 20 across. A square sheet
        // does not count as longer in length, so there the larger size goes across.
        const bool lengthLonger = sheetWidth < sheetLength;
        if (firstLarger != lengthLonger)
        {
            std::swap(f.along, f.across);
            std::swap(f.alongLabel, f.acrossLabel);
        }
    }
    else if ((grainChoice == GrainChoice::FirstSize && materialGrain == MaterialGrain::AlongSheetWidth) ||
             (grainChoice == GrainChoice::SecondSize && materialGrain == MaterialGrain::AlongSheetLength))
    {
        // The other two pairings, FirstSize with AlongSheetLength and SecondSize with
        // AlongSheetWidth, keep the first size along.
        std::swap(f.along, f.across);
        std::swap(f.alongLabel, f.acrossLabel);
    }
    return f;
}

void sizeLabels(ThicknessAxis orientation, QString& first, QString& second)
{
    switch (orientation)
    {
    case ThicknessAxis::Horizontal:
        first = QStringLiteral("Board Width = ");
        second = QStringLiteral("Board Depth = ");
        break;
    case ThicknessAxis::Vertical:
        first = QStringLiteral("Board Height = ");
        second = QStringLiteral("Board Depth = ");
        break;
    case ThicknessAxis::Flat:
        first = QStringLiteral("Board Height = ");
        second = QStringLiteral("Board Width = ");
        break;
    default:
        // Labels left from an earlier orientation must not survive here.
        first.clear();
        second.clear();
        break;
    }
}
} // namespace boardsheet
