// Ear-clipping triangulation of simple polygons, with or without inner polygons, on an exact
// orientation predicate.
#pragma once

#include <OgreVector.h>

#include <vector>

class Triangulator
{
  public:
    // Triangles of a counter-clockwise simple polygon, three indices into points per triangle, each
    // counter-clockwise; n - 2 triangles. Empty when the polygon cannot be triangulated.
    static std::vector<int> triangulate(const std::vector<Ogre::Vector2>& points);

    // Triangles of the outer polygon (counter-clockwise indices into positions) minus the inner polygons
    // (clockwise index lists). Every index refers to positions; with N points in all and h inner polygons
    // the result holds N + 2h - 2 counter-clockwise triangles. Empty when it cannot triangulate.
    static std::vector<int> triangulate(const std::vector<Ogre::Vector2>& positions,
                                        const std::vector<int>& outer,
                                        const std::vector<std::vector<int>>& inners);

    // Exact sign of the orientation of a, b, c: 1 counter-clockwise, -1 clockwise, 0 collinear.
    static int orientation(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c);
    static int orientation(double ax, double ay, double bx, double by, double cx, double cy);
};
