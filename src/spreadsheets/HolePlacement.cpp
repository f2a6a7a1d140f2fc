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
#include "renderwindow/geometry/EdgeProfile.h"

#include <map>
#include <memory>

namespace
{
// The board that holds the hole, with the hole's edge index (-1 on a surface) and edge direction.
CBoard* boardOf(const CHole& hole, int& edgeIndex, HoleQuadrant& code)
{
    edgeIndex = -1;
    code = edgedirection::OnSurface;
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

CHole* holeOf(const AttributeIdentifier& identifier, IModel* model)
{
    return model ? dynamic_cast<CHole*>(model->getEntityFromId(&identifier)) : nullptr;
}

bool isLegalOn(BoardShape& shape, const CHole& hole, int edgeIndex, HoleQuadrant code, Hole* self)
{
    std::unique_ptr<Hole> contour(helpers::createHoleContour(hole, edgeIndex >= 0, code));
    return !contour || shape.validateHole(contour.get(), self, edgeIndex, nullptr);
}
} // namespace

bool isHolePlacementLegal(const AttributeIdentifier& identifier, IModel* model)
{
    if (!model)
        model = getController()->getModel();
    CHole* hole = holeOf(identifier, model);
    if (!hole)
        return true;
    int edgeIndex = -1;
    HoleQuadrant code;
    CBoard* board = boardOf(*hole, edgeIndex, code);
    if (!board)
        return true;
    // The board as its scene board shows it, with every other hole.
    BoardShape shape;
    sceneboard::buildShape(*board, shape, true, hole);
    return isLegalOn(shape, *hole, edgeIndex, code, nullptr);
}

std::vector<bool> areHolePlacementsLegal(const std::vector<AttributeIdentifier>& holes, IModel* model)
{
    if (!model)
        model = getController()->getModel();
    std::vector<bool> legal(holes.size(), true);
    struct Listed
    {
        std::size_t index;
        CHole* hole;
        int edgeIndex;
        HoleQuadrant code;
    };
    std::map<CBoard*, std::vector<Listed>> byBoard;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (CHole* hole = holeOf(holes[i], model))
        {
            int edgeIndex = -1;
            HoleQuadrant code;
            if (CBoard* board = boardOf(*hole, edgeIndex, code))
                byBoard[board].push_back({i, hole, edgeIndex, code});
        }
    // The board is built once with all its holes; each hole is then checked against the others, its
    // own place in the shape left out as the single check leaves it out of the build.
    for (auto& [board, listed] : byBoard)
    {
        BoardShape shape;
        sceneboard::ShapeHoleKeys keys;
        sceneboard::buildShape(*board, shape, true, nullptr, &keys);
        shape.beginHoleChecks();
        for (const Listed& entry : listed)
        {
            Hole* self = nullptr;
            if (auto at = keys.find(entry.hole); at != keys.end())
            {
                const std::map<int, Hole*>* placed = &shape.getSurfaceHoles();
                if (at->second.edge >= 0)
                {
                    EdgeProfile* profile = shape.getOuterContour().getEdge(at->second.edge);
                    placed = profile ? &profile->getHoles() : nullptr;
                }
                if (placed)
                    if (auto found = placed->find(at->second.key); found != placed->end())
                        self = found->second;
            }
            legal[entry.index] = self ? isLegalOn(shape, *entry.hole, entry.edgeIndex, entry.code, self)
                                      : isHolePlacementLegal(holes[entry.index], model);
        }
        shape.endHoleChecks();
    }
    return legal;
}
