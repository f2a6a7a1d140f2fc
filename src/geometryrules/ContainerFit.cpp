// Wall clearance of an assembly and the bounds of a container's contents.
#include "geometryrules/ContainerFit.h"

#include "geometryrules/OrientedBox2.h"

#include "dataaccess/IAssembly.h"
#include "dataaccess/IWall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace helpers
{
namespace
{
bool samePoint(double ax, double ay, double bx, double by)
{
    // The tolerance applies to each coordinate separately and absorbs rounding in wall ends that
    // are meant to coincide.
    return std::abs(ax - bx) < 1e-6 && std::abs(ay - by) < 1e-6;
}

// Every end point meets an end of another wall: the walls close one or more outlines.
bool closesOutline(const std::vector<const IWall*>& walls)
{
    // Fewer than three straight walls enclose no area. This also keeps an empty list from passing
    // the loops below unchecked.
    if (walls.size() < 3)
        return false;
    for (const IWall* wall : walls)
        for (int end = 0; end < 2; ++end)
        {
            const double x = end ? wall->getEndWidth() : wall->getStartWidth();
            const double y = end ? wall->getEndDepth() : wall->getStartDepth();
            int meets = 0;
            // A wall is not compared with itself, so its own other end cannot count as a
            // neighbour; one meeting end of another wall is enough.
            for (const IWall* other : walls)
                if (other != wall)
                    meets += samePoint(x, y, other->getStartWidth(), other->getStartDepth()) +
                             samePoint(x, y, other->getEndWidth(), other->getEndDepth());
            if (meets == 0)
                return false;
        }
    return true;
}

// Even-odd test against the outline the walls close.
bool insideOutline(const std::vector<const IWall*>& walls, double x, double y)
{
    bool inside = false;
    for (const IWall* wall : walls)
    {
        const double ax = wall->getStartWidth(), ay = wall->getStartDepth();
        const double bx = wall->getEndWidth(), by = wall->getEndDepth();
        // Casts a ray towards larger x and flips the result at each wall it crosses. The two
        // strict comparisons count a corner shared by two walls consistently and skip walls of
        // constant depth, so by - ay is never zero in the division. For a wall from (4, 0) to (4,
        // 3) and y = 1 the crossing lies at x = 4, so a point at x = 2 flips.
        if ((ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay))
            inside = !inside;
    }
    return inside;
}
} // namespace

std::vector<WallLine> wallLines(const std::vector<const IWall*>& input, double wallWidth,
                                const double* room)
{
    // Null entries are dropped first because the outline helpers dereference every wall. The
    // result can thus be shorter than the input, and its indices need not match.
    std::vector<const IWall*> walls;
    for (const IWall* wall : input)
        if (wall)
            walls.push_back(wall);
    const bool outline = closesOutline(walls);
    const double half = wallWidth / 2.0;
    std::vector<WallLine> lines;
    for (const IWall* wall : walls)
    {
        WallLine line{wall->getStartWidth(), wall->getStartDepth(), wall->getEndWidth(), wall->getEndDepth()};
        const double dx = line.endWidth - line.startWidth, dy = line.endDepth - line.startDepth;
        const double length = std::hypot(dx, dy);
        // Walls on or beyond the room's edge move outwards by half their width, so that the strip
        // built around the line stays off the floor. With a wallWidth of 0.2, a wall at x = 0
        // moves to -0.1 and its strip covers -0.2 to 0. These cases need an exactly axis-parallel
        // wall; others are left to the outline test, or stay where they are if there is no closed
        // outline.
        double shiftX = 0.0, shiftY = 0.0;
        if (room && dx == 0 && line.startWidth <= 0)
            shiftX = -half;
        else if (room && dx == 0 && line.startWidth >= room[0])
            shiftX = half;
        else if (room && dy == 0 && line.startDepth <= 0)
            shiftY = -half;
        else if (room && dy == 0 && line.startDepth >= room[1])
            shiftY = half;
        else if (outline && length > 0)
        {
            // The side of the wall where the floor is not: probe just beside the segment's middle.
            const double nx = -dy / length, ny = dx / length;
            // The step shrinks with short walls, so that the probe stays close to the segment it
            // tests.
            const double probe = std::min(1e-3, length * 1e-3);
            const double mx = line.startWidth + dx / 2.0, my = line.startDepth + dy / 2.0;
            // The normal (nx, ny) may point to either side, depending on the wall's direction. For
            // a wall from (0, 0) to (4, 0) it is (0, 1); if the floor lies there, the probe at (2,
            // 0.001) is inside and the sign turns the shift towards negative depth.
            const double side = insideOutline(walls, mx + nx * probe, my + ny * probe) ? -1.0 : 1.0;
            shiftX = side * nx * half;
            shiftY = side * ny * half;
        }
        // Both ends move by the same amount, so the wall keeps its length and angle.
        line.startWidth += shiftX;
        line.endWidth += shiftX;
        line.startDepth += shiftY;
        line.endDepth += shiftY;
        lines.push_back(line);
    }
    return lines;
}

bool isClearOfWall(const IAssembly& assembly, const WallLine& line, double wallWidth)
{
    // Both boxes are shrunk by this much on every side, so an assembly that merely touches the
    // wall still counts as clear.
    const double e = 1e-6;
    const double* l = assembly.getLocation();
    const double* d = assembly.getDimensions();
    OrientedBox2 footprint;
    // The location is the minimum corner, so half the size is added to reach the centre. Only
    // width and depth are used; height plays no part in the clearance.
    footprint.centre = {l[1] + d[1] / 2.0, l[2] + d[2] / 2.0};
    footprint.extent[0] = d[1] / 2.0 - e;
    footprint.extent[1] = d[2] / 2.0 - e;
    const double sx = line.startWidth, sy = line.startDepth;
    const double ex = line.endWidth, ey = line.endDepth;
    const double length = std::hypot(ex - sx, ey - sy);
    const double angle = std::atan2(ey - sy, ex - sx);
    const double c = std::cos(angle), s = std::sin(angle);
    OrientedBox2 strip;
    // The strip is centred on the line: half the length along its direction from the start, with
    // half of wallWidth to either side.
    strip.centre = {sx + length / 2.0 * c, sy + length / 2.0 * s};
    strip.axis[0] = {c, s};
    strip.axis[1] = {-s, c};
    strip.extent[0] = length / 2.0 - e;
    strip.extent[1] = wallWidth / 2.0 - e;
    return !boxesIntersect(footprint, strip);
}

bool isClearOfWalls(const IAssembly& assembly, const std::vector<const IWall*>& walls, double wallWidth,
                    const double* room)
{
    // With a room the lines are first moved off the floor by wallLines; without one each wall's
    // own line serves as the middle of its strip. No walls at all means clear in both cases.
    if (room)
    {
        for (const WallLine& line : wallLines(walls, wallWidth, room))
            if (!isClearOfWall(assembly, line, wallWidth))
                return false;
        return true;
    }
    for (const IWall* wall : walls)
        if (wall && !isClearOfWall(assembly,
                                   {wall->getStartWidth(), wall->getStartDepth(), wall->getEndWidth(),
                                    wall->getEndDepth()},
                                   wallWidth))
            return false;
    return true;
}

ContentBounds getContentBounds(const std::vector<const double*>& dimensions,
                               const std::vector<const double*>& locations)
{
    ContentBounds bounds;
    // The two lists are paired by index, and surplus entries of the longer one are ignored.
    const std::size_t count = std::min(dimensions.size(), locations.size());
    if (count == 0)
        return bounds;
    for (int i = 0; i < 3; ++i)
    {
        // Inverted extremes, so that the first item replaces both. lowest() is needed because
        // min() of a double is the smallest positive normal value, which would hide contents lying
        // entirely at negative coordinates.
        bounds.minimum[i] = std::numeric_limits<double>::max();
        bounds.maximum[i] = std::numeric_limits<double>::lowest();
    }
    for (std::size_t k = 0; k < count; ++k)
        for (int i = 0; i < 3; ++i)
        {
            bounds.minimum[i] = std::min(bounds.minimum[i], locations[k][i]);
            // The far side is location plus dimension: items at 10 and 40 with sizes 20 and 5 give
            // bounds of 10 to 45.
            bounds.maximum[i] = std::max(bounds.maximum[i], locations[k][i] + dimensions[k][i]);
        }
    bounds.defined = true;
    return bounds;
}

bool encloses(const double dimensions[3], const double corner[3])
{
    for (int i = 0; i < 3; ++i)
        if (!(dimensions[i] >= corner[i]))
            return false;
    return true;
}
} // namespace helpers
