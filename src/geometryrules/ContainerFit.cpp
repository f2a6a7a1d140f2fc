// Wall clearance of an assembly and the bounds of a container's contents.
#include "geometryrules/ContainerFit.h"

#include "geometryrules/OrientedBox2.h"

#include "dataaccess/IAssembly.h"
#include "dataaccess/IWall.h"

#include <cmath>
#include <limits>

namespace helpers
{
bool isClearOfWalls(const IAssembly& assembly, const std::vector<const IWall*>& walls, double wallWidth)
{
    const double e = 1e-6;
    const double* l = assembly.getLocation();
    const double* d = assembly.getDimensions();
    OrientedBox2 footprint;
    footprint.centre = {l[1] + d[1] / 2.0, l[2] + d[2] / 2.0};
    footprint.extent[0] = d[1] / 2.0 - e;
    footprint.extent[1] = d[2] / 2.0 - e;
    for (const IWall* wall : walls)
    {
        if (!wall)
            continue;
        const double sx = wall->getStartWidth(), sy = wall->getStartDepth();
        const double ex = wall->getEndWidth(), ey = wall->getEndDepth();
        const double length = std::hypot(ex - sx, ey - sy);
        const double angle = std::atan2(ey - sy, ex - sx);
        const double c = std::cos(angle), s = std::sin(angle);
        OrientedBox2 strip;
        strip.centre = {sx + length / 2.0 * c, sy + length / 2.0 * s};
        strip.axis[0] = {c, s};
        strip.axis[1] = {-s, c};
        strip.extent[0] = length / 2.0 - e;
        strip.extent[1] = wallWidth / 2.0 - e;
        if (boxesIntersect(footprint, strip))
            return false;
    }
    return true;
}

ContentBounds getContentBounds(const std::vector<const double*>& dimensions,
                               const std::vector<const double*>& locations)
{
    ContentBounds bounds;
    const std::size_t count = std::min(dimensions.size(), locations.size());
    if (count == 0)
        return bounds;
    for (int i = 0; i < 3; ++i)
    {
        bounds.minimum[i] = std::numeric_limits<double>::max();
        bounds.maximum[i] = std::numeric_limits<double>::lowest();
    }
    for (std::size_t k = 0; k < count; ++k)
        for (int i = 0; i < 3; ++i)
        {
            bounds.minimum[i] = std::min(bounds.minimum[i], locations[k][i]);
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
