// Where a board is and how large: its boxes in parent, project and scene axes, the box grown by its
// joinery, the extent and shape of its outline, resizing with the outline kept in step, and the
// child queries asked many times by commands, panels and the scene.
#include "model/CBoard.h"

#include "codes/DimensionNames.h"
#include "codes/JoineryType.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/ContainerSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The outline axes (x, y) of a thickness direction: (1, 2) for 0, (0, 2) for 1, (1, 0) for 2.
void faceAxes(int thickness, int& x, int& y)
{
    CBoard::getOutlineAxes(kindFromValue<ThicknessAxis>(thickness), x, y);
}

// A scale factor from an old to a new extent; a degenerate old extent cannot be scaled from.
double scaleFactor(double newExtent, double oldExtent)
{
    // Growing from 600 to 900 gives 1.5. An old extent of 0 gives 1.0, so coordinates stay as they
    // are instead of becoming infinite or undefined.
    return std::fabs(oldExtent) > 1e-9 ? newExtent / oldExtent : 1.0;
}
} // namespace

void CBoard::getLocationAndDimensions(double location[3], double dimensions[3]) const
{
    for (int i = 0; i < 3; ++i)
    {
        location[i] = m_location[i];
        dimensions[i] = m_dimensions[i];
    }
}

void CBoard::getEffectiveLocationAndDimensions(double location[3], double dimensions[3]) const
{
    // A true result also means that the slanting data exists, so the pointer needs no test of its
    // own.
    if (hasNonZeroSlant())
        m_slantingData->getOriginAndExtent(location, dimensions);
    else
        getLocationAndDimensions(location, dimensions);
}

Ogre::AxisAlignedBox CBoard::getWorldBox() const
{
    // A location of (0, 100, 50) with dimensions (720, 18, 560) gives the box from (100, 50, 0) to
    // (118, 610, 720). The parent's origin is not added, and the values are narrowed to float.
    const Ogre::Vector3 minimum{float(m_location[1]), float(m_location[2]), float(m_location[0])};
    const Ogre::Vector3 size{float(m_dimensions[1]), float(m_dimensions[2]), float(m_dimensions[0])};
    return Ogre::AxisAlignedBox(minimum, minimum + size);
}

void CBoard::getParentOrigin(double& height, double& width, double& depth) const
{
    containersupport::sumParentLocations(this, height, width, depth);
}

