// The snap candidates of the dimensioning coordinator: corners of boxes, board outlines, slanted boards
// and holes, in the object's own frame, model axes. The order of every list is stored with the lines.
#include "codes/DimensionNames.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/geometry/LengthTolerance.h"

#include "codes/JoineryType.h"
#include "renderwindow/geometry/GeometryHelpers.h"
#include "renderwindow/geometry/NonRoundHole.h"
#include "renderwindow/geometry/RoundHole.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/View.h"

#include <limits>

namespace
{
// Builds the ordered points and segments that a pick is compared with, and finds the nearest of
// them. Separate methods supply the corners of an object, the corners or centre of a hole and the
// section points of an edge profile; nearestPoint and nearestSegment then return an index or index
// pair into such a list. Lists with two faces hold one whole face first and the other after it in
// the same order, which ringSegments relies on. NoPick is where both searches start, so nothing
// farther away than that is taken, whatever the tolerance.
constexpr float NoPick = 10000.0f;

// The board-orientation remap of hole points.
Ogre::Vector3 remap(const Ogre::Vector3& p, ThicknessAxis orientation)
{
    // Vertical swaps x and z, Flat swaps y and z: (1, 2, 3) becomes (3, 2, 1) or (1, 3, 2). Any
    // other orientation leaves the point as it is.
    switch (orientation)
    {
    case ThicknessAxis::Vertical:
        return Ogre::Vector3(p.z, p.y, p.x);
    case ThicknessAxis::Flat:
        return Ogre::Vector3(p.x, p.z, p.y);
    default:
        return p;
    }
}

// A 2D point of an edge's face placed on the outline: a + x d + y (-d.y, d.x).
Ogre::Vector2 onEdge(Board* board, int edge, float x, float y)
{
    OuterContour& outline = board->getOuterContour();
    const ShapePoint* start = outline.getControlPoint(edge);
    const ShapePoint* end = outline.getControlPoint(outline.nextEdgeIndex(edge));
    if (!start || !end)
        return Ogre::Vector2(x, y);
    // For an edge from (10, 0) to (10, 50), d is (0, 1) and the perpendicular is (-1, 0), so x =
    // 20 and y = 5 give (5, 20).
    const Ogre::Vector2 d = (end->point - start->point).normalisedCopy();
    return start->point + x * d + y * Ogre::Vector2(-d.y, d.x);
}

// Joins two rings of p points each and then links equal positions of both. For p = 4 this gives 4
// + 4 + 4 = 12 segments, the edges of a box. Base shifts all indices to a later block of points,
// and every pair has its lower index first.
void ringSegments(int p, std::vector<std::pair<int, int>>& segments, int base = 0)
{
    for (int i = 0; i + 1 < p; ++i)
        segments.emplace_back(base + i, base + i + 1);
    segments.emplace_back(base, base + p - 1);
    for (int i = p; i + 1 < 2 * p; ++i)
        segments.emplace_back(base + i, base + i + 1);
    segments.emplace_back(base + p, base + 2 * p - 1);
    for (int i = 0; i < p; ++i)
        segments.emplace_back(base + i, base + i + p);
}
} // namespace

// Indices 0 to n - 1 are the control points at thickness 0, and those from n on repeat them at
// full thickness. With n = 4, index 6 is control point 2 on the far face. A negative index counts
// as 0, and an outline without points gives the origin.
Ogre::Vector3 ViewDimensioningCoordinator::outlinePoint(Board* board, int index)
{
    OuterContour& outline = board->getOuterContour();
    const int n = outline.getControlPointCount();
    if (n == 0)
        return Ogre::Vector3::ZERO;
    const int i = std::max(0, index);
    const Ogre::Vector2 uv = outline.getControlPoint(i % n)->point;
    const float w = i >= n ? outline.getThickness() : 0.0f;
    return BoardShape::modelFromLocal(Ogre::Vector3(uv.x, w, uv.y), board->getOrientation());
}

