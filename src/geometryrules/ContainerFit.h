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

// The line a wall's strip is centred on, in model width and depth.
struct WallLine
{
    double startWidth = 0.0, startDepth = 0.0;
    double endWidth = 0.0, endDepth = 0.0;
};

// Where each wall stands, for drawing and checking alike. A wall on an edge of the room (width by
// depth) stands outside the room with its inner face on that edge; so does every wall of a closed
// outline (an L-shaped room), on the side away from the enclosed floor. Any other wall is centred on
// its segment. Without a room size only the outline rule applies.
std::vector<WallLine> wallLines(const std::vector<const IWall*>& walls, double wallWidth,
                                const double* roomWidthDepth = nullptr);

// True when the strip of wallWidth centred on the line keeps clear of the assembly's footprint.
bool isClearOfWall(const IAssembly& assembly, const WallLine& line, double wallWidth);
// True when no wall, taken as a strip of wallWidth along its segment (placed as wallLines places it
// when the room's width and depth are given, centred on the segment otherwise), overlaps the
// assembly's floor footprint (width and depth); touching does not count.
bool isClearOfWalls(const IAssembly& assembly, const std::vector<const IWall*>& walls, double wallWidth,
                    const double* roomWidthDepth = nullptr);
// The corners enclosing every child box; entry i of both lists belongs to one child.
ContentBounds getContentBounds(const std::vector<const double*>& dimensions,
                               const std::vector<const double*>& locations);
// dimensions[i] >= corner[i] on every axis, exactly.
bool encloses(const double dimensions[3], const double corner[3]);
} // namespace helpers
