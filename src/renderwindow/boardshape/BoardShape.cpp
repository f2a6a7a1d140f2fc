// Size, orientation and slanting of a board without any display: the outline is scaled and sheared,
// the local transform turned about the fixed edge, and the slanted corners computed from the slant
// values.
#include "BoardShape.h"

#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "codes/SlantEdge.h"

#include <OgreQuaternion.h>

#include <cmath>
#include <utility>

using Ogre::Vector2;
using Ogre::Vector3;

// Keeps a board's size in local axes (width, thickness, depth) with its outline and slant, and
// derives slanted corners from them. applySlanting records the state, stretches and shears the
// outline and builds the local transform; the restore methods go back from such a record. The
// corner methods do not read that transform but compute the corners from the unstretched size, so
// both paths must keep the same geometry. slantLift allows for thickness measured vertically on a
// slope: length 400, thickness 20 and rise 300 give 300 + 20 * 500 / 400 - 20 = 305.
float slantLift(float a, float b, float c)
{
    return c + b * std::sqrt(a * a + c * c) / a - b;
}

// Local x is the width, y the thickness and z the depth. Which model axis is the thickness depends
// on the orientation: a Vertical board of model size (18, 500, 700) becomes (700, 18, 500).
Vector3 BoardShape::localFromModel(const Vector3& v, ThicknessAxis orientation)
{
    switch (orientation)
    {
    case ThicknessAxis::Vertical:
        return Vector3(v.z, v.x, v.y);
    case ThicknessAxis::Flat:
        return Vector3(v.x, v.y, v.z);
    default:
        return Vector3(v.x, v.z, v.y);
    }
}

// The exact inverse of localFromModel; a change to one switch needs the matching change in the
// other.
Vector3 BoardShape::modelFromLocal(const Vector3& l, ThicknessAxis orientation)
{
    switch (orientation)
    {
    case ThicknessAxis::Vertical:
        return Vector3(l.y, l.z, l.x);
    case ThicknessAxis::Flat:
        return Vector3(l.x, l.y, l.z);
    default:
        return Vector3(l.x, l.z, l.y);
    }
}

void BoardShape::setModelSize(const Vector3& size, bool resetOutline)
{
    markChanged(1);
    m_localSize = localFromModel(size, m_orientation);
    m_geometrySet = true;
    // Without a reset the outline points stay as they are and only the thickness follows, which
    // keeps a shaped outline.
    if (resetOutline)
        m_outline.setRectangle(m_localSize);
    else
        m_outline.setThickness(m_localSize.y);
    // applySlanting takes a filled pointsBefore as a slant to undo. Those points belong to the old
    // size and must not be put back.
    m_slantRecord.pointsBefore.clear();
    m_slantRecord.pointsAfter.clear();
}

void BoardShape::setModelSizeAndOrientation(const Vector3& size, ThicknessAxis orientation, bool resetOutline)
{
    markChanged(3);
    // Set before the conversion below, which reads the new orientation.
    m_orientation = orientation;
    m_localSize = localFromModel(size, m_orientation);
    m_geometrySet = true;
    if (resetOutline)
        m_outline.setRectangle(m_localSize);
    else
        m_outline.setThickness(m_localSize.y);
}

void BoardShape::setOrientation(ThicknessAxis orientation, bool resetOutline)
{
    if (orientation == m_orientation)
        return;
    const bool known = m_geometrySet;
    // Read under the old orientation. The model size stays the same and its axes change roles:
    // (600, 400, 18) is 18 thick when Horizontal but 600 thick when Vertical.
    const Vector3 size = getModelSize();
    markChanged(2);
    m_orientation = orientation;
    // A board that never got a size only takes the new orientation.
    if (known)
        setModelSize(size, resetOutline);
}

