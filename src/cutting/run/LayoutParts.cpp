/*
 * Derives a layout rectangle's nominal length and width from its board's three dimensions, the
 * thickness axis and the grain.
 */
#include "cutting/run/LayoutParts.h"

#include "cutting/run/BoardCutGeometry.h"
#include "geometryrules/BoardPlacement.h"
#include "model/CBoard.h"

CuttingLayoutPiece::CuttingLayoutPiece(const CBoard* board, const CAssembly* assembly)
    : assembly(assembly), board(board)
{
    // An offcut has no board, so its nominal size stays at 0.0.
    if (!board)
        return;
    double nominal[3];
    cutting::getNominalDimensions(*board, nominal);
    const std::pair<double, double> extent =
        helpers::getOrientedExtent(board->thicknessAxis(), board->grain(), nominal);
    nominalLength = extent.first;
    nominalWidth = extent.second;
}

std::string CuttingLayoutPiece::getBoardName() const
{
    return board ? board->getName() : std::string();
}
