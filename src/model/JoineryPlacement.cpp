// The joinery footprint test against the container box.
#include "model/JoineryPlacement.h"

#include "codes/DimensionNames.h"
#include "codes/JoineryType.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"

#include "dataaccess/IJoinery.h"

#include <algorithm>
#include <cmath>

namespace joineryplacement
{
namespace
{
bool isChecked(JoineryType type)
{
    return type != JoineryType::None && !joinery::isProfiled(type);
}
} // namespace

bool isFootprintInsideParent(ThicknessAxis thicknessAxis, float minX, float minY, float maxX, float maxY,
                             const double l[3], const double D[3])
{
    double sx = 0.0, sy = 0.0, limitX = 0.0, limitY = 0.0;
    switch (thicknessAxis)
    {
    case ThicknessAxis::Horizontal:
        sx = l[1], sy = l[2], limitX = D[1], limitY = D[2];
        break;
    case ThicknessAxis::Vertical:
        sx = l[0], sy = l[2], limitX = D[0], limitY = D[2];
        break;
    case ThicknessAxis::Flat:
        sx = l[1], sy = l[0], limitX = D[1], limitY = D[0];
        break;
    default:
        return false;
    }
    return !(minX + sx < 0.0 || minY + sy < 0.0 || maxX + sx > limitX || maxY + sy > limitY);
}

bool checkJoineryPlacement(const CBoard& board, const CEdge& edge, const IJoinery* joinery,
                           const double containerBox[6])
{
    if (!joinery || !isChecked(joinery->joineryType()))
        return true;
    const std::pair<Ogre::Vector2, Ogre::Vector2> extent = board.getOutlineExtent();
    float minX = extent.first.x, minY = extent.first.y, maxX = extent.second.x, maxY = extent.second.y;
    const CControlPoint* start = edge.getStartPoint();
    const CControlPoint* end = edge.getEndPoint();
    if (!start || !end)
        return true;
    const double sx = start->getX(), sy = start->getY();
    const double length = std::hypot(end->getX() - sx, end->getY() - sy);
    if (length == 0.0)
        return true;
    const std::vector<double> dimensions = joinery->getDimensions();
    if (dimensions.empty())
        return true;
    const double d = dimensions.front();
    const double o = joinery->getHorizontalOffset();
    const double len = joinery->getLength();
    const double ux = (end->getX() - sx) / length, uy = (end->getY() - sy) / length;
    const float p1x = float(sx + o * ux + d * uy), p1y = float(sy + o * uy - d * ux);
    const float p2x = float(sx + (o + len) * ux + d * uy), p2y = float(sy + (o + len) * uy - d * ux);
    minX = std::min({minX, p1x, p2x});
    minY = std::min({minY, p1y, p2y});
    maxX = std::max({maxX, p1x, p2x});
    maxY = std::max({maxY, p1y, p2y});
    return isFootprintInsideParent(board.thicknessAxis(), minX, minY, maxX, maxY, board.getLocation(),
                                   containerBox + 3);
}
} // namespace joineryplacement
