// Board lookups for the views.
#include "renderwindow/views/BoardQueries.h"

#include "renderwindow/scene/Board.h"

namespace boardqueries
{
bool isBoard(const Object* object)
{
    return dynamic_cast<const Board*>(object) != nullptr;
}

int orientation(const Object* object)
{
    const Board* board = dynamic_cast<const Board*>(object);
    return board ? board->getOrientation() : -1;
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
} // namespace boardqueries