void CBoard::getBoundingBoxWithJoinery(double location[3], double dimensions[3]) const
{
    // The limits start inverted, so the first edge sets them. If no edge has both end points they
    // stay inverted, and the test further down then keeps the plain box.
    const double infinity = std::numeric_limits<double>::infinity();
    double minX = infinity, minY = infinity, maxX = -infinity, maxY = -infinity;
    for (const auto& entry : CEdgeMixinCollection::getCollection().items())
    {
        const auto* edge = dynamic_cast<const CEdge*>(entry.second);
        if (!edge || !edge->getStartPoint() || !edge->getEndPoint())
            continue;
        const double sx = edge->getStartPoint()->getX(), sy = edge->getStartPoint()->getY();
        const double ex = edge->getEndPoint()->getX(), ey = edge->getEndPoint()->getY();
        double ox = 0.0, oy = 0.0;
        const CJoinery* joinery = edge->getJoinery();
        if (joinery && !joinery::staysInsideFaceBox(joinery->joineryType()) &&
            !joinery->getDimensions().empty())
        {
            // The offset is the edge's normal, scaled to the joinery's first dimension. For an
            // edge from (0, 0) to (600, 0) and a value of 10 it is (0, -10), which points out of
            // an outline running in the order of the default corners. An edge of zero length has
            // no normal and gets no offset.
            const double d = joinery->getDimensions().front();
            const double length = std::hypot(ex - sx, ey - sy);
            if (length > 0.0)
            {
                ox = (ey - sy) * d / length;
                oy = (sx - ex) * d / length;
            }
        }
        for (const double px : {sx + ox, ex + ox})
        {
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
        }
        for (const double py : {sy + oy, ey + oy})
        {
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    }
    getLocationAndDimensions(location, dimensions);
    // Outline coordinates count from the board's location, so the minimum is added to it while the
    // extent replaces the dimension. With y from -10 to 400 the location moves by -10 and the
    // dimension becomes 410. The thickness axis is not touched.
    if (minX <= maxX && minY <= maxY)
    {
        int xAxis = 1, yAxis = 2;
        faceAxes(m_thicknessDirection, xAxis, yAxis);
        location[xAxis] += minX;
        dimensions[xAxis] = maxX - minX;
        location[yAxis] += minY;
        dimensions[yAxis] = maxY - minY;
    }
    if (hasNonZeroSlant())
    {
        // For a slanted board the dimensions worked out above are replaced, while the location
        // found from the edges stays. The const_cast is needed because getSlantedDimensions() is
        // not const, as it caches its result.
        const double* slanted = const_cast<CBoard*>(this)->getSlantedDimensions();
        for (int i = 0; i < 3; ++i)
            dimensions[i] = slanted[i];
    }
}

std::pair<Ogre::Vector2, Ogre::Vector2> CBoard::getOutlineExtent() const
{
    const std::vector<CControlPoint*> points = getControlPoints();
    if (points.empty())
        return {Ogre::Vector2::ZERO, Ogre::Vector2::ZERO};
    // Starting from the first point instead of from zero keeps the origin out of the result:
    // points with x from 5 to 80 give a minimum of 5.
    Ogre::Vector2 minimum(float(points.front()->getX()), float(points.front()->getY()));
    Ogre::Vector2 maximum = minimum;
    for (const CControlPoint* point : points)
    {
        const Ogre::Vector2 p(float(point->getX()), float(point->getY()));
        minimum.makeFloor(p);
        maximum.makeCeil(p);
    }
    return {minimum, maximum};
}

bool CBoard::hasShapedOutline() const
{
    const std::vector<CControlPoint*> points = getControlPoints();
    if (points.size() != 4)
        return true;
    int xAxis = 1, yAxis = 2;
    faceAxes(m_thicknessDirection, xAxis, yAxis);
    const double a = m_dimensions[xAxis];
    const double b = m_dimensions[yAxis];
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    for (const CControlPoint* point : points)
    {
        // One handle is enough to count as shaped, even if the curve it makes happens to be
        // straight.
        if (point->hasTangent1() || point->hasTangent2())
            return true;
        // The point may match any corner, so the order of the points does not matter. On a 600 by
        // 400 face (600.0005, 400) still passes as a corner, while (590, 400) makes the outline
        // shaped.
        bool nearCorner = false;
        for (const auto& corner : corners)
            nearCorner = nearCorner || (std::fabs(point->getX() - corner[0]) < 0.001 &&
                                        std::fabs(point->getY() - corner[1]) < 0.001);
        if (!nearCorner)
            return true;
    }
    return false;
}

bool CBoard::hasNonZeroSlant() const
{
    return m_slantingData && (std::fabs(m_slantingData->getParameterA()) > 1e-6 ||
                              std::fabs(m_slantingData->getParameterB()) > 1e-6);
}

void CBoard::resize(const double location[3], const double dimensions[3], int thicknessDirection,
                    double thickness, const double* limits)
{
    const int oldThickness = m_thicknessDirection;
    const int newThickness =
        thicknessDirection == kKeepThicknessDirection ? oldThickness : thicknessDirection;
    // Copied before the setters below overwrite them, because the scale factors need the old
    // extents.
    double oldLocation[3], oldDimensions[3];
    getLocationAndDimensions(oldLocation, oldDimensions);
    bool changed = newThickness != oldThickness;
    bool moved = false;
    for (int i = 0; i < 3; ++i)
    {
        // Differences under 0.001 do not count as a change. The new values are stored all the
        // same, but the control points are then not rescaled.
        changed = changed || std::fabs(dimensions[i] - oldDimensions[i]) >= 0.001;
        moved = moved || std::fabs(location[i] - oldLocation[i]) >= 0.001;
    }
    setLocation(location);
    setDimensions(dimensions);

    // Old and new axes are kept apart because the outline's x and y may run along other dimensions
    // afterwards. Going from thickness direction 0 to 1, x moves from dimension 1 to dimension 0,
    // so its factor is the new dimension 0 over the old dimension 1.
    int ox = 1, oy = 2, nx = 1, ny = 2;
    faceAxes(oldThickness, ox, oy);
    faceAxes(newThickness, nx, ny);

    if (hasNonZeroSlant())
    {
        // This call reads the member m_thicknessDirection as the old direction, so the member may
        // only change after it. It can also fall back on m_dimensions for the thickness, which by
        // now holds the new values.
        if (changed)
            resizeSlantedOutline(dimensions, newThickness, thickness);
        m_thicknessDirection = newThickness;
        // A move alone needs no rescaling, but the outline and the slanted box still have to
        // follow the new location.
        if (changed || moved)
            updateSlantedOutline();
        return;
    }

    if (changed)
    {
        const double fx = scaleFactor(dimensions[nx], oldDimensions[ox]);
        const double fy = scaleFactor(dimensions[ny], oldDimensions[oy]);
        // The limits are indexed by the old axes and compared with coordinates before scaling, for
        // x and y separately. With a limit of 100 and a factor of 1.5, a point at 50 stays and one
        // at 200 goes to 300. The handles follow their point's decision, whatever their own
        // position.
        const double lx = limits ? limits[ox] : 0.0;
        const double ly = limits ? limits[oy] : 0.0;
        for (CControlPoint* point : getControlPoints())
        {
            const bool scaleX = !(limits && point->getX() < lx);
            const bool scaleY = !(limits && point->getY() < ly);
            if (scaleX)
            {
                point->setX(point->getX() * fx);
                if (point->hasTangent1())
                    point->setTangent1X(point->getTangent1X() * fx);
                if (point->hasTangent2())
                    point->setTangent2X(point->getTangent2X() * fx);
            }
            if (scaleY)
            {
                point->setY(point->getY() * fy);
                if (point->hasTangent1())
                    point->setTangent1Y(point->getTangent1Y() * fy);
                if (point->hasTangent2())
                    point->setTangent2Y(point->getTangent2Y() * fy);
            }
        }
    }

    // Reached only when both slant values are practically zero. The slanting data is then reset to
    // match the plain board, even if nothing changed, and it must come after the scaling so that
    // the points copied below have their new coordinates.
    if (m_slantingData)
    {
        m_slantingData->setOriginAndExtent(location, dimensions);
        m_slantingData->setReferenceDimension0(dimensions[0]);
        m_slantingData->setReferenceDimension1(dimensions[1]);
        m_slantingData->setReferenceDimension2(dimensions[2]);
        auto& points = m_slantingData->getCollection();
        // Keys are collected first, since remove() changes the collection being walked.
        std::vector<int> keys;
        for (const auto& entry : points.items())
            keys.push_back(entry.first);
        for (const int key : keys)
            points.remove(key);
        const int count = CEdgeMixinCollection::getCount();
        for (int l = 0; l < count; ++l)
        {
            const CControlPoint* start = getEdgeStartPoint(l);
            if (!start)
                continue;
            // The index is the outline position. A position without a start point is skipped and
            // leaves a gap instead of renumbering the later points. The clone is made without
            // database ids, so it does not name the row of the board's own point.
            auto* point = new CNonslantedControlPoint;
            point->setIndex(l);
            point->setControlPoint(dynamic_cast<CControlPoint*>(start->clone(true, false)));
            m_slantingData->add(point);
        }
    }
    m_thicknessDirection = newThickness;
}

void CBoard::resizeToBox(const Ogre::AxisAlignedBox& box, int thicknessDirection, double thickness)
{
    // The box is read in the board's own axis order, with x as index 0, y as 1 and z as 2. That
    // differs from getWorldBox(), whose result would have to be reordered before being passed
    // here. No limits are given, so a changed size scales all points.
    const Ogre::Vector3 minimum = box.getMinimum();
    const Ogre::Vector3 size = box.getMaximum() - minimum;
    const double location[3] = {minimum.x, minimum.y, minimum.z};
    const double dimensions[3] = {size.x, size.y, size.z};
    resize(location, dimensions, thicknessDirection, thickness, nullptr);
}

void CBoard::resizeSlantedOutline(const double dimensions[3], int thicknessDirection, double thickness)
{
    if (!m_slantingData)
        return;
    // The member must still hold the old direction here; otherwise t0 and t1 would be equal and a
    // change of direction would go unnoticed.
    const int t0 = m_thicknessDirection;
    const int t1 = thicknessDirection == kKeepThicknessDirection ? t0 : thicknessDirection;
    int a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    getFaceAxesOf(kindFromValue<ThicknessAxis>(t0), a0, b0);
    getFaceAxesOf(kindFromValue<ThicknessAxis>(t1), a1, b1);
    if (thickness <= 1e-6 && t1 >= 0 && t1 < 3)
        thickness = m_dimensions[t1];
    // Scaling starts from these stored reference dimensions and not from the board's own, which
    // resize() has already overwritten when it calls this.
    const double stored[3] = {m_slantingData->getReferenceDimension0(),
                              m_slantingData->getReferenceDimension1(),
                              m_slantingData->getReferenceDimension2()};
    // For directions 0, 1 and 2 the two face axes and the thickness axis are three different
    // indices, so every entry is replaced. For any other direction the entry that is not a face
    // axis keeps its stored value.
    double next[3] = {stored[0], stored[1], stored[2]};
    next[b1] = dimensions[b1];
    next[a1] = dimensions[a1];
    if (t1 >= 0 && t1 < 3)
        next[t1] = thickness;
    bool changed = t1 != t0;
    for (int i = 0; i < 3 && !changed; ++i)
        changed = std::fabs(dimensions[i] - stored[i]) > 0.001;
    if (changed)
    {
        // The outline's x runs along b and its y along a. With stored dimensions (720, 18, 560),
        // direction 1 and a new first dimension of 1080, sx is 1.5 and sy stays 1.
        const double sx = scaleFactor(next[b1], stored[b0]);
        const double sy = scaleFactor(next[a1], stored[a0]);
        std::vector<CControlPoint*> points;
        for (const auto& entry : m_slantingData->getCollection().items())
            if (auto* nonslanted = dynamic_cast<CNonslantedControlPoint*>(entry.second))
                if (nonslanted->getControlPoint())
                    points.push_back(nonslanted->getControlPoint());
        if (!points.empty())
        {
            // The smallest x and y are the fixed corner of the scaling, and they are found before
            // any point moves. With the corner at 10 and a factor of 1.5, a point at 110 goes to
            // 160 and one at 10 stays. Handles hold outline coordinates too, so they are scaled
            // from the same corner.
            double ox = points.front()->getX(), oy = points.front()->getY();
            for (const CControlPoint* p : points)
            {
                ox = std::min(ox, p->getX());
                oy = std::min(oy, p->getY());
            }
            for (CControlPoint* p : points)
            {
                p->setX(ox + (p->getX() - ox) * sx);
                p->setY(oy + (p->getY() - oy) * sy);
                if (p->hasTangent1())
                {
                    p->setTangent1X(ox + (p->getTangent1X() - ox) * sx);
                    p->setTangent1Y(oy + (p->getTangent1Y() - oy) * sy);
                }
                if (p->hasTangent2())
                {
                    p->setTangent2X(ox + (p->getTangent2X() - ox) * sx);
                    p->setTangent2Y(oy + (p->getTangent2Y() - oy) * sy);
                }
            }
        }
    }
    // Written even if the points were not rescaled, so that a new thickness or a difference below
    // the tolerance is still recorded.
    m_slantingData->setReferenceDimension0(next[0]);
    m_slantingData->setReferenceDimension1(next[1]);
    m_slantingData->setReferenceDimension2(next[2]);
}

void CBoard::getFaceAxesOf(ThicknessAxis thicknessDirection, int& a, int& b)
{
    switch (thicknessDirection)
    {
    case ThicknessAxis::Horizontal:
        a = 2;
        b = 1;
        break;
    case ThicknessAxis::Flat:
        a = 0;
        b = 1;
        break;
    default:
        a = 2;
        b = 0;
        break;
    }
}

bool CBoard::hasSurfaceWithHoles() const
{
    // The search ends at the first surface with a hole. Entries that are not a CSurface are passed
    // over, and a board without surfaces gives false.
    for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
        if (auto* surface = dynamic_cast<const CSurface*>(entry.second); surface && surface->hasHoles())
            return true;
    return false;
}

bool CBoard::hasEdgeWithHoles() const
{
    for (const auto& entry : CEdgeMixinCollection::getCollection().items())
        if (auto* edge = dynamic_cast<const CEdge*>(entry.second); edge && edge->hasHoles())
            return true;
    return false;
}

bool CBoard::hasEdgeWithContouring() const
{
    for (const auto& entry : CEdgeMixinCollection::getCollection().items())
        if (auto* edge = dynamic_cast<const CEdge*>(entry.second); edge && edge->hasContouring())
            return true;
    return false;
}

bool CBoard::hasEdgeWithJoinery() const
{
    for (const auto& entry : CEdgeMixinCollection::getCollection().items())
        if (auto* edge = dynamic_cast<const CEdge*>(entry.second); edge && edge->hasJoinery())
            return true;
    return false;
}

bool CBoard::hasSurfaceWithSurfacing() const
{
    for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
        if (auto* surface = dynamic_cast<const CSurface*>(entry.second); surface && surface->hasSurfacing())
            return true;
    return false;
}

IEntity* CBoard::getCurrentFace() const
{
    IEntity* edge = CEdgeMixinCollection::getCollection().getCurrent(nullptr);
    IEntity* surface = CSurfaceMixinCollection::getCollection().getCurrent(nullptr);
    if (edge && surface)
        return nullptr;
    return edge ? edge : surface;
}

CEdge* CBoard::getEdgeAt(int position) const
{
    return CEdgeMixinCollection::getEdgeInOrder(position);
}

int CBoard::getEdgeIndex(const CEdge* edge) const
{
    if (!edge)
        return -1;
    // The match is by key, not by address, so an edge of a clone finds the position of its
    // counterpart here. With outline keys 4, 7, 2 an edge with key 7 is at position 1.
    const std::vector<int> keys = getOutlineKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == edge->getCollectionKey())
            return int(i);
    return -1;
}
