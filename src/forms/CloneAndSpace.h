// Clone and Space of every element panel: N copies of an element in one undoable step, side by side
// with a fixed gap along one axis or spread evenly up to an end point.
#pragma once

#include "codes/ItemKind.h"
#include "model/EditingLevel.h"

#include <QString>

#include <list>
#include <optional>
#include <string>

class IEntity;
class ItemIdentifier;
class QWidget;

// The element's location (bottom, left, front) and its size along an axis: an assembly, door, drawer
// or hardware item by its own values; a board by its location and its extent on the axis (measured on
// the slanted outline of a slanted board). False for any other entity.
bool cloneSourceLocation(const IEntity& element, double location[3]);
double cloneSourceExtent(const IEntity& element, int axis);

// The editing level the clones of an item kind are made at: 0 for assemblies, 1 for hardware items,
// doors and drawers of an assembly, 3 and 4 for hardware items of a door or drawer; none (-1) for
// boards and other kinds.
std::optional<EditingLevel> cloneTargetLevel(ItemKind itemKind);

// Builds one composite of `count` clone commands (after a change to the kind's target level when the
// model is at another level) and has the controller execute it. With endPointOption the step is the
// distance to the end point divided by count and the direction becomes that vector; otherwise the step
// is the spacing plus the element's size along the chosen axis. direction is normalised in place.
// Returns the controller's answer; messages receive its refusal.
bool cloneAndSpace(const IEntity& element, const ItemIdentifier& identifier, ItemKind itemKind, int count,
                   double direction[3], double spacing, const double endPoint[3], QString name,
                   bool endPointOption, std::list<std::string>& messages);

// The Clone and Space button of a panel: asks with the clone dialog and runs cloneAndSpace for the
// kind; a refusal is listed over the panel. False when nothing was cloned.
bool runCloneAndSpace(QWidget* panel, const IEntity& element, const ItemIdentifier& identifier,
                      ItemKind itemKind);
