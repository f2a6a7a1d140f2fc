// Control-point editing of a board outline: curve conversions, point insertion and removal, the
// inscribed oval, slanting, the saved editing state and the per-edge settings.
#include "OuterContour.h"

#include "BezierSampler.h"
#include "GeometryHelpers.h"
#include "NonRoundHole.h"
#include "RoundHole.h"
#include "codes/SlantEdge.h"

#include <cmath>

using Ogre::Vector2;

// Writes the indices and current values of the points an edit is about to change, so a caller can
// put them back through setControlPointData. It has to run before the edit touches a tangent,
// otherwise the copies hold the new state. Both arrays need room for count entries; if either is
// null nothing is written. The indices in which are used unchecked, so callers pass wrapped ones.
void OuterContour::record(int count, const int* which, int* indices, ShapePoint* copies) const
{
    if (!indices || !copies)
        return;
    for (int i = 0; i < count; ++i)
    {
        indices[i] = which[i];
        copies[i] = *m_controlPoints[size_t(which[i])];
    }
}

// Replaces position and tangents and leaves the index range, profile marks and openings of the
// point as they are. Tangents come as pointers because a point can lack one. An index without a
// control point is ignored. The dirty flag records that the sampled outline no longer matches the
// control points.
void OuterContour::setControlPoint(int k, const Vector2& point, const Vector2* tangent1,
                                   const Vector2* tangent2)
{
    ShapePoint* cp = getControlPoint(k);
    if (!cp)
        return;
    cp->point = point;
    cp->setTangent1(tangent1);
    cp->setTangent2(tangent2);
    m_pointsDirty = true;
}

// Writes a saved copy back field by field into the existing object, so pointers to that control
// point stay valid. The flags are copied along with the tangents, since they tell which of the two
// tangents are in use.
void OuterContour::setControlPointData(int k, const ShapePoint& data)
{
    ShapePoint* cp = getControlPoint(k);
    if (!cp)
        return;
    cp->point = data.point;
    cp->tangent1 = data.tangent1;
    cp->tangent2 = data.tangent2;
    cp->flags = data.flags;
    cp->firstIndex = data.firstIndex;
    cp->endIndex = data.endIndex;
    cp->profileStart = data.profileStart;
    cp->profileEnd = data.profileEnd;
    cp->reserved = data.reserved;
    cp->openings = data.openings;
    m_pointsDirty = true;
}

// A missing point counts as changed, so an index out of range gives true.
bool OuterContour::isControlPointChanged(int k, const ShapePoint& data) const
{
    const ShapePoint* cp = getControlPoint(k);
    return !cp || !cp->equals(data);
}

// The index is clamped instead of refused: with 4 points, k = 9 appends at 4 and k = -2 inserts at
// 0. Edge k starts at control point k, so m_edges must receive an entry at the same place or the
// profiles after it slip to the wrong sides. The contour owns the new heap copy.
void OuterContour::insertControlPoint(int k, const ShapePoint& point, const EdgeProfile& edge)
{
    k = std::max(0, std::min(k, int(m_controlPoints.size())));
    m_controlPoints.insert(m_controlPoints.begin() + k, new ShapePoint(point));
    m_edges.insert(m_edges.begin() + k, edge);
    m_pointsDirty = true;
}

// Keeps the points by value, because the live objects are replaced on restore and pointers to them
// would dangle.
void OuterContour::saveState()
{
    m_savedEdges = m_edges;
    m_savedControlPoints.clear();
    for (const ShapePoint* cp : m_controlPoints)
        m_savedControlPoints.push_back(*cp);
}

bool OuterContour::restoreSavedState()
{
    // An outline needs at least three points and one edge for each. A state that was never saved
    // has two empty vectors, so it also ends here and the current contour stays untouched.
    if (m_savedEdges.size() <= 2 || m_savedControlPoints.size() <= 2 ||
        m_savedEdges.size() != m_savedControlPoints.size())
        return false;
    m_edges = m_savedEdges;
    // Fresh objects are appended below, so the old points have to go first. Pointers obtained from
    // getControlPoint before this call must not be used afterwards.
    deleteControlPoints();
    for (const ShapePoint& cp : m_savedControlPoints)
        m_controlPoints.push_back(new ShapePoint(cp));
    return true;
}

