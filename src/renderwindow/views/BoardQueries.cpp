// Board lookups for the views.
#include "renderwindow/views/BoardQueries.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/views/OgreView.h"

#include <map>
#include <utility>

namespace boardqueries
{
bool isBoard(const Object* object)
{
    return dynamic_cast<const Board*>(object) != nullptr;
}

std::optional<ThicknessAxis> orientation(const Object* object)
{
    const Board* board = dynamic_cast<const Board*>(object);
    if (!board)
        return std::nullopt;
    return board->getOrientation();
}

bool isCurvedEdge(const Object* object, int edge)
{
    const Board* board = dynamic_cast<const Board*>(object);
    if (!board)
        return false;
    const OuterContour& outline = board->getShape().getOuterContour();
    if (edge < 0 || edge >= outline.getControlPointCount())
        return false;
    const ShapePoint* point = outline.getControlPoint(edge);
    return point && point->hasFlagBit1();
}

std::vector<Ogre::Plane> boundaryPlanes(const std::vector<SelectionItem>& items)
{
    std::vector<Ogre::Plane> planes;
    for (const SelectionItem& item : items)
    {
        const Board* board = dynamic_cast<const Board*>(item.object);
        if (!board)
            continue;
        if (item.kind == SelectionItem::BoardEdge)
            planes.push_back(board->getShape().getEdgePlane(item.index, true));
        else if (item.kind == SelectionItem::BoardSurface)
            planes.push_back(board->getShape().getFacePlane(item.index != 0, true));
    }
    return planes;
}

bool fitOrAdjustEdges(const std::vector<SelectionItem>& edges, const std::vector<Ogre::Plane>& planes,
                      bool adjust, AutoFitAdjustActionData& record)
{
    record.kind = adjust ? 1 : 0;
    record.planes = planes;
    // Each touched board's outline as it was, by object id.
    std::map<int, std::pair<Board*, OuterContour>> saved;
    for (const SelectionItem& item : edges)
        if (Board* board = dynamic_cast<Board*>(item.object))
            saved.emplace(board->getId(), std::make_pair(board, board->getShape().getOuterContour()));
    auto restoreAll = [&saved]
    {
        for (auto& entry : saved)
        {
            entry.second.first->getShape().restoreOutline(entry.second.second);
            entry.second.first->rebuild(0xffff);
        }
        return false;
    };

    std::vector<Board*> fitted;
    if (!adjust)
    {
        for (const SelectionItem& item : edges)
        {
            Board* board = dynamic_cast<Board*>(item.object);
            if (!board)
                continue;
            record.edges[board->getId()].push_back(item.index);
            if (!board->getShape().snapEdgeToPlanes(item.index, planes))
                return restoreAll();
            fitted.push_back(board);
        }
    }
    else
    {
        for (const SelectionItem& item : edges)
            if (Board* board = dynamic_cast<Board*>(item.object))
                record.edges[board->getId()].push_back(item.index);
        OgreEngine* engine = OgreEngine::getInstance();
        for (const auto& entry : record.edges)
        {
            Board* board = engine ? dynamic_cast<Board*>(engine->findObject(entry.first)) : nullptr;
            if (!board || planes.empty() || !board->getShape().stretchToPlane(entry.second, planes.front()))
                return restoreAll();
            fitted.push_back(board);
        }
    }
    for (Board* board : fitted)
        board->rebuild(0xffff);
    return true;
}
} // namespace boardqueries
