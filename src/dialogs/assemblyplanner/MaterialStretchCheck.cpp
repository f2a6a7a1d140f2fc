// The sheet check of stretched boards.
#include "dialogs/assemblyplanner/MaterialStretchCheck.h"

#include "geometryrules/BoardPlacement.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/IModel.h"

#include <array>

namespace shrinkstretch
{
// Tests a board's grown dimensions against its material's sheet and sorts out the boards that do
// not fit. checkBoard works on a copy of the dimensions, so the board itself is not changed;
// takeOutRefusedBoards calls it for each board in the list and lets other entities pass.
bool checkBoard(const CBoard& board, int axis, double amount, IModel* model, std::string& exceeded)
{
    double dimensions[3] = {board.getDimensions()[0], board.getDimensions()[1], board.getDimensions()[2]};
    if (axis >= 0 && axis < 3)
        dimensions[axis] += amount;
    const CMaterial* material = model ? model->getMaterialById(board.getMaterialId()) : nullptr;
    if (!material)
        return true;
    const std::pair<double, double> extents =
        helpers::getSheetAlignedExtents(board.thicknessAxis(), board.grain(), dimensions, *material);
    const std::array<double, 3> sheet = helpers::materialSizeIn(*material, model->getUnits());
    // The sheet is converted to the model's units before comparing. Length is tested first, so a
    // board too large both ways is reported as "Length" only.
    if (extents.first - sheet[2] > 0.0001)
    {
        exceeded = "Length";
        return false;
    }
    if (extents.second - sheet[1] > 0.0001)
    {
        exceeded = "Width";
        return false;
    }
    return true;
}

void takeOutRefusedBoards(CollectedEntities& items, int axis, double amount, IModel* model,
                          CollectedEntities& refused, std::vector<RefusedBoardRow>& rows)
{
    for (size_t i = 0; i < items.size();)
    {
        const auto* board = dynamic_cast<const CBoard*>(items[i].first);
        std::string exceeded;
        if (!board || checkBoard(*board, axis, amount, model, exceeded))
        {
            ++i;
            continue;
        }
        refused.push_back(items[i]);
        rows.emplace_back(board->getName(), exceeded);
        // Erasing moves the next item into slot i, so i stays put here: with A, B, C and B refused
        // at 1, C is examined at 1 next. The item must be copied to refused before this.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
} // namespace shrinkstretch
