// Hole placement test.
#include "spreadsheets/HolePlacement.h"

#include "Hole.h"
#include "commands/IController.h"
#include "dataaccess/AttributeIdentifier.h"
#include "helpers/HoleContours.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/scene/BoardShape.h"

#include <memory>

namespace
{
void addOtherHole(BoardShape& shape, const CHole& hole, int edge, int code)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    if (edge < 0)
    {
        const Ogre::Vector3 position{float(p[1]), float(p[2]), float(p[0])};
        if (hole.isRound())
            shape.addSurfaceRoundHole(position, float(hole.getDiameter()), float(hole.getDepth()));
        else
            shape.addSurfaceRectHole(!hole.isAlternativeShape(), position,
                                     Ogre::Vector3(float(s[1]), float(s[2]), float(s[0])),
                                     float(hole.getRotationAngle()));
        return;
    }
    const Ogre::Vector2 position{float(p[1]), float(p[0])};
    if (hole.isRound())
        shape.addEdgeRoundHole(edge, position, float(hole.getDiameter()), float(hole.getDepth()));
    else
        shape.addEdgeRectHole(edge, code, position, Ogre::Vector3(float(s[1]), float(s[0]), float(s[2])));
}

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
    BoardShape shape;
    sceneboard::buildShape(*board, shape, false);
    for (int f = 0; f < board->CSurfaceMixinCollection::getCount(); ++f)
        if (CSurface* surface = board->CSurfaceMixinCollection::getAt(f, nullptr))
            for (const auto& entry : surface->getHoleCollection().items())
                if (auto* other = dynamic_cast<const CHole*>(entry.second); other && other != hole)
                    addOtherHole(shape, *other, -1, -1);
    for (int e = 0; e < board->CEdgeMixinCollection::getCount(); ++e)
        if (CEdge* edge = board->getEdgeAt(e))
            for (const auto& entry : edge->getHoleCollection().items())
                if (auto* other = dynamic_cast<const CHole*>(entry.second); other && other != hole)
                    addOtherHole(shape, *other, e, edge->getDirectionCode());
    std::unique_ptr<Hole> contour(helpers::createHoleContour(*hole, edgeIndex >= 0, code));
    return !contour || shape.validateHole(contour.get(), nullptr, edgeIndex, nullptr);
}
