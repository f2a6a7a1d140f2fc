// How the board orientation dialog lays a board's face on the material sheet: which face size runs
// along the sheet's length (x) and which across (y), following the grain of board and material.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"

#include <QString>

namespace boardsheet
{
struct FaceSizes
{
    double along = 0.0;  // along the sheet's length (x)
    double across = 0.0; // across it (y)
    QString alongLabel;
    QString acrossLabel;
};

// The face size the grain runs along, as the dialog's grain buttons choose it.
enum class GrainChoice : int
{
    None = 0,
    FirstSize = 1,
    SecondSize = 2,
};

// first and second are the active panel's two face sizes with their labels; the face size along the
// material's grain side goes across the sheet side it names.
FaceSizes layFace(double first, const QString& firstLabel, double second, const QString& secondLabel,
                  GrainChoice grainChoice, MaterialGrain materialGrain, double sheetLength, double sheetWidth);

// The labels of an orientation's two face sizes ("Board Width = " ...); empty for none.
void sizeLabels(ThicknessAxis orientation, QString& first, QString& second);
} // namespace boardsheet
