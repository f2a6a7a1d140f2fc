#include "cutting/run/BoardCutGeometry.h"

#include "codes/JoineryType.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/CSlantingData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cutting
{
namespace
{
// A point of the outline; a corner of the whole-number face rectangle snaps to the exact face size so
// that a 563.5 wide board is not cut at 563. A face under one unit (a 3/8" bar) truncates to the
// origin, which stays where it is.
struct OutlineMap
{
    bool snap = false;
    double a = 0.0, b = 0.0, ta = 0.0, tb = 0.0;

    double x(double v) const { return snap && ta > 0.0 && v == ta ? a : v; }
    double y(double v) const { return snap && tb > 0.0 && v == tb ? b : v; }
};

bool isFaceRectangle(const CBoard& board, double a, double b)
{
    const std::vector<CControlPoint*> points = board.getControlPoints();
    if (points.size() != 4)
        return false;
    const double ta = std::trunc(a), tb = std::trunc(b);
    for (const CControlPoint* point : points)
    {
        if (point->hasTangent1() || point->hasTangent2())
            return false;
        const bool onX = std::fabs(point->getX()) < 0.001 || std::fabs(point->getX() - ta) < 0.001 ||
                         std::fabs(point->getX() - a) < 0.001;
        const bool onY = std::fabs(point->getY()) < 0.001 || std::fabs(point->getY() - tb) < 0.001 ||
                         std::fabs(point->getY() - b) < 0.001;
        if (!onX || !onY)
            return false;
    }
    return true;
}
} // namespace

void getNominalDimensions(const CBoard& board, double dimensions[3])
{
    const CSlantingData* slanting = board.getSlantingData();
    if (board.hasNonZeroSlant() && slanting)
    {
        dimensions[0] = slanting->getReferenceDimension0();
        dimensions[1] = slanting->getReferenceDimension1();
        dimensions[2] = slanting->getReferenceDimension2();
        return;
    }
    const double* d = board.getDimensions();
    std::copy(d, d + 3, dimensions);
}

void getCutBox(const CBoard& board, double location[3], double dimensions[3])
{
    board.getLocationAndDimensions(location, dimensions);
    if (board.hasNonZeroSlant())
    {
        getNominalDimensions(board, dimensions);
        return;
    }
    int xAxis = 1, yAxis = 2;
    CBoard::getOutlineAxes(board.thicknessAxis(), xAxis, yAxis);
    OutlineMap map;
    map.a = dimensions[xAxis];
    map.b = dimensions[yAxis];
    map.ta = std::trunc(map.a);
    map.tb = std::trunc(map.b);
    map.snap = isFaceRectangle(board, map.a, map.b);

    const double infinity = std::numeric_limits<double>::infinity();
    double minX = infinity, minY = infinity, maxX = -infinity, maxY = -infinity;
    for (const auto& entry : board.CEdgeMixinCollection::getCollection().items())
    {
        const auto* edge = dynamic_cast<const CEdge*>(entry.second);
        if (!edge || !edge->getStartPoint() || !edge->getEndPoint())
            continue;
        const double sx = map.x(edge->getStartPoint()->getX()), sy = map.y(edge->getStartPoint()->getY());
        const double ex = map.x(edge->getEndPoint()->getX()), ey = map.y(edge->getEndPoint()->getY());
        double ox = 0.0, oy = 0.0;
        const CJoinery* joinery = edge->getJoinery();
        if (joinery && joinery::lengthensBoard(joinery->joineryType()) && !joinery->getDimensions().empty())
        {
            const double d = joinery->getDimensions().front();
            const double length = std::hypot(ex - sx, ey - sy);
            if (length > 0.0)
            {
                // The same side as the board's joinery box: outwards for the outline's usual turn.
                ox = (ey - sy) * d / length;
                oy = (sx - ex) * d / length;
            }
        }
        minX = std::min({minX, sx + ox, ex + ox});
        maxX = std::max({maxX, sx + ox, ex + ox});
        minY = std::min({minY, sy + oy, ey + oy});
        maxY = std::max({maxY, sy + oy, ey + oy});
    }
    if (minX <= maxX && minY <= maxY)
    {
        location[xAxis] += minX;
        dimensions[xAxis] = maxX - minX;
        location[yAxis] += minY;
        dimensions[yAxis] = maxY - minY;
    }
}
} // namespace cutting