// Edge k runs from point k to the next one, and its curve is described by tangent2 of the start
// and tangent1 of the end. Flag bit 1 stands for the former and bit 0 for the latter throughout
// these methods.
bool OuterContour::convertEdgeToCurve(int k, int* indices, ShapePoint* copies)
{
    if (!getControlPoint(k))
        return false;
    const int next = nextEdgeIndex(k);
    ShapePoint& a = *m_controlPoints[size_t(k)];
    ShapePoint& b = *m_controlPoints[size_t(next)];
    // One existing tangent is enough to refuse, so a handle that is already set is not
    // overwritten.
    if (a.hasFlagBit1() || b.hasFlagBit0())
        return false;
    const int which[2] = {k, next};
    record(2, which, indices, copies);
    // The handles lie on the straight line, 40% in from either end, so the outline keeps its shape
    // until one is moved. From (0,0) to (100,0) they land at (40,0) and (60,0).
    const Vector2 t2 = a.point + (b.point - a.point) * 0.4f;
    const Vector2 t1 = b.point + (a.point - b.point) * 0.4f;
    a.setTangent2(&t2);
    b.setTangent1(&t1);
    m_pointsDirty = true;
    return true;
}

bool OuterContour::convertEdgeToSegment(int k, int* indices, ShapePoint* copies)
{
    if (!getControlPoint(k))
        return false;
    const int next = nextEdgeIndex(k);
    ShapePoint& a = *m_controlPoints[size_t(k)];
    ShapePoint& b = *m_controlPoints[size_t(next)];
    // Both handles must be present; an edge with one of them is reported as not convertible and
    // stays as it is.
    if (!a.hasFlagBit1() || !b.hasFlagBit0())
        return false;
    const int which[2] = {k, next};
    record(2, which, indices, copies);
    a.setTangent2(nullptr);
    b.setTangent1(nullptr);
    m_pointsDirty = true;
    return true;
}

// Gives point k a handle on both sides and the matching handles to its neighbours, leaving alone a
// side of k that already has one. Returns false when both were present.
bool OuterContour::convertPointToCurve(int k, int* indices, ShapePoint* copies)
{
    ShapePoint* cp = getControlPoint(k);
    if (!cp)
        return false;
    const int previous = previousEdgeIndex(k);
    const int next = nextEdgeIndex(k);
    // At most two points are recorded: k when it has a tangent already, and the neighbours that change.
    int which[3];
    // A point without tangents yields {previous, next}, a point with one yields {k, the neighbour
    // on the bare side}, and a point with both yields {k}. The count therefore stays within the
    // two entries the caller's arrays must hold.
    int recorded = 0;
    if (cp->hasFlagBit0() || cp->hasFlagBit1())
        which[recorded++] = k;
    if (!cp->hasFlagBit0())
        which[recorded++] = previous;
    if (!cp->hasFlagBit1())
        which[recorded++] = next;
    record(std::min(recorded, 2), which, indices, copies);
    bool changed = false;
    // The previous point's tangent2 is set together with k's tangent1, since the edge between them
    // needs both to be a curve. A tangent2 it already had is overwritten, which is why that point
    // was recorded.
    if (!cp->hasFlagBit0())
    {
        ShapePoint& p = *m_controlPoints[size_t(previous)];
        const Vector2 t2 = p.point + (cp->point - p.point) * 0.4f;
        const Vector2 t1 = cp->point + (p.point - cp->point) * 0.4f;
        p.setTangent2(&t2);
        cp->setTangent1(&t1);
        changed = true;
    }
    if (!cp->hasFlagBit1())
    {
        ShapePoint& nx = *m_controlPoints[size_t(next)];
        const Vector2 t2 = cp->point + (nx.point - cp->point) * 0.4f;
        const Vector2 t1 = nx.point + (cp->point - nx.point) * 0.4f;
        cp->setTangent2(&t2);
        nx.setTangent1(&t1);
        changed = true;
    }
    if (changed)
        m_pointsDirty = true;
    return changed;
}

