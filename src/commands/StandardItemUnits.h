// The unit system of a standard item and the conversion of a copy of one into the units of the
// project it goes into.
#pragma once

class IEntity;

namespace standardunits
{
// The recorded unit system of an assembly, door, drawer, hardware item or board (0 metric,
// 1 imperial); -1 when it is not recorded (an item stored before units were) or for any other entity.
int unitsOf(const IEntity& item);

// Converts every length of the item and of its whole subtree - sizes, locations, pivot and handle
// points, outlines and tangents, holes, edge profiles, joinery, slanting data and dimension-line
// offsets - from the item's recorded units into units, and records units on the item and on every
// assembly, door, drawer, hardware item and board below it. Angles, counts and codes are kept, and so
// is each hole's own choice of shown units. With the same units only the units are recorded. False
// (and nothing changed) when the item's units are not recorded - it goes in as stored, as items always
// did - or units is not 0 or 1.
bool convertTo(IEntity& item, int units);
} // namespace standardunits
