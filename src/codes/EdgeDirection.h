// The direction code of a board edge (CEdge::getDirectionCode, a non-round edge hole's quadrant): the
// band of the edge vector's angle in the outline plane, 90 degrees wide and centred on an axis.
#pragma once

#include <optional>

enum class EdgeDirection : int
{
    PlusX = 0,  // below 45 or from 315 degrees
    PlusY = 1,  // 45 to below 135
    MinusX = 2, // 135 to below 225
    MinusY = 3, // 225 to below 315
};

// The quadrant of a non-round hole: an edge direction for a hole in an edge, none on a surface.
using HoleQuadrant = std::optional<EdgeDirection>;

namespace edgedirection
{
// The quadrant of a hole on a surface.
constexpr HoleQuadrant OnSurface = std::nullopt;

// The band of an angle in whole degrees, any sign or turn.
constexpr EdgeDirection ofAngle(int degrees)
{
    int angle = degrees % 360;
    if (angle < 0)
        angle += 360;
    if (angle < 45 || angle >= 315)
        return EdgeDirection::PlusX;
    if (angle < 135)
        return EdgeDirection::PlusY;
    if (angle < 225)
        return EdgeDirection::MinusX;
    return EdgeDirection::MinusY;
}

// Runs along the outline's y axis.
constexpr bool isAlongY(EdgeDirection code)
{
    return code == EdgeDirection::PlusY || code == EdgeDirection::MinusY;
}
} // namespace edgedirection