// Here a is the index the new point will have, so the edge being split is the one before it. With
// 4 points, both a = 0 and a = 4 split the closing edge from 3 to 0; the first puts the new point
// in front and renumbers the others, the second appends it.
void OuterContour::insertPointOnEdge(int a, const Vector2& point, int* indices, ShapePoint* copies)
{
    const int count = int(m_controlPoints.size());
    if (count == 0 || a < 0 || a > count)
        return;
    // Adding count keeps the remainder non-negative: for a = 0 and 4 points, -1 + 4 gives 3, while
    // -1 % 4 would be -1 in C++.
    const int q = (a - 1 + count) % count;
    const int s = a % count;
    ShapePoint& Q = *m_controlPoints[size_t(q)];
    ShapePoint& S = *m_controlPoints[size_t(s)];
    // A curved edge turns into two straight ones, because its handles were placed for the whole
    // length. A straight edge changes neither neighbour, so the caller's arrays stay unwritten in
    // that case.
    if (Q.hasFlagBit1() && S.hasFlagBit0())
    {
        const int which[2] = {q, s};
        record(2, which, indices, copies);
        Q.setTangent2(nullptr);
        S.setTangent1(nullptr);
    }
    // The vector holds pointers, so inserting moves pointers and not the points themselves. The
    // first half keeps the split edge's settings, while the second starts with a default profile.
    m_controlPoints.insert(m_controlPoints.begin() + a, new ShapePoint(point, nullptr, nullptr));
    m_edges.insert(m_edges.begin() + a, EdgeProfile());
    m_pointsDirty = true;
}