Ogre::Vector3 ViewDimensioningCoordinator::boxCorner(Object* object, int index)
{
    const Ogre::Vector3 s = object->getSize();
    // The four corners at z = 0 come first and those at s.z follow in the same order, as
    // ringSegments(4) expects. An index outside 0 to 7 is clamped.
    const Ogre::Vector3 corners[8] = {{0, 0, 0},   {s.x, 0, 0},   {s.x, s.y, 0},   {0, s.y, 0},
                                      {0, 0, s.z}, {s.x, 0, s.z}, {s.x, s.y, s.z}, {0, s.y, s.z}};
    return corners[std::max(0, std::min(7, index))];
}

// A board offers its outline on both faces, or when slanted its true corners followed by its
// bounding box; everything else offers the 8 corners of its size box. Segments are optional and
// refer to positions in the point list, so both must come from the same call.
void ViewDimensioningCoordinator::collectSnapPoints(Object* object, std::vector<Ogre::Vector3>& points,
                                                    std::vector<std::pair<int, int>>* segments)
{
    points.clear();
    auto* board = dynamic_cast<Board*>(object);
    bool slanted = false;
    if (!board)
        for (int i = 0; i < 8; ++i)
            points.push_back(boxCorner(object, i));
    else if (!board->isSlanted(true))
    {
        const int n = board->getOuterContour().getControlPointCount();
        for (int i = 0; i < 2 * n; ++i)
            points.push_back(outlinePoint(board, i));
    }
    else
    {
        slanted = true;
        std::vector<Ogre::Vector3> face0, face1;
        board->getShape().getLocalSlantedBoxCorners(face0, face1);
        Ogre::AxisAlignedBox box;
        for (const std::vector<Ogre::Vector3>* face : {&face0, &face1})
            for (const Ogre::Vector3& p : *face)
            {
                points.push_back(Object::swapYZ(p));
                // The box is gathered from the unswapped points, so its corners pass through
                // swapYZ on their own below.
                box.merge(p);
            }
        const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
        // Bit 4 of i chooses x, bit 2 chooses y and bit 1 chooses z: i = 5 takes hi.x, lo.y and
        // hi.z. This order differs from boxCorner.
        for (int i = 0; i < 8; ++i)
            points.push_back(Object::swapYZ(
                Ogre::Vector3((i & 4) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 1) ? hi.z : lo.z)));
    }
    // A room offers its walls after its own corners: the 8 corners of every entered wall, so that a
    // line can reach a wall's face where it is not at the room's box (the inner walls of an L).
    if (auto* project = dynamic_cast<Project*>(object))
    {
        for (int w = 0; w < int(project->getWalls().size()); ++w)
            for (const Ogre::Vector3& corner : project->getWallCorners(w))
                points.push_back(corner);
        if (segments)
        {
            segments->clear();
            // Every block of 8 points gets its own box edges. Two walls make 24 points with bases
            // 0, 8 and 16, so 36 segments. The halving used further down would take the whole list
            // for two large faces, hence the early return.
            for (int base = 0; base + 8 <= int(points.size()); base += 8)
                ringSegments(4, *segments, base);
        }
        return;
    }
    if (segments)
    {
        segments->clear();
        // Half the list is one face: 8 points give 4, and an outline of 5 control points gives 10
        // points and p = 5.
        int p = int(points.size() + 1) / 2;
        // A slanted list also holds the 8 box corners, so it is halved again: 4 + 4 + 8 = 16
        // points give 8 and then 4. Only the real faces get segments; the box corners are offered
        // as points alone.
        if (slanted)
            p = (p + 1) / 2;
        if (p > 1)
            ringSegments(p, *segments);
    }
}

