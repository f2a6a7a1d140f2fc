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

// Runs along the outline's y axis.
constexpr bool isAlongY(EdgeDirection code)
{
    return code == EdgeDirection::PlusY || code == EdgeDirection::MinusY;
}
} // namespace edgedirection