// Takes the same index a as insertPointOnEdge, but both halves come out as curves. A curved edge
// is split so that its shape is kept; a straight one receives new handles on either side of the
// point.
void OuterContour::insertCurvePointOnEdge(int a, const Vector2& point, int* indices, ShapePoint* copies)
{
    const int count = int(m_controlPoints.size());
    if (count == 0 || a < 0 || a > count)
        return;
    const int q = (a - 1 + count) % count;
    const int s = a % count;
    const int which[2] = {q, s};
    record(2, which, indices, copies);
    ShapePoint& Q = *m_controlPoints[size_t(q)];
    ShapePoint& S = *m_controlPoints[size_t(s)];
    ShapePoint inserted;
    EdgeProfile edge;
    if (Q.hasFlagBit1() && S.hasFlagBit0())
    {
        BezierSampler sampler(Q.point, Q.tangent2, S.tangent1, S.point);
        float t = 0.0f;
        // The given point need not lie on the curve. It serves to find the closest parameter t,
        // and the new control point goes to M on the curve itself.
        sampler.findNearestParameter(point, t);
        const Vector2 M = sampler.getPosition(t);
        const Vector2 D = sampler.getTangent(t);
        // First step of de Casteljau's subdivision: E, H and O divide the three sides of the
        // control polygon at t. For (0,0), (0,40), (100,40), (100,0) and t = 0.5 they are (0,20),
        // (50,40) and (100,20), with M at (50,30).
        const Vector2 E = Q.point + (Q.tangent2 - Q.point) * t;
        const Vector2 H = Q.tangent2 + (S.tangent1 - Q.tangent2) * t;
        const Vector2 O = S.tangent1 + (S.point - S.tangent1) * t;
        Vector2 t1, t2;
        // Both cross products near zero mean the handles and end points lie on one line. The
        // intersections used for a real curve would then be between parallel lines and have no
        // single answer.
        const bool straight =
            std::fabs(geometry::cross(Q.tangent2 - Q.point, S.tangent1 - Q.tangent2)) < 0.001f &&
            std::fabs(geometry::cross(Q.tangent2 - Q.point, S.point - S.tangent1)) < 0.001f;
        if (straight)
        {
            // The new handles go 40% of the way from the point towards the ends. With Q at (0,0),
            // the point at (50,0) and S at (100,0) they are (30,0) and (70,0).
            t1 = point * 0.6f + Q.point * 0.4f;
            t2 = point * 0.6f + S.point * 0.4f;
        }
        else
        {
            // The inner handles are where the tangent at M meets the lines E-H and H-O. In the
            // example above the tangent is y = 30, which gives (25,30) and (75,30), the same
            // points a further subdivision step would produce.
            geometry::intersectLines(M, M + D * 10.0f, E, H, t1);
            geometry::intersectLines(M, M + D * 10.0f, H, O, t2);
        }
        // The neighbours may change only now: E, H, O and the straightness test all read the old
        // Q.tangent2 and S.tangent1.
        Q.setTangent2(&E);
        S.setTangent1(&O);
        inserted = ShapePoint(M, &t1, &t2);
        // The new half copies the split edge's settings, so a profile continues across the
        // inserted point.
        edge = m_edges[size_t(q)];
    }
    else
    {
        // Each half gets handles 40% in from its ends. With Q at (0,0) and the point at (50,0),
        // Q's handle is (20,0) and the new point's is (30,0). The point is used as given, even off
        // the old line, and the new edge keeps a default profile.
        const Vector2 qt2 = point * 0.4f + Q.point * 0.6f;
        const Vector2 st1 = point * 0.4f + S.point * 0.6f;
        const Vector2 t1 = Q.point * 0.4f + point * 0.6f;
        const Vector2 t2 = S.point * 0.4f + point * 0.6f;
        Q.setTangent2(&qt2);
        S.setTangent1(&st1);
        inserted = ShapePoint(point, &t1, &t2);
    }
    m_controlPoints.insert(m_controlPoints.begin() + a, new ShapePoint(inserted));
    m_edges.insert(m_edges.begin() + a, edge);
    m_pointsDirty = true;
}

// Like insertCurvePointOnEdge in its indexing, but the caller may supply the new point's tangents
// and an existing curve is not subdivided, so its shape can change.
void OuterContour::insertSplinePoint(int a, const Vector2& point, const Vector2* tangent1,
                                     const Vector2* tangent2, int* indices, ShapePoint* copies)
{
    const int count = int(m_controlPoints.size());
    if (count == 0 || a < 0 || a > count)
        return;
    const int q = (a - 1 + count) % count;
    const int s = a % count;
    ShapePoint& Q = *m_controlPoints[size_t(q)];
    ShapePoint& S = *m_controlPoints[size_t(s)];
    ShapePoint inserted;
    EdgeProfile edge;
    if (Q.hasFlagBit1() && S.hasFlagBit0())
    {
        // The neighbours keep their handles here, so nothing is recorded. A tangent the caller
        // omits is taken from the neighbour on that side, which makes the two inner control points
        // of that half coincide.
        const Vector2 t1 = tangent1 ? *tangent1 : Q.tangent2;
        const Vector2 t2 = tangent2 ? *tangent2 : S.tangent1;
        inserted = ShapePoint(point, &t1, &t2);
        edge = m_edges[size_t(q)];
    }
    else
    {
        const int which[2] = {q, s};
        record(2, which, indices, copies);
        // Without a given tangent the handle is the midpoint of the half: Q at (0,0) and the point
        // at (40,0) give (20,0). The same position is then given to the neighbour, so each half
        // has a single shared handle.
        const Vector2 t1 = tangent1 ? *tangent1 : (Q.point + point) / 2.0f;
        const Vector2 t2 = tangent2 ? *tangent2 : (S.point + point) / 2.0f;
        Q.setTangent2(&t1);
        S.setTangent1(&t2);
        inserted = ShapePoint(point, &t1, &t2);
    }
    m_controlPoints.insert(m_controlPoints.begin() + a, new ShapePoint(inserted));
    m_edges.insert(m_edges.begin() + a, edge);
    m_pointsDirty = true;
}