// Both lists are emptied first, so a hole that is not a valid NonRoundHole leaves them empty. A
// surface hole (edge below 0) gives 8 corners, an edge hole only the 4 of its opening.
void ViewDimensioningCoordinator::holeCornerPoints(Board* board, int edge, Hole* hole,
                                                   std::vector<Ogre::Vector3>& points,
                                                   std::vector<std::pair<int, int>>* segments)
{
    points.clear();
    if (segments)
        segments->clear();
    auto* box = dynamic_cast<NonRoundHole*>(hole);
    if (!box || !hole->isHoleValid())
        return;
    const Ogre::Vector3 p = hole->getPosition();
    const Ogre::Vector3 s = box->getSize();
    const ThicknessAxis orientation = board->getOrientation();
    if (edge < 0)
    {
        // A surface hole's place and size are kept in the scene's axes (outline x, thickness, outline y).
        const Ogre::Vector3 p = Object::swapYZ(hole->getPosition());
        const Ogre::Vector3 s = Object::swapYZ(box->getSize());
        const Ogre::Vector3 corners[8] = {p,
                                          p + Ogre::Vector3(s.x, 0, 0),
                                          p + Ogre::Vector3(s.x, s.y, 0),
                                          p + Ogre::Vector3(0, s.y, 0),
                                          p + Ogre::Vector3(0, 0, s.z),
                                          p + Ogre::Vector3(s.x, 0, s.z),
                                          p + Ogre::Vector3(s.x, s.y, s.z),
                                          p + Ogre::Vector3(0, s.y, s.z)};
        for (const Ogre::Vector3& c : corners)
            points.push_back(remap(c, orientation));
        if (segments)
            ringSegments(4, *segments);
        return;
    }
    const Ogre::Vector3 corners[4] = {p, p + Ogre::Vector3(s.x, 0, 0), p + Ogre::Vector3(s.x, s.y, 0),
                                      p + Ogre::Vector3(0, s.y, 0)};
    for (const Ogre::Vector3& c : corners)
    {
        // The hole's y moves to the thickness. A corner (20, 3, 5) is placed 20 along the edge and
        // 5 across it, with 3 as the third coordinate before the remap.
        const Ogre::Vector3 swapped(c.x, c.z, c.y);
        const Ogre::Vector2 placed = onEdge(board, edge, swapped.x, swapped.y);
        points.push_back(remap(Ogre::Vector3(placed.x, placed.y, swapped.z), orientation));
    }
    if (segments)
        *segments = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
}

// Returns false and leaves the outputs untouched unless the hole is a valid round one. For a
// surface hole the two centres differ only in depth, taken from the two ends of its depth range.
bool ViewDimensioningCoordinator::holeCentre(Board* board, int edge, Hole* hole, Ogre::Vector3& first,
                                             Ogre::Vector3* second)
{
    if (!dynamic_cast<RoundHole*>(hole) || !hole->isHoleValid())
        return false;
    const Ogre::Vector3 p = hole->getPosition();
    const ThicknessAxis orientation = board->getOrientation();
    if (edge < 0)
    {
        // In model axes the depth runs along z: the centre on either face the hole reaches.
        const Ogre::Vector3 m = Object::swapYZ(p);
        const Ogre::Vector2 span = hole->getDepthRange();
        first = remap(Ogre::Vector3(m.x, m.y, span.x), orientation);
        if (second)
            *second = remap(Ogre::Vector3(m.x, m.y, span.y), orientation);
        return true;
    }
    const Ogre::Vector2 placed = onEdge(board, edge, p.x, p.y);
    first = remap(Ogre::Vector3(placed.x, placed.y, p.z), orientation);
    // An edge hole has one centre, given twice so that the caller can test both results alike.
    if (second)
        *second = first;
    return true;
}

bool ViewDimensioningCoordinator::isSnappableEdgeProfile(ProfileType profileCode, JoineryType joineryType)
{
    return profileCode == ProfileType::Tongue || profileCode == ProfileType::Channel ||
           (profileCode == ProfileType::JoineryBlock &&
            (joineryType == JoineryType::Tenon || joineryType == JoineryType::TongueAndGroove));
}

void ViewDimensioningCoordinator::edgeProfilePoints(Board* board, int edge,
                                                    std::vector<Ogre::Vector3>& points)
{
    points.clear();
    OuterContour& outline = board->getOuterContour();
    EdgeProfile* profile = outline.getEdge(edge);
    if (!profile || !isSnappableEdgeProfile(profile->getProfileType(), profile->getJoineryType()))
        return;
    const std::vector<Ogre::Vector2>& section = profile->getPoints();
    const int m = int(section.size());
    if (m == 0)
        return;
    const float s0 = profile->getOffset();
    // A length of 0 means the profile runs to the edge length. Offset 10 with length 50 spans 10
    // to 60 along the edge.
    const float s1 = profile->getLength() != 0.0f ? s0 + profile->getLength() : profile->getEdgeLength();
    const float x0 = profile->getJoineryType() != JoineryType::None ? 0.0f : profile->getR(0);
    const ShapePoint* start = outline.getControlPoint(edge);
    const ShapePoint* end = outline.getControlPoint(outline.nextEdgeIndex(edge));
    if (!start || !end)
        return;
    const Ogre::Vector2 d = (end->point - start->point).normalisedCopy();
    // This perpendicular points the opposite way to the one in onEdge: for d = (1, 0) it is (0,
    // -1).
    const Ogre::Vector2 n(d.y, -d.x);
    // The section is listed at the start of the profile and then again at its end. With m = 4, k =
    // 6 is section point 2 at s1.
    for (int k = 0; k < 2 * m; ++k)
    {
        const Ogre::Vector2& q = section[size_t(k % m)];
        const float s = k < m ? s0 : s1;
        const Ogre::Vector2 p = start->point + (q.x - x0) * n + s * d;
        points.push_back(remap(Ogre::Vector3(p.x, p.y, q.y), board->getOrientation()));
    }
}

