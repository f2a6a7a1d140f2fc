// The geometry of a slanted board: its placement for a new box, the dimensions of its material, the
// outline rebuilt from the slanting data, all through a board shape that needs no display.
#include "model/CBoard.h"

#include "codes/DimensionNames.h"
#include "model/CControlPoint.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/SceneBoardLookup.h"

#include "renderwindow/boardshape/BoardShape.h"

#include <cmath>

namespace
{
// Rounds to four decimals, with halves going towards positive infinity. Anything smaller than
// 0.0001 in size becomes exactly 0 first, which also keeps a negative zero out: 0.00007 gives 0
// and not 0.0001, while 1.23456 gives 1.2346.
double roundTo4(double v)
{
    return std::fabs(v) < 0.0001 ? 0.0 : std::floor(v * 10000.0 + 0.5) / 10000.0;
}

// Board arrays use another axis order than the scene: index 1 is scene x, index 2 is scene y and
// index 0 is scene z, so {10, 20, 30} becomes (20, 30, 10).
Ogre::Vector3 sceneLocation(const double location[3])
{
    return Ogre::Vector3(float(location[1]), float(location[2]), float(location[0]));
}

// A shape of the board's box carrying the slanting data's non-slanted outline, slanted as recorded.
void buildSlantedShape(const CBoard& board, const CSlantingData& data, BoardShape& shape)
{
    const double* d = board.getDimensions();
    shape.setModelSizeAndOrientation(Ogre::Vector3(float(d[1]), float(d[2]), float(d[0])),
                                     board.thicknessAxis(), true);
    shape.setPosition(sceneLocation(board.getLocation()));
    sceneboard::slantFromRecord(data, shape);
}
} // namespace

// Works from the recorded non-slanted points, not from the outline already in the shape, so a
// repeated call does not slant a slanted outline again.
void sceneboard::slantFromRecord(const CSlantingData& data, BoardShape& shape)
{
    OuterContour& outline = shape.getOuterContour();
    // Read before clear and written back after it, so the rebuilt outline keeps its thickness
    // whatever clear resets.
    const float thickness = outline.getThickness();
    outline.clear();
    outline.setThickness(thickness);
    // The map puts the points in index order, however the collection holds them. Of two points
    // with the same index emplace keeps the first; items of another type or without a control
    // point are left out.
    std::map<int, const CControlPoint*> byIndex;
    for (const auto& entry : data.getCollection().items())
        if (auto* point = dynamic_cast<const CNonslantedControlPoint*>(entry.second))
            if (point->getControlPoint())
                byIndex.emplace(point->getIndex(), point->getControlPoint());
    for (const auto& entry : byIndex)
    {
        const CControlPoint* p = entry.second;
        const Ogre::Vector2 t1(float(p->getTangent1X()), float(p->getTangent1Y()));
        const Ogre::Vector2 t2(float(p->getTangent2X()), float(p->getTangent2Y()));
        outline.addEdge(Ogre::Vector2(float(p->getX()), float(p->getY())), p->hasTangent1() ? &t1 : nullptr,
                        p->hasTangent2() ? &t2 : nullptr);
    }
    // The trim-edges flag is stored negated.
    shape.applySlanting(data.getSlantedEdgeCode(), data.getFlag3(), !data.getFlag1(), data.getFlag2(),
                        float(data.getParameterA()), float(data.getParameterB()), 0.0f);
}

// Picks the two axes other than the thickness; the parity of the edge code decides which is u and
// which is v. Horizontal with code 1 gives u = 1, v = 2 and flag true; with code 4 it gives u = 2,
// v = 1 and flag false. An unknown direction leaves u and v as the caller set them, so callers
// initialise them.
void CBoard::getSlantAxes(ThicknessAxis thicknessDirection, int edgeCode, int& u, int& v, bool& flag)
{
    const bool odd = edgeCode % 2 != 0;
    switch (thicknessDirection)
    {
    case ThicknessAxis::Horizontal:
        u = odd ? 1 : 2;
        v = odd ? 2 : 1;
        break;
    case ThicknessAxis::Vertical:
        u = odd ? 0 : 2;
        v = odd ? 2 : 0;
        break;
    case ThicknessAxis::Flat:
        u = odd ? 1 : 0;
        v = odd ? 0 : 1;
        break;
    default:
        break;
    }
    flag = edgeCode == 1 || edgeCode == 2;
}

// Changes all three arguments in place, so a second call on the same values shortens the board
// again. A thickness direction outside 0 to 2 changes nothing.
void CBoard::applySlantToPlacement(CSlantingData& data, double dimensions[3], double location[3],
                                   int thicknessDirection)
{
    if (thicknessDirection < 0 || thicknessDirection > 2)
        return;
    int u = 0, v = 0;
    bool flag = false;
    getSlantAxes(kindFromValue<ThicknessAxis>(thicknessDirection), data.getSlantedEdgeCode(), u, v, flag);
    const float angle = std::atan2(float(data.getParameterA()), float(dimensions[u]));
    // The share of the thickness that the slant takes along v. With parameter A 300 over a length
    // of 400 the sine is 0.6, so a thickness of 20 gives 12 and a v dimension of 600 becomes 588.
    // When flag is set the location moves by the same 12, which keeps the far end in place.
    const double s = std::sin(angle) * dimensions[thicknessDirection];
    if (flag)
        location[v] += s;
    dimensions[v] -= s;
    data.setParameterA(std::tan(angle) * dimensions[v]);
}

