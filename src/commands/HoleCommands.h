// Builders of the hole commands for the hole set-up form, the hole spreadsheet and shrink and
// stretch, and the spreadsheet's hole deletion with the dimension lines that measure the hole.
#pragma once

#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/FaceIdentifier.h"

#include <string>

class CCloneHole;
class CHole;
class CInsertHole;
class CUpdateHole;

// The commands own the holes they are given.
CInsertHole* createInsertHoleCommand(const FaceIdentifier& face, CHole* hole);
CUpdateHole* createUpdateHoleCommand(const AttributeIdentifier& hole, CHole* newValues);
CCloneHole* createCloneHoleCommand(const AttributeIdentifier& source, double x, double y, double z,
                                   const std::string& name);
// A clone with the default name beside the source: its position's second component moved on by
// 0.5 + the diameter (round) or the size's second component + the profile's extent. At the origin
// when the source is not in the controller's model.
CCloneHole* createCloneHoleCommandOffset(const AttributeIdentifier& source);
// Executes through the controller the deletion of the dimension lines that measure the hole (one
// history entry, when there are any), then the deletion of the hole (a second one).
void deleteHole(const AttributeIdentifier& hole);
