// The flag bits of an outline point (a board's control point as the scene and the outline edits carry
// it): which of its two curve handles are given. Other bits are kept as they come.
#pragma once

enum class OutlinePointFlag : int
{
    Tangent1 = 1, // the handle before the point
    Tangent2 = 2, // the handle after the point: the edge starting here is a curve
};

constexpr int outlinePointBit(OutlinePointFlag flag)
{
    return static_cast<int>(flag);
}

constexpr bool hasOutlinePointFlag(int flags, OutlinePointFlag flag)
{
    return (flags & outlinePointBit(flag)) != 0;
}