bool OuterContour::removeControlPoint(int a, int* index, ShapePoint* copy)
{
    const int count = int(m_controlPoints.size());
    // Three points must remain, so removal needs at least four.
    if (count < 4 || a < 0 || a >= count)
        return false;
    ShapePoint& R = *m_controlPoints[size_t(a)];
    const int p = previousEdgeIndex(a);
    const int n = nextEdgeIndex(a);
    ShapePoint& P = *m_controlPoints[size_t(p)];
    ShapePoint& N = *m_controlPoints[size_t(n)];
    // The edges before and after R merge into one from P to N, which needs both handles or none.
    // If P-R was straight and R-N curved, P takes over R's outgoing handle.
    if (N.hasFlagBit0() && !P.hasFlagBit1())
    {
        record(1, &p, index, copy);
        P.setTangent2(R.hasFlagBit1() ? &R.tangent2 : nullptr);
    }
    else if (!N.hasFlagBit0())
    {
        // If R-N was straight, N takes R's incoming handle, or none when P-R was straight too. If
        // both edges were curved, neither branch runs: P and N already hold the two handles and
        // the caller's index and copy stay unwritten.
        record(1, &n, index, copy);
        N.setTangent1(R.hasFlagBit0() ? &R.tangent1 : nullptr);
    }
    // R refers to the object deleted here, so its tangents have to be handed over above.
    delete m_controlPoints[size_t(a)];
    m_controlPoints.erase(m_controlPoints.begin() + a);
    // Edge a goes with the point, and the merged edge keeps the settings of the edge before it.
    m_edges.erase(m_edges.begin() + a);
    m_pointsDirty = true;
    return true;
}

// The box is measured first, since removing points would shrink it. The outline is then brought to
// exactly four points, which are placed at the middles of the box sides.
bool OuterContour::convertToInscribedOval(bool circle)
{
    Ogre::AxisAlignedBox box;
    getBoundingBox(box);
    if (box.isNull())
        return false;
    // Points are dropped from the end, so the first four keep their indices and edge settings.
    while (m_controlPoints.size() > 4)
    {
        if (!removeControlPoint(int(m_controlPoints.size()) - 1))
            return false;
    }
    // The position is a placeholder; the last loop overwrites it for these four points.
    while (m_controlPoints.size() < 4)
        insertPointOnEdge(int(m_controlPoints.size()), Vector2::ZERO);
    const float x0 = box.getMinimum().x;
    // The box is three-dimensional, and its z axis carries the outline's y.
    const float y0 = box.getMinimum().z;
    float w = box.getSize().x;
    float d = box.getSize().z;
    // A circle takes the shorter side and stays at the box's minimum corner instead of its centre:
    // a 200 by 100 box at the origin gives centre (50,50) and radius 50.
    if (circle)
        w = d = std::min(w, d);
    // Handle length as a fraction of the radius, with which four cubic arcs closely follow an
    // ellipse. For rx = 100 the handles lie about 55.18 to either side of the point.
    const float k = 0.551784f;
    const float rx = w / 2.0f, ry = d / 2.0f, cx = x0 + rx, cy = y0 + ry;
    // Each row holds point, tangent1 and tangent2. The rows go from minimum y to maximum x,
    // maximum y and minimum x, so tangent1 faces the preceding row and tangent2 the following one.
    const Vector2 points[4][3] = {
        {{cx, y0}, {cx - k * rx, y0}, {cx + k * rx, y0}},
        {{x0 + w, cy}, {x0 + w, cy - k * ry}, {x0 + w, cy + k * ry}},
        {{cx, y0 + d}, {cx + k * rx, y0 + d}, {cx - k * rx, y0 + d}},
        {{x0, cy}, {x0, cy + k * ry}, {x0, cy - k * ry}},
    };
    for (int i = 0; i < 4; ++i)
        setControlPoint(i, points[i][0], &points[i][1], &points[i][2]);
    return true;
}

