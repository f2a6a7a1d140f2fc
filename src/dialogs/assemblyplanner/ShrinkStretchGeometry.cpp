// Boxes and frames of shrinking and stretching.
#include "dialogs/assemblyplanner/ShrinkStretchGeometry.h"

#include "codes/EdgeDirection.h"
#include "codes/ItemKind.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shrinkstretch
{
namespace
{
// Converts between the frames that shrinking and stretching use: a hole's face or edge, the
// board's axes, the parent's coordinates and the assembly's. Frames of nested items differ only by
// their locations, so walkLocations adds or subtracts these up the parent chain. Within a board,
// boxes are first built with the thickness as the first axis and then swapped into board axes.
// holeBox and holeFromBox are a pair: a change to the layout in one needs the matching change in
// the other.
const double* locationOf(const IEntity* entity)
{
    switch (entity->getItemKind())
    {
    case ItemKind::BoardInAssembly:
    case ItemKind::BoardInDoor:
    case ItemKind::BoardInDrawer:
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        if (auto* board = dynamic_cast<const IBoard*>(entity))
            return board->getLocation();
        return nullptr;
    case ItemKind::DoorInAssembly:
        if (auto* door = dynamic_cast<const IDoor*>(entity))
            return door->getLocation();
        return nullptr;
    case ItemKind::DrawerInAssembly:
        if (auto* drawer = dynamic_cast<const IDrawer*>(entity))
            return drawer->getLocation();
        return nullptr;
    case ItemKind::HardwareInAssembly:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        if (auto* hardware = dynamic_cast<const IHardware*>(entity))
            return hardware->getLocation();
        return nullptr;
    default:
        return nullptr;
    }
}

// Walks from the entity up to (not including) the assembly, adding each location times sign.
void walkLocations(const IEntity* entity, double point[3], double sign)
{
    // The assembly's own location is left out, which makes its corner the origin of the result.
    // Faces, edges and holes have no location here and are stepped over; a null entity leaves the
    // point as it is.
    while (entity && entity->getItemKind() != ItemKind::Assembly)
    {
        if (const double* location = locationOf(entity))
            for (int i = 0; i < 3; ++i)
                point[i] += sign * location[i];
        entity = entity->getParent();
    }
}

const CBoard* boardOfHole(const CHole* hole)
{
    const IEntity* face = hole ? hole->getParent() : nullptr;
    return face ? dynamic_cast<const CBoard*>(face->getParent()) : nullptr;
}

// Between the face-first frame (across the thickness first) and the board's own axes.
void exchangeThicknessAxis(int thicknessAxis, double corner[3], double size[3])
{
    // The swap is its own inverse, so the same call serves both directions. With the thickness on
    // axis 2, corner (0, 50, 20) becomes (20, 50, 0), and a second call restores it. Axis 0 needs
    // no swap, and values outside 0 to 2 are ignored.
    if (thicknessAxis <= 0 || thicknessAxis > 2)
        return;
    std::swap(corner[0], corner[thicknessAxis]);
    std::swap(size[0], size[thicknessAxis]);
}

void startPoint(const CEdge& edge, double& x0, double& y0)
{
    const CControlPoint* start = edge.getStartPoint();
    x0 = start ? start->getX() : 0.0;
    y0 = start ? start->getY() : 0.0;
}

// The face-first box of a hole in an edge of the given direction class; p and s as holeBox prepared
// them (a round hole's position at its corner).
void edgeHoleFaceBox(EdgeDirection directionClass, double x0, double y0, const double p[3], const double s[3],
                     double c[3], double z[3])
{
    // p[0] lies across the thickness, p[1] runs along the edge from its start, and s[2] is the
    // depth into the board. The direction tells which side the board lies on: PlusY and MinusX
    // edges drill towards lower coordinates, so the depth is subtracted; the others drill upwards
    // from the start. For MinusX with start (600, 400), p[1] = 100, s[1] = 10 and s[2] = 30, the
    // box covers 490 to 500 along the edge and 370 to 400 in depth.
    switch (directionClass)
    {
    case EdgeDirection::PlusY:
        c[0] = p[0], c[1] = x0 - s[2], c[2] = y0 + p[1];
        z[0] = s[0], z[1] = s[2], z[2] = s[1];
        break;
    case EdgeDirection::MinusX:
        c[0] = p[0], c[1] = x0 - p[1] - s[1], c[2] = y0 - s[2];
        z[0] = s[0], z[1] = s[1], z[2] = s[2];
        break;
    case EdgeDirection::MinusY:
        c[0] = p[0], c[1] = x0, c[2] = y0 - p[1] - s[1];
        z[0] = s[0], z[1] = s[2], z[2] = s[1];
        break;
    default:
        c[0] = p[0], c[1] = x0 + p[1], c[2] = y0;
        z[0] = s[0], z[1] = s[1], z[2] = s[2];
        break;
    }
}

// Position and size of a hole with the round hole's centre moved to its corner.
void cornerPositionAndSize(const CHole& hole, double p[3], double s[3])
{
    for (int i = 0; i < 3; ++i)
    {
        p[i] = hole.getPosition()[i];
        s[i] = hole.getSize()[i];
    }
    // A round hole is stored by its centre: a diameter of 8 at (50, 30) gives the corner (46, 26).
    // Both face sizes take the larger of the two, so the box is square.
    if (hole.isRound())
    {
        const double radius = hole.getDiameter() / 2.0;
        p[0] -= radius;
        p[1] -= radius;
        s[0] = s[1] = std::max(s[0], s[1]);
    }
}
} // namespace

bool isFaceOrAttribute(const IEntity* entity)
{
    if (!entity)
        return false;
    const ItemKind kind = entity->getItemKind();
    return isFaceKind(kind) || isHoleKind(kind);
}

// Subtracts the entity's own location as well as those above it, so the result is measured from
// that entity's corner. For hardware at 40 in a door at 300, an assembly coordinate of 370 becomes
// 30. To get the frame a board's location is given in, pass the board's parent.
void toParentCoordinates(const IEntity* entity, double point[3])
{
    walkLocations(entity, point, -1.0);
}

void toAssemblyCoordinates(const IEntity* entity, double point[3])
{
    walkLocations(entity, point, 1.0);
}

bool boxesOverlap(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    // The null test comes first, so an empty box does not overlap even an infinite one.
    if (a.isNull() || b.isNull())
        return false;
    if (a.isInfinite() || b.isInfinite())
        return true;
    const Ogre::Vector3& aMin = a.getMinimum();
    const Ogre::Vector3& aMax = a.getMaximum();
    const Ogre::Vector3& bMin = b.getMinimum();
    const Ogre::Vector3& bMax = b.getMaximum();
    for (int i = 0; i < 3; ++i)
        if (!(bMin[i] < aMax[i] && bMax[i] > aMin[i]))
            return false;
    return true;
}

// Reversed edges run towards lower coordinates, so their offsets and hole positions grow against
// the board axis. Other code relies on this to choose the sign of a shift.
bool isReversedEdge(const CEdge* edge)
{
    if (!edge)
        return false;
    const EdgeDirection directionClass = edge->getDirectionCode();
    return directionClass == EdgeDirection::MinusX || directionClass == EdgeDirection::MinusY;
}

bool isInReversedEdge(const CHole* hole)
{
    if (!hole || hole->getItemKind() != ItemKind::HoleInEdge)
        return false;
    return isReversedEdge(dynamic_cast<const CEdge*>(hole->getParent()));
}

bool edgeSegment(const CEdge* edge, double corner[3], double size[3], bool wholeEdge)
{
    const auto* board = edge ? dynamic_cast<const CBoard*>(edge->getParent()) : nullptr;
    if (!board)
        return false;
    const int t = board->getThicknessDirection();
    const double thickness = board->getRealDimension(t);
    const Ogre::Vector2 vector = edge->getVector();
    double offset = 0.0;
    double length = 0.0;
    if (wholeEdge)
        length = vector.length();
    else if (edge->hasContouring())
    {
        offset = edge->getContouring()->getHorizontalOffset();
        length = edge->getContouring()->getLength();
    }
    else if (edge->hasJoinery())
    {
        offset = edge->getJoinery()->getHorizontalOffset();
        length = edge->getJoinery()->getLength();
    }
    // A zero-length edge has no direction; du and dv stay 0, which avoids the division and gives a
    // segment of no extent at the start point.
    const double norm = vector.length();
    const double du = norm > 0.0 ? vector.x / norm : 0.0;
    const double dv = norm > 0.0 ? vector.y / norm : 0.0;
    double x0 = 0.0;
    double y0 = 0.0;
    startPoint(*edge, x0, y0);
    const double au = x0 + du * offset;
    const double av = y0 + dv * offset;
    const double bu = au + du * length;
    const double bv = av + dv * length;
    corner[0] = 0.0;
    // The segment's end may lie before its start, so the lower coordinate becomes the corner. From
    // start x 600 towards lower x, offset 100 and length 200 run from 500 to 300, giving corner
    // 300 and size 200. A sloping segment gets its bounding box: direction (3, 4) and length 100
    // give 60 by 80.
    corner[1] = std::min(au, bu);
    corner[2] = std::min(av, bv);
    size[0] = thickness;
    size[1] = std::fabs(bu - au);
    size[2] = std::fabs(bv - av);
    exchangeThicknessAxis(t, corner, size);
    return true;
}

bool holeBox(const CHole* hole, double corner[3], double size[3])
{
    if (!hole)
        return false;
    double p[3];
    double s[3];
    cornerPositionAndSize(*hole, p, s);
    const CBoard* board = boardOfHole(hole);
    // Without a board there is no frame to convert to, so the values are handed out in the hole's
    // own order and still count as a success.
    if (!board)
    {
        std::copy(p, p + 3, corner);
        std::copy(s, s + 3, size);
        return true;
    }
    if (hole->getItemKind() == ItemKind::HoleInEdge)
    {
        const auto* edge = dynamic_cast<const CEdge*>(hole->getParent());
        if (!edge)
        {
            std::copy(p, p + 3, corner);
            std::copy(s, s + 3, size);
            return true;
        }
        double x0 = 0.0;
        double y0 = 0.0;
        startPoint(*edge, x0, y0);
        edgeHoleFaceBox(edge->getDirectionCode(), x0, y0, p, s, corner, size);
    }
    else
    {
        // A hole in a face has its depth third, while the box wants the thickness first, so the
        // order is reversed. holeFromBox undoes this with a swap of the first and third values.
        corner[0] = p[2], corner[1] = p[1], corner[2] = p[0];
        size[0] = s[2], size[1] = s[1], size[2] = s[0];
    }
    exchangeThicknessAxis(board->getThicknessDirection(), corner, size);
    return true;
}

// Reverses holeBox, turning a box in board axes into the hole's position and size in place. It
// works from the hole's present edge start and diameter, not from planned ones. When it returns
// false, neither array has been touched.
bool holeFromBox(const CHole* hole, double corner[3], double size[3])
{
    const CBoard* board = boardOfHole(hole);
    if (!board)
        return false;
    const bool inEdge = hole->getItemKind() == ItemKind::HoleInEdge;
    const auto* edge = inEdge ? dynamic_cast<const CEdge*>(hole->getParent()) : nullptr;
    if (inEdge && !edge)
        return false;
    exchangeThicknessAxis(board->getThicknessDirection(), corner, size);
    double c[3] = {corner[0], corner[1], corner[2]};
    double z[3] = {size[0], size[1], size[2]};
    if (inEdge)
    {
        // The along-edge size of the hole as it is now: a reversed edge measures from its far end.
        double p[3];
        double s[3];
        cornerPositionAndSize(*hole, p, s);
        double x0 = 0.0;
        double y0 = 0.0;
        startPoint(*edge, x0, y0);
        const EdgeDirection directionClass = edge->getDirectionCode();
        // For edges along y, edgeHoleFaceBox put the depth second and the along-edge value third.
        // The swap brings the latter to index 1, where the cases below expect it.
        if (edgedirection::isAlongY(directionClass))
        {
            std::swap(c[1], c[2]);
            std::swap(z[1], z[2]);
        }
        const double along = s[1];
        switch (directionClass)
        {
        case EdgeDirection::PlusY:
            c[1] -= y0;
            break;
        case EdgeDirection::MinusX:
            c[1] = x0 - c[1] - along;
            break;
        case EdgeDirection::MinusY:
            c[1] = y0 - c[1] - along;
            break;
        default:
            c[1] -= x0;
            break;
        }
        // The depth coordinate of the box follows from the edge line and the hole's depth, so it
        // is dropped and the hole starts at the edge itself.
        c[2] = 0.0;
    }
    else
    {
        std::swap(c[0], c[2]);
        std::swap(z[0], z[2]);
    }
    // Moves the corner back to the centre, cancelling the radius that cornerPositionAndSize took
    // off.
    if (hole->isRound())
    {
        c[0] += hole->getDiameter() / 2.0;
        c[1] += hole->getDiameter() / 2.0;
    }
    std::copy(c, c + 3, corner);
    std::copy(z, z + 3, size);
    return true;
}

Ogre::AxisAlignedBox makeBox(const double corner[3], const double size[3])
{
    const Ogre::Vector3 minimum(static_cast<float>(corner[0]), static_cast<float>(corner[1]),
                                static_cast<float>(corner[2]));
    // The maximum is built on the minimum already rounded to float, so a size of 0 gives exactly
    // equal corners. Sizes must not be negative, as Ogre expects the minimum not to exceed the
    // maximum.
    const Ogre::Vector3 maximum(static_cast<float>(minimum.x + size[0]),
                                static_cast<float>(minimum.y + size[1]),
                                static_cast<float>(minimum.z + size[2]));
    return Ogre::AxisAlignedBox(minimum, maximum);
}

Ogre::AxisAlignedBox wholeEdgeBox(const CEdge* edge)
{
    double corner[3] = {0.0, 0.0, 0.0};
    double size[3] = {0.0, 0.0, 0.0};
    if (!edgeSegment(edge, corner, size, true))
        return Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    // The walk may start at the edge itself because an edge adds no location; the board's is the
    // first to count.
    toAssemblyCoordinates(edge, corner);
    return makeBox(corner, size);
}

Ogre::AxisAlignedBox boardBox(const CBoard* board)
{
    if (!board)
        return Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    double location[3];
    double dimensions[3];
    board->getLocationAndDimensions(location, dimensions);
    // The location already includes the board's own offset, so the walk starts at the parent;
    // starting at the board would add it twice.
    toAssemblyCoordinates(board->getParent(), location);
    return makeBox(location, dimensions);
}
} // namespace shrinkstretch
