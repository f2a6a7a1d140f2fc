// Whether a joinery that stands out of its board edge, together with the board's outline, stays
// inside the box of the board's container.
#pragma once

#include "codes/DimensionNames.h"

class CBoard;
class CEdge;
class IJoinery;

namespace joineryplacement
{
// containerBox: the container's location (3 values) followed by its dimensions (3 values). True when
// inside, and for joinery types that do not stand out (none, miter, dado, groove family), a null
// joinery, a degenerate edge or a joinery without dimensions.
bool checkJoineryPlacement(const CBoard& board, const CEdge& edge, const IJoinery* joinery,
                           const double containerBox[6]);
// The final test of the grown outline rectangle against the container, by thickness axis.
bool isFootprintInsideParent(ThicknessAxis thicknessAxis, float minX, float minY, float maxX, float maxY,
                             const double boardLocation[3], const double containerDimensions[3]);
} // namespace joineryplacement
