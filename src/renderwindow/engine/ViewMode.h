// What a view is doing; also the selection mode the selection manager picks by.
#pragma once

namespace viewmode
{
enum ViewMode : int
{
    Nothing = 0,
    Project = 1,
    Object = 2,
    AutoFit = 3,
    AutoAdjust = 4,
    Board = 5,
    OutlineEditing = 6,
};
} // namespace viewmode