// Goes back to a plain rectangle of the current size and drops the slant with its recorded points,
// so there is nothing left to undo.
void BoardShape::resetGeometry()
{
    markChanged(1);
    m_geometrySet = true;
    m_outline.setRectangle(m_localSize);
    m_slantEdge = 0;
    m_slantArc = m_slantTrimEdges = m_slantTrimOpposite = false;
    m_slantRise = m_slantSkew = m_slantThird = 0.0f;
    m_slantRecord.pointsBefore.clear();
    m_slantRecord.pointsAtSlant.clear();
    m_slantRecord.pointsAfter.clear();
}

// Copies the points by value, so the snapshot does not change when the outline is edited later.
std::vector<ShapePoint> BoardShape::copyControlPoints() const
{
    std::vector<ShapePoint> points;
    for (const ShapePoint* point : m_outline.getControlPoints())
        points.push_back(*point);
    return points;
}

void BoardShape::setControlPoints(const std::vector<ShapePoint>& points)
{
    // The number of outline points never changes here: surplus entries are ignored, and outline
    // points without an entry keep their data. A snapshot fits only an outline with the same
    // points.
    const int count = std::min(int(points.size()), m_outline.getControlPointCount());
    for (int k = 0; k < count; ++k)
        m_outline.setControlPointData(k, points[std::size_t(k)]);
}

void BoardShape::resetLocalTransform()
{
    m_localTransform = Ogre::Matrix4::IDENTITY;
    m_localTransformUsed = false;
}

void BoardShape::rotateLocal(const Vector3& point, const Vector3& axis, float angle)
{
    Ogre::Matrix4 turn(Ogre::Quaternion(Ogre::Radian(angle), axis));
    Ogre::Matrix4 there = Ogre::Matrix4::IDENTITY;
    there.makeTrans(point);
    Ogre::Matrix4 back = Ogre::Matrix4::IDENTITY;
    back.makeTrans(-point);
    // Matrices apply from right to left: what was there before comes first, then the point is
    // moved to the origin, turned and moved back. The given point therefore stays where it is, and
    // successive calls act in call order.
    m_localTransform = there * turn * back * m_localTransform;
    m_localTransformUsed = true;
}

void BoardShape::translateLocal(const Vector3& offset)
{
    Ogre::Matrix4 move = Ogre::Matrix4::IDENTITY;
    move.makeTrans(offset);
    // Applied after the existing transform, so the offset runs along the unturned axes.
    m_localTransform = move * m_localTransform;
    m_localTransformUsed = true;
}

void BoardShape::clearSlantState()
{
    m_trimOffsets[0] = m_trimOffsets[1] = Vector2::ZERO;
    // -1 means that neither side is trimmed.
    m_trimSide.side = -1;
    m_trimSide.direction = Vector2::ZERO;
    m_slantEdge = 0;
    m_slantArc = m_slantTrimEdges = m_slantTrimOpposite = false;
    m_slantRise = m_slantSkew = m_slantThird = 0.0f;
    resetLocalTransform();
}

bool BoardShape::isSlanted(bool includeThird) const
{
    // The third value alone makes a board slanted only for callers that ask for it.
    return m_slantRise != 0.0f || m_slantSkew != 0.0f || (includeThird && m_slantThird != 0.0f);
}

void BoardShape::scaleOutlineTo(const Vector3& modelSize)
{
    markChanged(3);
    const Vector3 old = m_localSize;
    m_localSize = localFromModel(modelSize, m_orientation);
    // An extent of zero cannot be scaled, so its factor is 1. Going from depth 400 to 500 gives
    // 1.25 and moves an outline point from 200 to 250; the second outline coordinate runs along
    // local z.
    const float fx = old.x != 0.0f ? m_localSize.x / old.x : 1.0f;
    const float fy = old.z != 0.0f ? m_localSize.z / old.z : 1.0f;
    std::vector<ShapePoint> points = copyControlPoints();
    for (ShapePoint& p : points)
    {
        p.point *= Vector2(fx, fy);
        // A tangent is scaled only when its flag says the point has one.
        if (p.hasFlagBit0())
            p.tangent1 *= Vector2(fx, fy);
        if (p.hasFlagBit1())
            p.tangent2 *= Vector2(fx, fy);
    }
    setControlPoints(points);
    m_outline.setThickness(m_localSize.y);
}

