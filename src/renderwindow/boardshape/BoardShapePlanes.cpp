// Side and face planes of a board, snapping an edge onto planes of other boards and stretching the
// outline to a plane.
#include "BoardShape.h"

#include "GeometryHelpers.h"
#include "LengthTolerance.h"

#include <OgreQuaternion.h>
#include <OgreRay.h>

#include <algorithm>
#include <cmath>
#include <limits>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
Vector3 flat(const Vector2& p, float height = 0.0f)
{
    return Vector3(p.x, height, p.y);
}

Ogre::Plane toBoard(const Ogre::Matrix4& full, const Ogre::Plane& world)
{
    return full.inverse() * world;
}

bool nearlyEqual(const Vector2& a, const Vector2& b)
{
    return std::fabs(a.x - b.x) <= geometry::LengthTolerance &&
           std::fabs(a.y - b.y) <= geometry::LengthTolerance;
}
} // namespace

Ogre::Matrix4 BoardShape::getFullTransform() const
{
    const Vector3 scenePosition(m_position.x, m_position.z, m_position.y);
    Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
    if (m_orientation == ThicknessAxis::Vertical)
        turn = Ogre::Quaternion(Ogre::Radian(Ogre::Math::HALF_PI), Vector3::UNIT_Z);
    else if (m_orientation == ThicknessAxis::Flat)
        turn = Ogre::Quaternion(Ogre::Radian(-Ogre::Math::HALF_PI), Vector3::UNIT_X);
    // After the turn the node moves by (0, -thickness, 0) in its own space.
    const Vector3 shift = m_orientation == ThicknessAxis::Horizontal
                              ? Vector3::ZERO
                              : turn * Vector3(0.0f, -getThickness(), 0.0f);
    Ogre::Matrix4 full;
    full.makeTransform(scenePosition + shift, Vector3::UNIT_SCALE, turn);
    return full;
}

Ogre::Plane BoardShape::getEdgePlane(int edgeIndex, bool world) const
{
    const int count = m_outline.getControlPointCount();
    if (count == 0)
        return Ogre::Plane();
    const ShapePoint* p = m_outline.getControlPoint(((edgeIndex % count) + count) % count);
    const ShapePoint* q =
        m_outline.getControlPoint(m_outline.nextEdgeIndex(((edgeIndex % count) + count) % count));
    const float t = getThickness();
    // In the board's own frame (x width, y thickness, z depth); the full transform turns it.
    Ogre::Plane plane;
    plane.redefine(flat(p->point), flat(q->point), flat(p->point, t));
    return world ? getFullTransform() * plane : plane;
}

Ogre::Plane BoardShape::getFacePlane(bool top, bool world) const
{
    const float t = getThickness();
    const Vector2 p =
        m_outline.getControlPointCount() > 0 ? m_outline.getControlPoint(0)->point : Vector2::ZERO;
    const float sign = top ? 1.0f : -1.0f;
    const float level = top ? t : 0.0f;
    Ogre::Plane plane;
    plane.redefine(Vector3(0.0f, sign, 0.0f), flat(p, level));
    return world ? getFullTransform() * plane : plane;
}

bool BoardShape::snapEdgeToPlanes(int edgeIndex, const std::vector<Ogre::Plane>& planes)
{
    const int count = m_outline.getControlPointCount();
    if (count < 3 || edgeIndex < 0 || edgeIndex >= count)
        return false;
    const int i0 = edgeIndex;
    const int i1 = m_outline.nextEdgeIndex(i0);
    ShapePoint* p0 = m_outline.getControlPoint(i0);
    ShapePoint* p1 = m_outline.getControlPoint(i1);
    const Vector2 a = m_outline.getControlPoint(m_outline.previousEdgeIndex(i0))->point;
    const Vector2 b = m_outline.getControlPoint(m_outline.nextEdgeIndex(i1))->point;
    const Vector2 u = geometry::normalised(p1->point - p0->point);
    Vector2 h = geometry::normalised(p0->point - a);
    Vector2 e = geometry::normalised(b - p1->point);
    if (nearlyEqual(h, u))
        h = geometry::rotateVector2(h, -Ogre::Math::HALF_PI);
    if (nearlyEqual(e, u))
        e = geometry::rotateVector2(e, -Ogre::Math::HALF_PI);

    const Ogre::Matrix4 full = getFullTransform();
    float best = std::numeric_limits<float>::max();
    int chosen = -1;
    Vector3 hit0, hit1;
    for (std::size_t k = 0; k < planes.size(); ++k)
    {
        const Ogre::Plane plane = toBoard(full, planes[k]);
        Vector3 m0, m1;
        if (!geometry::intersectLinePlane(flat(p0->point), flat(h), plane, m0) ||
            !geometry::intersectLinePlane(flat(p1->point), flat(e), plane, m1))
            continue;
        const float cost = flat(p0->point).distance(m0) + flat(p1->point).distance(m1);
        if (cost < best)
        {
            best = cost;
            chosen = int(k);
            hit0 = m0;
            hit1 = m1;
        }
    }
    if (chosen < 0)
        return false;
    const Ogre::Plane plane = toBoard(full, planes[std::size_t(chosen)]);
    const float t = getThickness();
    Vector3 top0, top1;
    if (geometry::intersectLinePlane(flat(p0->point, t), flat(h), plane, top0) &&
        geometry::intersectLinePlane(flat(p1->point, t), flat(e), plane, top1))
    {
        const float topCost = flat(p0->point, t).distance(top0) + flat(p1->point, t).distance(top1);
        if (!(topCost < best))
        {
            hit0 = top0;
            hit1 = top1;
        }
    }
    ShapePoint start = *p0;
    ShapePoint end = *p1;
    start.point = Vector2(hit0.x, hit0.z);
    end.point = Vector2(hit1.x, hit1.z);
    m_outline.setControlPointData(i0, start);
    m_outline.setControlPointData(i1, end);
    if (m_outline.isSelfIntersecting(false))
        return false;
    markChanged(1);
    return true;
}

