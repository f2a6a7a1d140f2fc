// Geometric answers for the container verifications that need only stored values: whether an
// assembly's footprint keeps clear of the walls, and the bounds of a container's contents.
#pragma once

#include <vector>

class IAssembly;
class IWall;

namespace helpers
{
struct ContentBounds
{
    double minimum[3] = {0.0, 0.0, 0.0};
    double maximum[3] = {0.0, 0.0, 0.0};
    bool defined = false;
};

// True when no wall, taken as a strip of wallWidth centred on its segment, overlaps the assembly's
// floor footprint (width and depth); touching does not count.
bool isClearOfWalls(const IAssembly& assembly, const std::vector<const IWall*>& walls, double wallWidth);
// The corners enclosing every child box; entry i of both lists belongs to one child.
ContentBounds getContentBounds(const std::vector<const double*>& dimensions,
                               const std::vector<const double*>& locations);
// dimensions[i] >= corner[i] on every axis, exactly.
bool encloses(const double dimensions[3], const double corner[3]);
} // namespace helpers
