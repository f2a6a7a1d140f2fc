// The update commands of shrinking and stretching: for one entity a complete snapshot of its values
// in which only the location (shift) or the size (growth) along one axis differs, as the ordinary
// update command of the entity's kind; and the changes of an edge's profiled segment and of a hole.
#pragma once

#include "codes/ItemKind.h"

class CEdge;
class CHole;
class ICommand;
class IEntity;

namespace shrinkstretch
{
// Smallest dimension a shrink leaves on any axis.
constexpr double MinimumDimension = 0.1;

// Null for a null entity or a kind that has no update here. stretchPoint (boards only, may be null)
// is the plane's corner in the coordinates of the entity's parent: outline points before it keep
// their place.
ICommand* makeShrinkStretchCommand(ItemKind kind, IEntity* entity, int axis, double shift, double growth,
                                   const double* stretchPoint);

// The edge's contouring (else its joinery) segment starts shift later, not before 0, and grows by
// growth, not below 0.2; the board's other edge values stay as they are.
ICommand* makeEdgeChange(const CEdge* edge, double shift, double growth);
// The hole moved by shift and grown by growth on the board axis; a hole in a reversed edge keeps its
// place for a shift (its offset follows the edge's start). A round hole keeps its face size.
ICommand* makeHoleChange(const CHole* hole, int axis, double shift, double growth);
} // namespace shrinkstretch
