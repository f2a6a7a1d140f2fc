// The thickness axis of a board (IBoard::getThicknessDirection, the scene board's orientation): which
// of the axes height (0), width (1) and depth (2) is its thickness. A horizontal board (a shelf) is
// thick along the height, a vertical one (a side) along the width, a flat one (a door panel) along the
// depth. Also the thickness axes a board can be turned to.
#pragma once

enum class ThicknessAxis : int
{
    Horizontal = 0,
    Vertical = 1,
    Flat = 2,
};