// Shears the outline along the edge, takes over the size that results and adds the correcting
// shift and turn to the local transform. Returns sine and cosine of the shear angle, which
// applySlanting needs for its trim offsets; no skew gives (0, 1), the angle 0.
Vector2 BoardShape::applySkew(int edge, float skew)
{
    if (skew == 0.0f)
        return Vector2(0.0f, 1.0f);
    markChanged(1);
    float angle = 0.0f;
    Vector2 centre, offset;
    const Vector2 size =
        m_outline.slant(edge, skew, Vector2(m_localSize.x, m_localSize.z), angle, centre, offset);
    m_localSize.x = size.x;
    m_localSize.z = size.y;
    translateLocal(Vector3(-offset.x, 0.0f, -offset.y));
    rotateLocal(Vector3(centre.x, 0.0f, centre.y), Vector3::NEGATIVE_UNIT_Y, -angle);
    return Vector2(std::sin(angle), std::cos(angle));
}

// Puts back outline and size as they were just before the stretch and shear, and empties the point
// lists so that the same slant is not undone twice.
void BoardShape::restoreAtSlantState(const BoardSlantRecord& record)
{
    setControlPoints(record.pointsAtSlant);
    clearSlantState();
    m_localSize = record.sizeAtSlant;
    m_outline.setThickness(m_localSize.y);
    m_slantRecord.pointsBefore.clear();
    m_slantRecord.pointsAtSlant.clear();
    m_slantRecord.pointsAfter.clear();
    markChanged(3);
}

void BoardShape::restoreBeforeSlanting(const BoardSlantRecord& record)
{
    setControlPoints(record.pointsBefore);
    // The record keeps the size in model axes.
    m_localSize = localFromModel(record.sizeBefore, m_orientation);
    m_outline.setThickness(m_localSize.y);
    clearSlantState();
    // The third value moved the board along one axis chosen by orientation and edge.
    const int code = record.edge;
    // Only the codes 0 to 7 move the board: an edge, or an edge plus 4.
    const bool oneRound = code >= 0 && code < 8;
    // Stays -1 for the far edges, and the position is then left alone.
    int axis = -1;
    if (oneRound && slantEdgeOf(code) == SlantEdge::WidthAtNearDepth)
        axis = m_orientation == ThicknessAxis::Flat ? 1 : 2;
    else if (oneRound && slantEdgeOf(code) == SlantEdge::DepthAtNearWidth)
        axis = m_orientation == ThicknessAxis::Vertical ? 1 : 0;
    if (axis >= 0)
        m_position[std::size_t(axis)] -= record.third;
    m_slantRecord.pointsBefore.clear();
    m_slantRecord.pointsAtSlant.clear();
    m_slantRecord.pointsAfter.clear();
    markChanged(3);
    // Brings back the slant that was active before the recorded one. The point lists are already
    // empty, so applySlanting finds nothing to undo and starts from the outline restored above.
    if (record.previousRise != 0.0f || record.previousSkew != 0.0f)
        applySlanting(record.previousEdge, record.previousArc, record.previousTrimEdges,
                      record.previousTrimOpposite, record.previousRise, record.previousSkew, 0.0f);
}

// Repeats a recorded slant from its values instead of copying the recorded result, so the
// transform and trim data are built again too.
void BoardShape::applySlantingAfter(const BoardSlantRecord& record)
{
    m_localTransformUsed = true;
    applySlanting(record.edge, record.arc, record.trimEdges, record.trimOpposite, record.rise, record.skew,
                  record.third);
}

