// A rectangle at any angle in the plane (centre, two unit axes, half extents) and the test whether
// two of them overlap.
#pragma once

namespace helpers
{
// A plane vector in double precision.
struct Vec2d
{
    double x = 0.0;
    double y = 0.0;
};

struct OrientedBox2
{
    Vec2d centre;
    Vec2d axis[2] = {Vec2d{1.0, 0.0}, Vec2d{0.0, 1.0}};
    double extent[2] = {0.0, 0.0};
};

// Separating-axis test over the four box axes; boxes that only touch do not overlap.
bool boxesIntersect(const OrientedBox2& a, const OrientedBox2& b);
} // namespace helpers
