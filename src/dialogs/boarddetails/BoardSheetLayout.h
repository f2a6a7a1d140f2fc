// How the board orientation dialog lays a board's face on the material sheet: which face size runs
// along the sheet's length (x) and which across (y), following the grain of board and material.
#pragma once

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

// first and second are the active panel's two face sizes with their labels; grainChoice 0 none, 1 the
// first size, 2 the second; materialGrain 0 none, 1 along the width, 2 along the length.
FaceSizes layFace(double first, const QString& firstLabel, double second, const QString& secondLabel,
                  int grainChoice, int materialGrain, double sheetLength, double sheetWidth);

// The labels of an orientation's two face sizes ("Board Width = " ...); empty for none.
void sizeLabels(int orientation, QString& first, QString& second);
} // namespace boardsheet
