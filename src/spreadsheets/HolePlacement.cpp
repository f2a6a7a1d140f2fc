// Hole placement test.
#include "spreadsheets/HolePlacement.h"

#include "Hole.h"
#include "commands/IController.h"
#include "dataaccess/AttributeIdentifier.h"
#include "geometryrules/HoleContours.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/boardshape/BoardShape.h"

#include <memory>

namespace
{
// The board that holds the hole, with the hole's edge index (-1 on a surface) and edge code.
CBoard* boardOf(const CHole& hole, int& edgeIndex, int& code)
{
    edgeIndex = -1;
    code = -1;
    const IEntity* face = hole.getParent();
    auto* board = face ? dynamic_cast<CBoard*>(const_cast<IEntity*>(face->getParent())) : nullptr;
    if (!board)
        return nullptr;
    for (int e = 0; e < board->CEdgeMixinCollection::getCount(); ++e)
        if (const CEdge* edge = board->getEdgeAt(e); edge && edge == face)
        {
            edgeIndex = e;
            code = edge->getDirectionCode();
        }
    return board;
}
} // namespace

bool isHolePlacementLegal(const AttributeIdentifier& identifier, IModel* model)
{
    if (!model)
        model = getController()->getModel();
    auto* hole = model ? dynamic_cast<CHole*>(model->getEntityFromId(&identifier)) : nullptr;
    if (!hole)
        return true;
    int edgeIndex = -1;
    int code = -1;
    CBoard* board = boardOf(*hole, edgeIndex, code);
    if (!board)
        return true;
    // The board as its scene board shows it, with every other hole.
    BoardShape shape;
    sceneboard::buildShape(*board, shape, true, hole);
    std::unique_ptr<Hole> contour(helpers::createHoleContour(*hole, edgeIndex >= 0, code));
    return !contour || shape.validateHole(contour.get(), nullptr, edgeIndex, nullptr);
}