bool BoardShape::stretchToPlane(const std::vector<int>& edges, const Ogre::Plane& worldPlane)
{
    const int count = m_outline.getControlPointCount();
    if (edges.empty() || count < 3)
        return false;
    for (const int edge : edges)
        if (edge < 0 || edge >= count)
            return false;
    const Vector2 l0 = m_outline.getControlPoint(edges.front())->point;
    const Vector2 l1 = m_outline.getControlPoint(m_outline.nextEdgeIndex(edges.front()))->point;
    for (const int edge : edges)
    {
        const Vector2 s = m_outline.getControlPoint(edge)->point;
        const Vector2 t = m_outline.getControlPoint(m_outline.nextEdgeIndex(edge))->point;
        if (!geometry::isPointOnLine(s, l0, l1, geometry::LengthTolerance) ||
            !geometry::isPointOnLine(t, l0, l1, geometry::LengthTolerance))
            return false;
    }
    Vector2 d = geometry::normalised(geometry::perp(l1 - l0));
    Vector3 D = flat(d);
    const Ogre::Plane plane = toBoard(getFullTransform(), worldPlane);
    const std::pair<bool, Ogre::Real> ahead = Ogre::Ray(flat(l0), D).intersects(plane);
    if (!ahead.first)
    {
        d = -d;
        D = -D;
    }

    auto foot = [&](const Vector2& p, Vector2& w) { return geometry::intersectLineRay(l0, l1, p, p - d, w); };
    const float epsilon = std::numeric_limits<float>::epsilon();
    int kept = -1;
    float keptDistance = 0.0f;
    float keptPlaneDistance = std::numeric_limits<float>::max();
    Vector2 keptFoot;
    for (int k = 0; k < count; ++k)
    {
        const Vector2 p = m_outline.getControlPoint(k)->point;
        Vector2 w;
        Vector3 m;
        if (!foot(p, w) || !geometry::intersectLinePlane(flat(p), D, plane, m))
            continue;
        const float distance = w.distance(p);
        const float planeDistance = m.distance(flat(p));
        const bool fartherAway = distance > keptDistance + epsilon;
        const bool tie = std::fabs(distance - keptDistance) <= epsilon && planeDistance < keptPlaneDistance;
        if (kept < 0 || fartherAway || tie)
        {
            kept = k;
            keptDistance = distance;
            keptPlaneDistance = planeDistance;
            keptFoot = w;
        }
    }
    if (kept < 0 || keptDistance <= epsilon)
        return false;
    for (const int edge : edges)
        if (edge == kept || edge == m_outline.previousEdgeIndex(kept))
            return false;
    Vector3 m;
    if (!geometry::intersectLinePlane(flat(keptFoot), D, plane, m))
        return false;
    const float ratio = m.distance(flat(keptFoot)) / keptDistance;

    auto listed = [&edges](int edge) { return std::find(edges.begin(), edges.end(), edge) != edges.end(); };
    for (int k = 0; k < count; ++k)
    {
        // Points between two listed edges stay on the line.
        if (listed(k) && listed(m_outline.previousEdgeIndex(k)))
            continue;
        ShapePoint point = *m_outline.getControlPoint(k);
        Vector2 w;
        if (!foot(point.point, w))
            continue;
        const float distance = w.distance(point.point);
        if (distance <= epsilon)
            continue;
        point.point = w + d * ratio * distance;
        m_outline.setControlPointData(k, point);
    }
    if (m_outline.isSelfIntersecting(false))
        return false;
    markChanged(1);
    return true;
}