// Replaces any slant the board has: r is the rise across the edge, s the skew along it. The order
// is undo, record, stretch, shear, tilt, trim; each step uses the numbers of the one before.
void BoardShape::applySlanting(int edge, bool arc, bool trimEdges, bool trimOpposite, float r, float s,
                               float third)
{
    // Tiny values become exactly 0, because the branches below compare with 0: a rise of 0.00005
    // counts as none.
    auto small = [](float& v)
    {
        if (std::fabs(v) < 0.0001f)
            v = 0.0f;
    };
    small(r);
    small(s);
    small(third);
    // Codes repeat after four: 5 is handled as edge 1.
    const int e = edge % 4;

    BoardSlantRecord& rec = m_slantRecord;
    // Has to be copied before the undo below, which sets the slant members back to zero.
    rec.previousEdge = m_slantEdge;
    rec.previousArc = m_slantArc;
    rec.previousTrimEdges = m_slantTrimEdges;
    rec.previousTrimOpposite = m_slantTrimOpposite;
    rec.previousRise = m_slantRise;
    rec.previousSkew = m_slantSkew;
    rec.previousThird = m_slantThird;
    if (!rec.pointsBefore.empty())
    {
        // A copy is passed because restoreAtSlantState empties the lists of the live record.
        // Without the undo the new stretch would come on top of the old one.
        const BoardSlantRecord copy = rec;
        restoreAtSlantState(copy);
    }
    rec.pointsBefore = copyControlPoints();
    rec.pointsAfter.clear();
    rec.edge = e;
    rec.arc = arc;
    rec.trimEdges = trimEdges;
    rec.trimOpposite = trimOpposite;
    rec.rise = r;
    rec.skew = s;
    rec.third = third;
    rec.sizeBefore = getModelSize();
    rec.positionBefore = m_position;
    markChanged(3);
    resetLocalTransform();

    m_slantEdge = e;
    m_slantArc = arc;
    m_slantTrimEdges = trimEdges;
    m_slantTrimOpposite = trimOpposite;
    m_slantRise = r;
    m_slantSkew = s;
    m_slantThird = third;
    // The same size as sizeBefore but in local axes. The corner methods need it later, when
    // m_localSize has already been stretched.
    rec.sizeAtSlant = m_localSize;
    rec.pointsAtSlant = copyControlPoints();

    const float W = m_localSize.x, t = m_localSize.y, D = m_localSize.z;
    const bool pos = r >= 0.0f;
    const float sgn = pos ? 1.0f : -1.0f;
    // The index of the face whose edge offset is trimmed, chosen by the direction of the rise.
    const int k = pos ? 1 : 0;
    // Vertical and Flat count the thickness from the other side, so rise and turning height are
    // mirrored. A Horizontal board 20 thick turns about height 0 for a positive rise and about
    // height 20 for a negative one.
    const float rho = m_orientation == ThicknessAxis::Horizontal ? r : -r;
    const float h = m_orientation == ThicknessAxis::Horizontal ? (pos ? 0.0f : t) : (pos ? t : 0.0f);

    if (r == 0.0f)
        applySkew(e, s);
    else if (e >= 0)
    {
        const bool even = runsAlongWidth(slantEdgeOf(e));
        // L is the extent across the slanted edge and w the length of the slope over it: L 400 and
        // rise 300 give w 500 and ext 100. A is the setback in the board's plane that makes the
        // end plumb, here 300 * 20 / 400 = 15.
        const float L = even ? D : W;
        const float w = std::sqrt(L * L + r * r);
        const float ext = w - L;
        float A = L != 0.0f ? r * t / L : 0.0f;
        // Without arc the board is lengthened so that it still covers L after the tilt. With arc
        // it keeps its length and swings, so 400 covers only 320.
        if (!arc)
        {
            Vector3 local = m_localSize;
            (even ? local.z : local.x) = w;
            scaleOutlineTo(modelFromLocal(local, m_orientation));
        }
        // The shear comes after the stretch, so it works on the final length, and before the tilt,
        // because it is meant in the plane of the board.
        const Vector2 sc = applySkew(e, s);
        const float sinT = sc.x, cosT = sc.y;
        // The offset helpers multiply by cosT again, so the result keeps the length A at right
        // angles to the sheared edge. With sinT 0.6, cosT 0.8 and A 15, a is 18.75 and evenOffset
        // gives (-9, 12), which is 15 long.
        if (cosT != 0.0f)
            A /= cosT;
        bool trimmed = false;
        auto evenOffset = [&](float a)
        {
            m_trimOffsets[k] = Vector2(0.0f, a) + Vector2(-cosT, -sinT) * (sinT * a);
            trimmed = true;
        };
        // The counterpart for edges along the depth: the same 18.75 gives (12, 9).
        auto oddOffset = [&](float a)
        {
            m_trimOffsets[k] = Vector2(a, 0.0f) + Vector2(-sinT, cosT) * (sinT * a);
            trimmed = true;
        };
        switch (slantEdgeOf(e))
        {
        case SlantEdge::WidthAtNearDepth:
            if (arc)
                rotateLocal(Vector3(0.0f, h, D), Vector3::UNIT_X, std::atan2(rho, D));
            else
            {
                // The edge that must stay fixed lies at w after the stretch, so the board turns
                // there and is then shifted back by ext. In the example the edge goes from 500 to
                // 400, and the raised end lands on 0.
                rotateLocal(Vector3(0.0f, h, w), Vector3::UNIT_X, std::atan2(rho, D));
                translateLocal(Vector3(0.0f, 0.0f, -ext));
                if (trimEdges)
                    evenOffset(-sgn * A);
            }
            break;
        case SlantEdge::WidthAtFarDepth:
            // Here the fixed edge lies at 0, which the stretch does not move, so no shift is
            // needed and arc takes the same turn.
            rotateLocal(Vector3(0.0f, h, 0.0f), Vector3::UNIT_X, std::atan2(-rho, D));
            if (!arc && trimEdges)
                evenOffset(sgn * A);
            break;
        case SlantEdge::DepthAtFarWidth:
            rotateLocal(Vector3(0.0f, h, 0.0f), Vector3::UNIT_Z, std::atan2(rho, W));
            if (!arc && trimEdges)
                oddOffset(sgn * A);
            break;
        case SlantEdge::DepthAtNearWidth:
            if (arc)
                rotateLocal(Vector3(W, h, 0.0f), Vector3::UNIT_Z, std::atan2(-rho, W));
            else
            {
                // As for WidthAtNearDepth, but along the width: turned at the stretched far end,
                // then shifted back by ext.
                rotateLocal(Vector3(w, h, 0.0f), Vector3::UNIT_Z, std::atan2(-rho, W));
                translateLocal(Vector3(-ext, 0.0f, 0.0f));
                if (trimEdges)
                    oddOffset(-sgn * A);
            }
            break;
        default:
            break;
        }
        // The opposite cut builds on an edge offset, so without one, as with arc, no side is
        // marked.
        if (trimmed && trimOpposite)
        {
            m_trimSide.side = k;
            m_trimSide.direction = even ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 0.0f);
        }
    }

    rec.pointsAfter = copyControlPoints();
    rec.sizeAfter = getModelSize();
    rec.positionAfter = m_position;
    // Comes last because the box is computed from the slant members and sizeAtSlant set above.
    rec.box = getBoundingBox(true);
}