// True when the view looks along the board's thickness. The picking uses this to choose between
// surface holes and edge holes.
bool ViewDimensioningCoordinator::isBoardFaceOn(Board* board, ViewType viewType)
{
    switch (board->getOrientation())
    {
    case ThicknessAxis::Horizontal:
        return viewType == View::Top || viewType == View::Bottom;
    case ThicknessAxis::Vertical:
        return viewType == View::Left || viewType == View::Right;
    case ThicknessAxis::Flat:
        return viewType == View::Back || viewType == View::Front;
    default:
        return false;
    }
}

int ViewDimensioningCoordinator::nearestPoint(const Ogre::Vector3& pick,
                                              const std::vector<Ogre::Vector3>& points, float tolerance)
{
    float best = NoPick;
    int result = -1;
    for (int i = 0; i < int(points.size()); ++i)
    {
        const float d = pick.distance(points[size_t(i)]);
        // On equal distances the later point wins: 3, 2, 2 within the tolerance gives index 2.
        // Changing the comparison would change which index is returned for points that coincide.
        if (d <= tolerance && d <= best)
        {
            best = d;
            result = i;
        }
    }
    return result;
}

std::pair<int, int>
ViewDimensioningCoordinator::nearestSegment(const Ogre::Vector3& pick,
                                            const std::vector<Ogre::Vector3>& points,
                                            const std::vector<std::pair<int, int>>& segments, float tolerance)
{
    float best = NoPick;
    std::pair<int, int> result(-1, -1);
    for (const auto& segment : segments)
    {
        // Pairs that point outside the list are passed over, so an empty point list gives (-1,
        // -1).
        if (segment.first < 0 || segment.second < 0 || segment.first >= int(points.size()) ||
            segment.second >= int(points.size()))
            continue;
        Ogre::Vector3 foot;
        const float d = geometry::pointToSegmentDistance3D(pick, points[size_t(segment.first)],
                                                           points[size_t(segment.second)], foot);
        if (d <= tolerance && d <= best)
        {
            best = d;
            result = segment;
        }
    }
    return result;
}

bool ViewDimensioningCoordinator::isSegmentVisibleInView(const Ogre::Vector3& a, const Ogre::Vector3& b) const
{
    int h = 0, v = 0;
    if (!modelAxes(h, v))
        return false;
    const float eps = std::numeric_limits<float>::epsilon();
    // A segment running straight into the view shrinks to a dot. With h = 0 and v = 1, (0, 0, 0)
    // to (0, 0, 500) is refused, while an end at (30, 0, 500) is accepted.
    return std::fabs(a[size_t(h)] - b[size_t(h)]) > eps || std::fabs(a[size_t(v)] - b[size_t(v)]) > eps;
}

bool ViewDimensioningCoordinator::checkSegmentDirection(const DimensionItem& item) const
{
    // Size takes a segment in any direction. The other modes need a length along their own axis
    // above the tolerance, so a purely vertical segment is refused for HorizontalSize.
    if (m_toolMode == Size)
        return true;
    int h = 0, v = 0;
    if (!modelAxes(h, v))
        return false;
    const size_t axis = size_t(m_toolMode == HorizontalSize ? h : v);
    return std::fabs(item.secondPoint[axis] - item.firstPoint[axis]) > geometry::LengthTolerance;
}