namespace
{
// The shear of a slant on one point; s is the edge opposite the slanted side.
Vector2 shear(SlantEdge s, float amount, float w, float h, const Vector2& q)
{
    // The shift grows linearly with the distance from the fixed edge. For WidthAtNearDepth with
    // amount 10 and h = 100, a point at y = 0 stays, one at y = 50 moves by 5 in x and one at y =
    // 100 by the full 10. The size divided by must not be zero.
    switch (s)
    {
    case SlantEdge::WidthAtNearDepth:
        return Vector2(q.x + amount / h * q.y, q.y);
    case SlantEdge::DepthAtFarWidth:
        return Vector2(q.x, q.y + amount / w * (w - q.x));
    case SlantEdge::WidthAtFarDepth:
        return Vector2(q.x + amount / h * (h - q.y), q.y);
    default:
        return Vector2(q.x, q.y + amount / w * q.x);
    }
}

// The edge opposite the slanted one, which stays in place.
SlantEdge slantCase(int side)
{
    return slantEdgeOf(side + 2);
}

// Tangents are absolute positions and not offsets from the point, so they take the same mapping.
// Shearing the control points of a Bezier curve shears the curve itself exactly.
void shearShapePoint(SlantEdge s, float amount, float w, float h, ShapePoint& cp)
{
    cp.point = shear(s, amount, w, h, cp.point);
    if (cp.hasFlagBit0())
        cp.tangent1 = shear(s, amount, w, h, cp.tangent1);
    if (cp.hasFlagBit1())
        cp.tangent2 = shear(s, amount, w, h, cp.tangent2);
}
} // namespace

