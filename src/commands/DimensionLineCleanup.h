// The dimension lines that measure an element of the design, and their deletion as commands, so that
// deleting the element can take its lines with it in the same undoable way.
#pragma once

#include <vector>

class CDimensionLine;
class CNestedCommands;
class IEntity;
class IModel;

namespace dimensionlines
{
// The lines of every dimension drawing of the model's project whose first or second measured item is
// the element (same identifier class, key path, kinds), each once, in tree order.
std::vector<CDimensionLine*> linesOf(IModel& model, const IEntity& element);
// Appends a line deletion to the composite for each such line that it does not delete already.
void appendDeletionsOf(IModel& model, const IEntity& element, CNestedCommands& commands);
} // namespace dimensionlines
