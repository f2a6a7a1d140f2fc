// The slanted edge of a board: which edge of the outline rectangle (0, 0), (W, 0), (W, D), (0, D) of its
// local width W and depth D a slant raises or shears. Edge e runs from corner e to corner e + 1 (modulo 4).
// The stored code may carry a multiple of 4 on top; the geometry reduces it with slantEdgeOf.
#pragma once

enum class SlantEdge : int
{
    WidthAtNearDepth = 0, // along the width at depth 0
    DepthAtFarWidth = 1,  // along the depth at width W
    WidthAtFarDepth = 2,  // along the width at depth D
    DepthAtNearWidth = 3, // along the depth at width 0
};

// The edge of a stored code, reduced modulo 4 (negative codes too).
constexpr SlantEdge slantEdgeOf(int code)
{
    return static_cast<SlantEdge>(((code % 4) + 4) % 4);
}

// Edges 0 and 2 run along the width (a rise tilts the depth), edges 1 and 3 along the depth.
constexpr bool runsAlongWidth(SlantEdge edge)
{
    return edge == SlantEdge::WidthAtNearDepth || edge == SlantEdge::WidthAtFarDepth;
}