Ogre::AxisAlignedBox BoardShape::getBoundingBox(bool slanted) const
{
    if (!slanted)
        return Ogre::AxisAlignedBox(m_position, m_position + getModelSize());
    std::vector<Vector3> face0, face1;
    getSlantedBoxCorners(face0, face1);
    // Starts as a null box, so the first corner merged defines it and the origin is not included
    // by accident.
    Ogre::AxisAlignedBox box;
    for (const Vector3& p : face0)
        box.merge(p);
    for (const Vector3& p : face1)
        box.merge(p);
    return box;
}

void BoardShape::getSlantedBoxCorners(std::vector<Vector3>& face0, std::vector<Vector3>& face1) const
{
    // Once slanted, m_localSize already holds the stretched length. Using it here would count the
    // slope twice, 500 instead of 400 in the example.
    const Vector3 size = isSlanted(true) ? m_slantRecord.sizeAtSlant : m_localSize;
    computeSlantedBoxCorners(m_slantEdge, m_slantArc, m_slantTrimEdges, m_slantTrimOpposite, m_slantSkew,
                             m_slantRise, size.x, size.y, size.z, m_orientation, m_position, face0, face1);
}

void BoardShape::getLocalSlantedBoxCorners(std::vector<Vector3>& face0, std::vector<Vector3>& face1) const
{
    const Vector3 size = isSlanted(true) ? m_slantRecord.sizeAtSlant : m_localSize;
    computeSlantedBoxCorners(m_slantEdge, m_slantArc, m_slantTrimEdges, m_slantTrimOpposite, m_slantSkew,
                             m_slantRise, size.x, size.y, size.z, m_orientation, Vector3::ZERO, face0, face1);
}

