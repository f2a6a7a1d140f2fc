// The direction code of a board edge (CEdge::getDirectionCode, a non-round edge hole's quadrant): the
// band of the edge vector's angle in the outline plane, 90 degrees wide and centred on an axis.
#pragma once

namespace edgedirection
{
enum EdgeDirection : int
{
    PlusX = 0,  // below 45 or from 315 degrees
    PlusY = 1,  // 45 to below 135
    MinusX = 2, // 135 to below 225
    MinusY = 3, // 225 to below 315
};

// Runs along the outline's y axis.
constexpr bool isAlongY(int code)
{
    return code == PlusY || code == MinusY;
}
} // namespace edgedirection

using edgedirection::EdgeDirection;
