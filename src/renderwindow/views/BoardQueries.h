// What the views read of a board scene object, kept in one unit so that the views' own headers do not
// meet the board's headers.
#pragma once

#include "codes/DimensionNames.h"
#include "renderwindow/engine/SelectionItem.h"

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreVector.h>

#include <optional>
#include <vector>

class Object;
struct AutoFitAdjustActionData;

namespace boardqueries
{
bool isBoard(const Object* object);
// The board's orientation (its thickness axis), or none when the object is not a board.
std::optional<ThicknessAxis> orientation(const Object* object);
// Whether the outline edge of a board is a curve; false for anything else.
bool isCurvedEdge(const Object* object, int edge);
// The world planes of boundary items in selection order: a board edge gives its edge's plane, a
// board surface its surface's plane; other items give none.
std::vector<Ogre::Plane> boundaryPlanes(const std::vector<SelectionItem>& items);
// Fits every picked edge to the planes (adjust false), or moves the picked edges of each board, in
// ascending order of board id, to the first plane (adjust true). The record gets the planes and the
// picked edges by board id. At the first board that cannot follow, every touched board gets its
// outline back and false is returned; otherwise the touched boards are rebuilt.
bool fitOrAdjustEdges(const std::vector<SelectionItem>& edges, const std::vector<Ogre::Plane>& planes,
                      bool adjust, AutoFitAdjustActionData& record);
} // namespace boardqueries
