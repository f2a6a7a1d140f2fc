// Boxes in one assembly's coordinates for boards, edges, edge features and holes, the moves between
// an entity's parent frame and the assembly, the direction of an edge and the strict box overlap:
// what shrinking and stretching sort the content of an assembly by.
#pragma once

#include <OgreAxisAlignedBox.h>

class CBoard;
class CEdge;
class CHole;
class IEntity;

namespace shrinkstretch
{
// Edges, surfaces and holes (item kinds 17, 18, 26, 27); false for null.
bool isFaceOrAttribute(const IEntity* entity);

// Subtract (add) the locations of the entity and of every container above it up to the assembly;
// edges, surfaces and holes contribute nothing. The assembly's own location is never used.
void toParentCoordinates(const IEntity* entity, double point[3]);
void toAssemblyCoordinates(const IEntity* entity, double point[3]);

// Overlap with some volume on every axis: boxes that only share a face do not overlap. False when
// either box is null, true when either is infinite.
bool boxesOverlap(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b);

// The edge runs towards smaller outline coordinates (direction classes 2 and 3); false for null.
bool isReversedEdge(const CEdge* edge);
// The hole lies in an edge that is reversed.
bool isInReversedEdge(const CHole* hole);

// The whole edge, or its contouring segment (else its joinery segment), as a box in the board's
// coordinates. False and nothing written without an edge on a board.
bool edgeSegment(const CEdge* edge, double corner[3], double size[3], bool wholeEdge);
// The hole's box in its board's coordinates, measured from the edge's start point for a hole in an
// edge, so that shaped and offset outlines place it where it is. False without a hole.
bool holeBox(const CHole* hole, double corner[3], double size[3]);
// The inverse of holeBox for the hole as it is now: its own position and size (rewritten in place)
// for a box in board coordinates.
bool holeFromBox(const CHole* hole, double corner[3], double size[3]);

// The whole edge's (the board's) box in assembly coordinates; an empty box at the origin for null.
Ogre::AxisAlignedBox wholeEdgeBox(const CEdge* edge);
Ogre::AxisAlignedBox boardBox(const CBoard* board);

// A box from a corner and a size, each rounded to single precision as the scene stores it.
Ogre::AxisAlignedBox makeBox(const double corner[3], const double size[3]);
} // namespace shrinkstretch
