// The stored direction of a dimension line (CDimensionLine::getOrientation): measured along the view's
// horizontal, along its vertical, or aligned with the two measured points.
#pragma once

enum class DimensionLineType : int
{
    Aligned = 0,
    Horizontal = 1,
    Vertical = 2,
};