// Shows what a slant would give without changing the board. values.x is the skew and values.y the
// rise, and the current size is taken as not yet slanted.
void BoardShape::previewSlantedBoxCorners(std::vector<Vector3>& face0, std::vector<Vector3>& face1,
                                          const Vector2& values, int edge, bool arc, bool trimEdges,
                                          bool trimOpposite) const
{
    computeSlantedBoxCorners(edge, arc, trimEdges, trimOpposite, values.x, values.y, m_localSize.x,
                             m_localSize.y, m_localSize.z, m_orientation, m_position, face0, face1);
}

void BoardShape::computeSlantedBoxCorners(int edge, bool arc, bool trimEdges, bool trimOpposite, float s,
                                          float r, float W, float t, float D, ThicknessAxis orientation,
                                          const Vector3& position, std::vector<Vector3>& face0,
                                          std::vector<Vector3>& face1)
{
    // Unlike a plain remainder this also maps negative codes into 0 to 3, so -1 becomes 3 and the
    // corner index stays in range.
    const int e = ((edge % 4) + 4) % 4;
    // Two faces of four corners, face 0 at height 0 and face 1 at height t, both numbered in the
    // same direction round the board.
    Vector3 c[2][4];
    for (int f = 0; f < 2; ++f)
    {
        const float y = f == 0 ? 0.0f : t;
        c[f][0] = Vector3(0.0f, y, 0.0f);
        c[f][1] = Vector3(W, y, 0.0f);
        c[f][2] = Vector3(W, y, D);
        c[f][3] = Vector3(0.0f, y, D);
    }
    // Renumbers the corners from the chosen edge: 0 and 1 are the ends of the edge that moves, 2
    // and 3 belong to the opposite one.
    auto at = [e](int i) { return (e + i) % 4; };
    const bool alongWidth = runsAlongWidth(slantEdgeOf(edge));
    const Vector3 shear = alongWidth ? Vector3(s, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, s);
    for (int f = 0; f < 2; ++f)
    {
        c[f][at(0)] += shear;
        c[f][at(1)] += shear;
    }
    // These orientations are mirrored in thickness when the corners are written out, so the rise
    // is turned round here to come out right.
    if (orientation == ThicknessAxis::Vertical || orientation == ThicknessAxis::Flat)
        r = -r;
    const float L = alongWidth ? D : W;
    const bool pos = r > 0.0f;
    // T is the vertical lift of each face at the moving edge, E at the opposite one. With L 400, t
    // 20 and r 300, face 0 gets 300 and 0 and face 1 gets 305 and 5: measured vertically the
    // sloping board is 25 thick. A negative rise swaps the faces.
    float T[2], E[2];
    if (pos)
    {
        T[0] = r;
        T[1] = slantLift(L, t, r);
        E[0] = 0.0f;
        E[1] = T[1] - r;
    }
    else
    {
        T[0] = r != 0.0f ? -slantLift(L, t, -r) : 0.0f;
        T[1] = r;
        E[0] = T[0] - r;
        E[1] = 0.0f;
    }
    if (r != 0.0f && L != 0.0f)
    {
        // m is the face whose opposite edge stays at its height, o the other one, which is built
        // from it.
        const int m = pos ? 0 : 1;
        const int o = 1 - m;
        auto rebuildOther = [&]()
        {
            const Vector3 P = c[m][at(1)] - c[m][at(0)];
            const Vector3 Q = c[m][at(2)] - c[m][at(0)];
            // The order of the product depends on the sign, so that the normal points from face m
            // towards face o. Moving all corners along it by t gives ends square to the board.
            Vector3 n = pos ? Q.crossProduct(P) : P.crossProduct(Q);
            n.normalise();
            for (int j = 0; j < 4; ++j)
                c[o][j] = c[m][j] + n * t;
        };
        auto lift = [&](int f)
        {
            c[f][at(0)] += Vector3(0.0f, T[f], 0.0f);
            c[f][at(1)] += Vector3(0.0f, T[f], 0.0f);
            c[f][at(2)] += Vector3(0.0f, E[f], 0.0f);
            c[f][at(3)] += Vector3(0.0f, E[f], 0.0f);
        };
        if (arc)
        {
            // Measured before the lift, since this is the length the arc must keep. Lifted by 300
            // over 400 and cut back to 400, the edge ends 320 across and 240 up.
            const float d = (c[m][at(0)] - c[m][at(3)]).length();
            lift(m);
            Vector3 u = c[m][at(0)] - c[m][at(3)];
            u.normalise();
            c[m][at(0)] = c[m][at(3)] + u * d;
            c[m][at(1)] = c[m][at(2)] + u * d;
            rebuildOther();
        }
        else if (trimEdges)
        {
            // Lifting both faces straight up leaves each pair of corners above one another, so the
            // ends are plumb.
            lift(0);
            lift(1);
            if (trimOpposite)
            {
                Vector3 u = c[o][at(2)] - c[o][at(1)];
                u.normalise();
                // l is the slanting end, 25 in the example, and the root gives how far it leans
                // from square, 15. Moving the edge of face o by twice that, 30, makes the end lean
                // the other way by the same amount. The lower bound of 0 keeps rounding from
                // giving a negative root.
                const float l = (c[m][at(0)] - c[o][at(0)]).length();
                const float q = 2.0f * std::sqrt(std::max(0.0f, l * l - t * t));
                c[o][at(0)] += u * q;
                c[o][at(1)] += u * q;
            }
        }
        else
        {
            // Only one face is lifted; the other follows along the normal, so the ends stay
            // square.
            lift(m);
            rebuildOther();
        }
    }
    // In the corner axes the second and third coordinates change places: a position of (10, 20,
    // 30) is added as (10, 30, 20).
    const Vector3 offset(position.x, position.z, position.y);
    face0.clear();
    face1.clear();
    for (int f = 0; f < 2; ++f)
    {
        std::vector<Vector3>& out = f == 0 ? face0 : face1;
        for (const Vector3& p : c[f])
        {
            Vector3 q = p;
            if (orientation == ThicknessAxis::Vertical)
                q = Vector3(t - p.y, p.x, p.z);
            else if (orientation == ThicknessAxis::Flat)
                q = Vector3(p.x, p.z, t - p.y);
            out.push_back(q + offset);
        }
    }
    // Because of t - p.y, face 0 was written at the far end of the thickness. The swap makes face0
    // the one at the low end again for every orientation.
    if (orientation == ThicknessAxis::Vertical || orientation == ThicknessAxis::Flat)
        std::swap(face0, face1);
}
