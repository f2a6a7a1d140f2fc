// The joinery types the joinery dialog offers, the position controls each type enables and the
// checks of a joinery's place along and across the edge.
#pragma once

#include "codes/JoineryType.h"

#include <QString>

namespace joineryrules
{
// Bits of the position-control mask.
enum PositionControl : int
{
    VerticalCenterEnabled = 0x80,
    VerticalOffsetEnabled = 0x40,
    VerticalOffsetChecked = 0x20,
    HorizontalCenterEnabled = 0x10,
    HorizontalOffsetEnabled = 0x08,
    HorizontalOffsetChecked = 0x04,
    HeightEnabled = 0x02,
    LengthEnabled = 0x01,
};

// The mask of a type; a type the list does not offer counts as None.
int positionMask(JoineryType type);
// The captions of the type's dimension boxes in stored order (empty for None and unknown types).
QStringList dimensionCaptions(JoineryType type);

struct Placement
{
    double length = 0.0;
    double height = 0.0;
    double horizontalOffset = 0.0;
    double verticalOffset = 0.0;
    bool verticallyCentered = false;
};

// The message of the last refusal of the position checks on an edge L long and H high; empty when
// the joinery may be placed.
QString positionRefusal(JoineryType type, const Placement& placement, double L, double H);
} // namespace joineryrules
