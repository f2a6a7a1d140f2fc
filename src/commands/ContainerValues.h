// The values that the assembly, door, drawer and hardware update commands carry and exchange with
// their item, and the one exchange they all run.
#pragma once

#include "codes/ItemKind.h"

#include <memory>
#include <string>

class IEntity;

struct ContainerValues
{
    // Written also when empty.
    std::string name;
    double location[3] = {0.0, 0.0, 0.0};
    double dimensions[3] = {0.0, 0.0, 0.0};
    bool fractionMode = false;
    bool fractionModeSet = false;
    double rotationPivot[3] = {0.0, 0.0, 0.0};
    double rotationHandle[3] = {0.0, 0.0, 0.0};
    double rotationAngle = 0.0;
    std::string notes;
    bool hidden = false;
    int rotationDirection = 0;
    // The origin marker of the item's scene object.
    bool originShown = false;

    // Every value as the item (assembly, door, drawer or hardware item) holds it now.
    void copyFrom(const IEntity& item);
};

// Clears the item's common flag and exchanges, in this order, name, location, dimensions, notes,
// rotation angle, pivot, handle, rotation direction, fraction mode, hidden, fraction mode set and the
// origin marker.
// Returns whether a compared value differed (name and notes are not compared); false and nothing
// changed for an entity that is no assembly, door, drawer or hardware item.
bool applyContainerValues(IEntity& item, ContainerValues& values);

class ActionDetails;
class IModel;

// One run of a container update: a fresh record in details (action none without the item); with the
// item, the exchange and a record with action 3, the item's identifier, the undone flag and
// needsRebuild = changed.
ActionDetails* runContainerUpdate(IEntity* item, ContainerValues& values, bool undone,
                                  std::unique_ptr<ActionDetails>& details);
// The item under the key in the current project's assembly under assemblyId: a hardware item, door
// or drawer directly in the assembly, by the kind; null when either is missing.
IEntity* findAssemblyChild(IModel* model, int assemblyId, ItemKind kind, int itemId);
