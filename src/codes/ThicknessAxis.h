// The thickness axis of a board (IBoard::getThicknessDirection, the scene board's orientation): which of
// the model axes (height, width, depth), indexed 0, 1, 2, runs through the board's thickness.
#pragma once

enum class ThicknessAxis : int
{
    Height = 0, // a lying board: shelf, bottom, top
    Width = 1,  // a standing board across the width: side
    Depth = 2,  // a standing board across the depth: back, front
};

// The index of the axis in (height, width, depth) vectors.
constexpr int axisIndex(ThicknessAxis axis)
{
    return static_cast<int>(axis);
}
