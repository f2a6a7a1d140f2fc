// What the views read of a board scene object, kept in one unit so that the views' own headers do not
// meet the board's headers.
#pragma once

#include <OGRE/OgreVector.h>

class Object;

namespace boardqueries
{
bool isBoard(const Object* object);
// The board's orientation 0-2, or -1 when the object is not a board.
int orientation(const Object* object);
// Whether the outline edge of a board is a curve; false for anything else.
bool isCurvedEdge(const Object* object, int edge);
} // namespace boardqueries