// Shears the outline, turns it about pivot by angle and shifts it by offset, then returns the new
// extent. The three outputs let a caller apply the same turn and shift to other geometry. The size
// is that of the reference rectangle, which need not match the outline's own bounds.
Vector2 OuterContour::slant(int side, float amount, const Vector2& size, float& angle, Vector2& pivot,
                            Vector2& offset)
{
    const float w = size.x, h = size.y;
    m_pointsDirty = true;
    m_referenceCorners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    pivot = Vector2::ZERO;
    const SlantEdge s = slantCase(side);
    switch (s)
    {
    case SlantEdge::WidthAtNearDepth:
        // This is the tilt the shear gives to the sides running in depth: amount 10 over h = 100
        // is about 0.0997 radians.
        angle = std::atan2(amount, h);
        // In each case the pivot lies on the fixed edge, so the shear leaves it in place and the
        // turn can use it unchanged.
        pivot = Vector2(0, 0);
        break;
    case SlantEdge::DepthAtFarWidth:
        angle = std::atan2(amount, w);
        pivot = Vector2(w, h);
        break;
    case SlantEdge::WidthAtFarDepth:
        angle = std::atan2(-amount, h);
        pivot = Vector2(w, h);
        break;
    default:
        angle = std::atan2(-amount, w);
        pivot = Vector2(0, 0);
        break;
    }
    const auto turn = [&](const Vector2& q) { return pivot + geometry::rotateVector2(q - pivot, angle); };
    for (ShapePoint* cp : m_controlPoints)
    {
        shearShapePoint(s, amount, w, h, *cp);
        cp->point = turn(cp->point);
        if (cp->hasFlagBit0())
            cp->tangent1 = turn(cp->tangent1);
        if (cp->hasFlagBit1())
            cp->tangent2 = turn(cp->tangent2);
    }
    // The rectangle's corners go through the same shear and turn as the outline, because the
    // extent and offset below are taken from them and not from the control points.
    for (Vector2& corner : m_referenceCorners)
        corner = turn(shear(s, amount, w, h, corner));
    float minX = m_referenceCorners[0].x, maxX = minX, minY = m_referenceCorners[0].y, maxY = minY;
    for (const Vector2& corner : m_referenceCorners)
    {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // Moves the result out of negative coordinates: a minimum x of -10 gives an offset of 10,
    // while a minimum above 0 is not pulled back to it.
    offset = Vector2(minX < 0.0f ? -minX : 0.0f, minY < 0.0f ? -minY : 0.0f);
    for (ShapePoint* cp : m_controlPoints)
    {
        cp->point += offset;
        if (cp->hasFlagBit0())
            cp->tangent1 += offset;
        if (cp->hasFlagBit1())
            cp->tangent2 += offset;
    }
    for (Vector2& corner : m_referenceCorners)
        corner += offset;
    // The bounds were taken before the shift, which does not alter their difference.
    return Vector2(maxX - minX, maxY - minY);
}

// Applies the shear alone, without the turn and shift that slant adds. An amount of 0 leaves
// early, before a division by the size.
void slantShapePoints(int side, float amount, const Vector2& size, std::vector<ShapePoint>& points)
{
    if (amount == 0.0f)
        return;
    const SlantEdge s = slantCase(side);
    for (ShapePoint& cp : points)
        shearShapePoint(s, amount, size.x, size.y, cp);
}

// Returns -1 when there is no such edge. The hole methods leave the dirty flag alone, as holes
// belong to the edge's profile and do not move outline points.
int OuterContour::addRoundEdgeHole(int k, const Vector2& position, const Vector2& offset, float diameter,
                                   float depth, bool valid)
{
    EdgeProfile* edge = getEdge(k);
    return edge ? edge->addRoundHole(position, offset, diameter, depth, valid) : -1;
}

void OuterContour::updateRoundEdgeHole(int k, int id, const Vector2& position, const Vector2& offset,
                                       float diameter, float depth, bool valid)
{
    if (EdgeProfile* edge = getEdge(k))
        edge->updateRoundHole(id, position, offset, diameter, depth, valid);
}

int OuterContour::addNonRoundEdgeHole(int k, NonRoundHoleKind kind, EdgeDirection quadrant, const Vector2& position,
                                      const Vector2& offset, const Ogre::Vector3& size, bool valid)
{
    EdgeProfile* edge = getEdge(k);
    return edge ? edge->addNonRoundHole(kind, quadrant, position, offset, size, valid) : -1;
}

void OuterContour::updateNonRoundEdgeHole(int k, int id, NonRoundHoleKind kind, EdgeDirection quadrant,
                                          const Vector2& position, const Vector2& offset,
                                          const Ogre::Vector3& size, bool valid)
{
    if (EdgeProfile* edge = getEdge(k))
        edge->updateNonRoundHole(id, kind, quadrant, position, offset, size, valid);
}

void OuterContour::setRoundEdgeHoleProfile(int k, int id, ProfileType type, const float* R, int countR,
                                           const float* V, int countV, const float* A, int countA,
                                           bool mirrorHorizontal, bool mirrorVertical)
{
    EdgeProfile* edge = getEdge(k);
    // The cast gives null for an unknown id as well as for a hole of another kind, so a non-round
    // hole is left unchanged.
    auto* hole = edge ? dynamic_cast<RoundHole*>(edge->findHole(id)) : nullptr;
    if (hole)
        hole->setProfile(type, R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
}

void OuterContour::setNonRoundEdgeHoleProfile(int k, int id, int profileIndex, ProfileType type,
                                              const float* R, int countR, const float* V, int countV,
                                              const float* A, int countA, bool mirrorHorizontal,
                                              bool mirrorVertical)
{
    EdgeProfile* edge = getEdge(k);
    auto* hole = edge ? dynamic_cast<NonRoundHole*>(edge->findHole(id)) : nullptr;
    if (hole)
        hole->setEdgeProfile(profileIndex, type, R, countR, V, countV, A, countA, mirrorHorizontal,
                             mirrorVertical);
}

void OuterContour::removeEdgeHole(int k, int id)
{
    if (EdgeProfile* edge = getEdge(k))
        edge->removeHole(id);
}

Hole* OuterContour::findEdgeHole(int k, int id)
{
    EdgeProfile* edge = getEdge(k);
    return edge ? edge->findHole(id) : nullptr;
}

void OuterContour::setEdgeContouring(int k, ProfileType type, const float* R, int countR, const float* V,
                                     int countV, const float* A, int countA, bool mirrorHorizontal,
                                     bool mirrorVertical)
{
    EdgeProfile* edge = getEdge(k);
    if (!edge)
        return;
    // The profile's depth moves the sampled outline inward, so the points must be rebuilt along
    // with the settings.
    m_pointsDirty = true;
    edge->setProfileType(type);
    edge->setParameters(R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
}

void OuterContour::setEdgeJoinery(int k, JoineryType joineryType, const float* R, int countR, const float* V,
                                  int countV, const float* A, int countA)
{
    EdgeProfile* edge = getEdge(k);
    if (!edge)
        return;
    // These joints give the edge no profile type, while the joinery type and its parameters are
    // still stored below.
    const bool none = joineryType == JoineryType::None || joineryType == JoineryType::Butt ||
                      joineryType == JoineryType::Biscuit || joineryType == JoineryType::Miter;
    edge->setProfileType(none ? ProfileType::None : ProfileType::JoineryBlock);
    edge->setJoineryType(joineryType);
    edge->setParameters(R, countR, V, countV, A, countA, false, false);
}

void OuterContour::setEdgeProfileRange(int k, float offset, float length)
{
    EdgeProfile* edge = getEdge(k);
    if (!edge)
        return;
    // insetEdge inserts points where the stretch starts and ends, so a new range means new outline
    // points.
    m_pointsDirty = true;
    edge->setStretch(offset, length);
}

// Counts the vertices and indices of the profile swept along edge k. Both results are 0 when the
// edge is missing or has no profile.
void OuterContour::getProfileMeshSize(int k, int& vertexCount, int& indexCount)
{
    vertexCount = 0;
    indexCount = 0;
    EdgeProfile* edge = getEdge(k);
    if (!edge || !edge->hasProfile())
        return;
    // The index ranges and profile marks read below are valid only once the outline has been
    // resampled.
    update();
    const EdgeProfile& previous = m_edges[size_t(previousEdgeIndex(k))];
    const EdgeProfile& next = m_edges[size_t(nextEdgeIndex(k))];
    const ShapePoint& cp = *m_controlPoints[size_t(k)];
    const ShapePoint& previousCp = *m_controlPoints[size_t(previousEdgeIndex(k))];
    int caps = 0;
    // Undoes the wrap at the closing corner: if the previous edge ends at 40 of 40 points and this
    // one starts at 0, first becomes 40 and the two are seen to meet.
    int first = cp.firstIndex;
    if (first < previousCp.endIndex)
        first += int(m_points.size());
    // No cap is needed where the previous profile is the same, neither profile stops before the
    // corner and no outline points lie between the edges.
    const bool joinsPrevious = previous.hasProfile() && !previous.stopsShort(true) &&
                               !edge->stopsShort(false) && !edge->differsFrom(previous) &&
                               first == previousCp.endIndex;
    if (!joinsPrevious)
        ++caps;
    const bool joinsNext =
        next.hasProfile() && !next.stopsShort(false) && !edge->stopsShort(true) && !edge->differsFrom(next);
    if (!joinsNext)
        ++caps;
    // The cross-section depends on the board thickness and must be built before its sizes are
    // asked for.
    edge->buildCrossSection(m_thickness);
    int vertices, indices, a, b;
    edge->getSweepSize(vertices, indices, a, b);
    const int s = cp.endIndex - cp.firstIndex;
    // s segments have s + 1 rings of 2a vertices, and a quads of 6 indices per segment; a cap adds
    // a vertices and b indices. With a = 5, b = 9, s = 4 and one cap that is 55 vertices and 129
    // indices.
    vertexCount = 2 * a * (s + 1) + caps * a;
    indexCount = 6 * a * s + caps * b;
}
