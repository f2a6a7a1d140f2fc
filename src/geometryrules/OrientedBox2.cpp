// Overlap of two oriented rectangles by separating axes.
#include "geometryrules/OrientedBox2.h"

#include <cmath>

namespace helpers
{
namespace
{
double dot(const Vec2d& a, const Vec2d& b)
{
    return a.x * b.x + a.y * b.y;
}

// The radius of the box's projection onto the unit direction.
double projectedRadius(const OrientedBox2& box, const Vec2d& direction)
{
    return box.extent[0] * std::fabs(dot(box.axis[0], direction)) +
           box.extent[1] * std::fabs(dot(box.axis[1], direction));
}
} // namespace

bool boxesIntersect(const OrientedBox2& a, const OrientedBox2& b)
{
    const Vec2d offset{b.centre.x - a.centre.x, b.centre.y - a.centre.y};
    const Vec2d* axes[4] = {&a.axis[0], &a.axis[1], &b.axis[0], &b.axis[1]};
    for (const Vec2d* axis : axes)
    {
        const double distance = std::fabs(dot(offset, *axis));
        if (distance >= projectedRadius(a, *axis) + projectedRadius(b, *axis))
            return false;
    }
    return true;
}
} // namespace helpers
