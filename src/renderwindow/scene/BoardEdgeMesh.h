// The side faces of a board built from its outline and appended to a board mesh: "UnusedEdges" for
// outline stretches of no edge, then one "Edge<k>" sub-mesh per edge material with each edge's strip
// or holed face, the walls and bottoms of its holes and its swept profile.
#pragma once

#include "renderwindow/boardshape/BoardShape.h"

struct BoardPassDrawing;
class TextureSettings;

class BoardEdgeMesh
{
  public:
    // Appends the sub-meshes to the pass, sets its edge ranges and grows its box.
    static void build(OuterContour& outline, const TextureSettings& boardTexture, BoardPassDrawing& pass,
                      bool flipHeights, const Ogre::Vector2& firstOffset, const Ogre::Vector2& secondOffset,
                      const TrimSide& trim);

    // The face band (lower, upper height) left at one segment by the control point's openings; true
    // when it is empty.
    static bool getFaceBand(const ShapePoint& point, int segment, float thickness, Ogre::Vector2& band);
    // Segments of the edge whose band is empty.
    static int countCutSegments(ShapePoint& point, float thickness);
};