// Turns a new box, origin L and extent D, into a board placement. The results go to outL and outD
// while the board's own location and dimensions stay, but parameter A of the slanting data may be
// rewritten. The slanting data must exist, as it is used without a test.
void CBoard::getSlantedPlacement(const double L[3], const double D[3], double outL[3], double outD[3])
{
    double o[3], e[3];
    m_slantingData->getOriginAndExtent(o, e);
    const int t = m_thicknessDirection;
    for (int i = 0; i < 3; ++i)
    {
        // Only the difference between the new box and the recorded one is carried over, because
        // the slanted box and the board's own dimensions are not the same measure.
        outL[i] = m_location[i] - (o[i] - L[i]);
        outD[i] = m_dimensions[i] - (e[i] - D[i]);
    }
    if (t < 0 || t > 2)
        return;
    // Thickness belongs to the board and does not follow a change of the box.
    outD[t] = m_dimensions[t];
    int u = 0, v = 0;
    bool f = false;
    getSlantAxes(thicknessAxis(), m_slantingData->getSlantedEdgeCode(), u, v, f);
    const double s1 = m_slantingData->getParameterA();
    // The plain difference is the final answer when the extent along u is unchanged, the slope is
    // not positive or flag 1 is off.
    const bool extentChanged = std::fabs(float(e[u] - D[u])) > 1e-5f;
    if (!extentChanged || !(s1 > 0.0) || !m_slantingData->getFlag1())
        return;
    const float a1 = std::atan2(float(s1), float(m_dimensions[u]));
    // Added before either branch, so both measure their new angle over this longer length.
    outD[u] += std::sin(a1) * outD[t];
    if (m_slantingData->getFlag3())
    {
        const float a2 = std::atan2(float(s1), float(outD[u]));
        // Solves extent = length * cos + thickness * sin for the length. With sine 0.6, cosine
        // 0.8, thickness 20 and an extent of 412, the length is (412 - 12) / 0.8 = 500. Parameter
        // A is then rewritten so that the new length keeps the angle a2.
        outD[u] = (D[u] - std::sin(a2) * outD[t]) / std::cos(a2);
        m_slantingData->setParameterA(std::tan(a2) * outD[u]);
        if (f)
            outL[u] += std::sin(a2) * outD[t] - std::sin(a1) * outD[t];
        else
            outL[u] +=
                (m_dimensions[u] - std::cos(a1) * m_dimensions[u]) - (outD[u] - std::cos(a2) * outD[u]);
        return;
    }
    if (f)
        outL[u] -= std::sin(a1) * outD[t];
    applySlantToPlacement(*m_slantingData, outD, outL, t);
}

// For a slanted board the answer comes from the reference dimensions in the slanting data, not
// from m_dimensions. An index outside 0 to 2 gives 0.
double CBoard::getRealDimension(int index) const
{
    if (index < 0 || index > 2)
        return 0.0;
    if (!hasNonZeroSlant())
        return m_dimensions[index];
    const CSlantingData& data = *m_slantingData;
    const double r[3] = {data.getReferenceDimension0(), data.getReferenceDimension1(),
                         data.getReferenceDimension2()};
    const int t = m_thicknessDirection;
    if (t < 0 || t > 2)
        return m_dimensions[index];
    double a = r[1], b = r[2];
    if (thicknessAxis() == ThicknessAxis::Vertical)
        a = r[0];
    else if (thicknessAxis() == ThicknessAxis::Flat)
        b = r[0];
    const double d = r[t];
    std::vector<Ogre::Vector3> face0, face1;
    BoardShape::computeSlantedBoxCorners(data.getSlantedEdgeCode(), data.getFlag3(), !data.getFlag1(),
                                         data.getFlag2(), float(data.getParameterB()),
                                         float(data.getParameterA()), float(a), float(d), float(b),
                                         thicknessAxis(), sceneLocation(m_location), face0, face1);
    // The distance between matching corners of the two faces; without corners the reference
    // thickness stands in.
    const double slantedThickness = face0.empty() || face1.empty() ? d : (face1[0] - face0[0]).length();
    enum Extent
    {
        Thickness,
        FaceA,
        FaceB
    };
    // Rows are the thickness axis, columns the requested index. In the last row index 0 yields
    // reference dimension 1 and index 1 yields reference dimension 0; getSlantedDimensions counts
    // on this crossing in its default case.
    static const Extent layout[3][3] = {
        {Thickness, FaceA, FaceB}, {FaceA, Thickness, FaceB}, {FaceA, FaceB, Thickness}};
    switch (layout[t][index])
    {
    case Thickness:
        return slantedThickness;
    case FaceA:
        return a;
    default:
        return b;
    }
}

