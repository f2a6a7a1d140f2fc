// Whether the boards that a stretch lengthens still fit on a sheet of their material, and the
// removal of those that do not from the list of entities to stretch.
#pragma once

#include "dialogs/assemblyplanner/CollectEntitiesWithBBoxesInAssemblyDelegate.h"

#include <string>
#include <utility>
#include <vector>

class CBoard;
class IModel;

namespace shrinkstretch
{
// A refused board's name and the sheet dimension it exceeds ("Length" or "Width").
using RefusedBoardRow = std::pair<std::string, std::string>;

// True when the board, grown by amount on axis, still fits its material's sheet (0.0001 tolerance);
// a board whose material the model does not hold passes. On false exceeded names the dimension.
bool checkBoard(const CBoard& board, int axis, double amount, IModel* model, std::string& exceeded);

// Walks the items once: every board that fails is moved, in order, from items to refused, with a row.
void takeOutRefusedBoards(CollectedEntities& items, int axis, double amount, IModel* model,
                          CollectedEntities& refused, std::vector<RefusedBoardRow>& rows);
} // namespace shrinkstretch