// Returns a member buffer that the next call overwrites, so a caller that needs the values longer
// must copy them. It is filled with the plain dimensions first, which makes each early return a
// usable answer.
const double* CBoard::getSlantedDimensions()
{
    for (int i = 0; i < 3; ++i)
        m_slantedDimensions[i] = m_dimensions[i];
    const int t = m_thicknessDirection;
    if (!hasNonZeroSlant() || t < 0 || t > 2)
        return m_slantedDimensions;
    BoardShape shape;
    buildSlantedShape(*this, *m_slantingData, shape);
    std::vector<Ogre::Vector3> face0, face1;
    shape.getSlantedBoxCorners(face0, face1);
    if (face0.size() < 3)
        return m_slantedDimensions;
    // The first corner with its two neighbours, the second and the last, gives the directions of
    // two adjoining sides; hence the need for at least three corners.
    const Ogre::Vector3 A = face0[0];
    Ogre::Vector3 u = face0[1] - A;
    Ogre::Vector3 w = face0.back() - A;
    u.normalise();
    w.normalise();
    // For unit vectors this is the sine of the angle between the sides: 1 for a right angle, 0.5
    // for 30 degrees. Times a side's length it gives the height across the other side.
    const double s = u.crossProduct(w).length();
    double uMin = 0.0, uMax = 0.0, wMin = 0.0, wMax = 0.0;
    bool first = true;
    // Both faces are projected, since the slant can push the second one beyond the first.
    for (const auto* list : {&face0, &face1})
        for (const Ogre::Vector3& p : *list)
        {
            const double pu = (p - A).dotProduct(u);
            const double pw = (p - A).dotProduct(w);
            if (first)
            {
                uMin = uMax = pu;
                wMin = wMax = pw;
                first = false;
            }
            uMin = std::min(uMin, pu);
            uMax = std::max(uMax, pu);
            wMin = std::min(wMin, pw);
            wMax = std::max(wMax, pw);
        }
    const double spanU = std::fabs(uMax - uMin);
    const double spanW = std::fabs(wMax - wMin);
    const bool odd = m_slantingData->getSlantedEdgeCode() % 2 != 0;
    double* c = m_slantedDimensions;
    c[t] = m_dimensions[t];
    switch (thicknessAxis())
    {
    case ThicknessAxis::Horizontal:
        c[1] = odd ? spanU : getRealDimension(1) * s;
        c[2] = odd ? getRealDimension(2) * s : spanW;
        break;
    case ThicknessAxis::Vertical:
        c[0] = odd ? spanU : getRealDimension(0) * s;
        c[2] = odd ? getRealDimension(2) * s : spanW;
        break;
    default:
        c[1] = odd ? spanU : getRealDimension(0) * s;
        c[0] = odd ? getRealDimension(1) * s : spanW;
        break;
    }
    return m_slantedDimensions;
}

// Copies the slanted outline back into the board's own edge start points, matched by position. No
// point is added or removed; a position missing on either side is skipped.
void CBoard::updateSlantedOutline()
{
    if (!m_slantingData)
        return;
    BoardShape shape;
    buildSlantedShape(*this, *m_slantingData, shape);
    const OuterContour& outline = shape.getOuterContour();
    const int count = outline.getControlPointCount();
    for (int j = 0; j < count; ++j)
    {
        CControlPoint* target = getEdgeStartPoint(j);
        const ShapePoint* source = outline.getControlPoint(j);
        if (!target || !source)
            continue;
        target->setX(source->point.x);
        target->setY(source->point.y);
        // The flags are copied in both states, but coordinates only for a tangent that exists, so
        // old values may remain behind a cleared flag.
        target->setHasTangent1(source->hasFlagBit0());
        target->setHasTangent2(source->hasFlagBit1());
        if (source->hasFlagBit0())
        {
            target->setTangent1X(source->tangent1.x);
            target->setTangent1Y(source->tangent1.y);
        }
        if (source->hasFlagBit1())
        {
            target->setTangent2X(source->tangent2.x);
            target->setTangent2Y(source->tangent2.y);
        }
    }
    // The slanted corners are in scene axes (y up); the slanting data keeps its box in the model's
    // axis order (x width, y depth, z height), so height and depth change places first.
    const Ogre::AxisAlignedBox sceneBox = shape.getBoundingBox(true);
    const Ogre::Vector3 lo = sceneBox.getMinimum();
    const Ogre::Vector3 hi = sceneBox.getMaximum();
    const Ogre::Vector3 minimum(float(roundTo4(lo.x)), float(roundTo4(lo.z)), float(roundTo4(lo.y)));
    const Ogre::Vector3 maximum(float(roundTo4(hi.x)), float(roundTo4(hi.z)), float(roundTo4(hi.y)));
    m_slantingData->setBox(Ogre::AxisAlignedBox(minimum, maximum));
}
