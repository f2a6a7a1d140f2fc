// The picking half of the dimensioning coordinator: the object under the mouse, the reference points
// snapped on it and the Shift constraint of the location tool.
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/geometry/RoundHole.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/views/View.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>

#include <algorithm>
#include <limits>

namespace
{
// Turns a mouse ray into the reference points of a DimensionItem. pickAndTake tries two kind masks
// in turn, pickObjectTry finds the object, and pickReference moves the hit into that object's
// frame and calls pickSegment in the size modes or pickPoint otherwise. m_currentObject and
// m_pickedOwner carry the result between these steps and must be set before pickReference runs.
// For the Shift constraint, constrainRay moves the ray and acceptConstrainedPoint checks the
// snapped point afterwards.
constexpr float PointTolerancePixels = 8.0f;
constexpr float SegmentTolerancePixels = 4.0f;

// The kind masks of the two tries for the drawing's owner kind.
void pickMasks(ObjectKind ownerKind, Ogre::uint32& first, Ogre::uint32& second)
{
    // The first mask looks for the parts inside the owner and the second for the owner itself. A
    // board uses the same mask twice, and an unlisted kind gets zeros, which turns off both tries.
    switch (ownerKind)
    {
    case ObjectKind::Project:
        first = objectKindBits(ObjectKind::Assembly), second = objectKindBits(ObjectKind::Project);
        break;
    case ObjectKind::Assembly:
        first =
            objectKindMask({ObjectKind::Board, ObjectKind::Door, ObjectKind::Drawer, ObjectKind::Hardware});
        second = objectKindBits(ObjectKind::Assembly);
        break;
    case ObjectKind::Board:
        first = second = objectKindBits(ObjectKind::Board);
        break;
    case ObjectKind::Door:
        first = objectKindMask({ObjectKind::Board, ObjectKind::Hardware});
        second = objectKindBits(ObjectKind::Door);
        break;
    case ObjectKind::Drawer:
        first = objectKindMask({ObjectKind::Board, ObjectKind::Hardware});
        second = objectKindBits(ObjectKind::Drawer);
        break;
    case ObjectKind::Hardware:
        first = objectKindBits(ObjectKind::Board), second = objectKindBits(ObjectKind::Hardware);
        break;
    default:
        first = second = 0;
        break;
    }
}
// The holes a view sees on the board: its surface holes when the view looks at a face, else its edge
// holes (edge -1 for a surface hole); true at the first one the test takes.
template <class Test> bool anyVisibleHole(Board* board, bool faceOn, Test&& test)
{
    if (faceOn)
    {
        // The search ends at the first hole the test accepts, not at the nearest one, so the order
        // of the holes decides where several match.
        for (const auto& entry : board->getShape().getSurfaceHoles())
            if (test(-1, entry.second))
                return true;
        return false;
    }
    OuterContour& outline = board->getOuterContour();
    for (int edge = 0; edge < outline.getControlPointCount(); ++edge)
        if (EdgeProfile* profile = outline.getEdge(edge))
            for (const auto& entry : profile->getHoles())
                if (test(edge, entry.second))
                    return true;
    return false;
}
} // namespace

// A null result has two meanings. With stop false the caller goes on to the next mask; with stop
// true the whole pick is given up.
Object* ViewDimensioningCoordinator::pickObjectTry(const Ogre::Ray& ray, Ogre::Vector3& hit, int attempt,
                                                   bool& stop)
{
    stop = false;
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine)
    {
        stop = true;
        return nullptr;
    }
    Ogre::uint32 masks[2];
    pickMasks(m_ownerKind, masks[0], masks[1]);
    if (masks[attempt] == 0)
        return nullptr;
    // The size modes need the surface under the ray, while the other mode looks for the vertex
    // nearest to it.
    Ogre::Entity* entity = isSizeMode() ? engine->pickEntityByRay(ray, masks[attempt], &hit)
                                        : engine->pickNearestVertex(ray, int(masks[attempt]), hit, -1.0f);
    Object* object = entity ? dynamic_cast<Object*>(ISceneObject::fromMovable(entity)) : nullptr;
    if (!object)
        return nullptr;
    // In an assembly drawing a board counts only when its parent is an assembly. For a board
    // inside a door, say, the pick ends here instead of falling through to the assembly on the
    // second try.
    if (attempt == 0 && m_ownerKind == ObjectKind::Assembly && object->getObjectKind() == ObjectKind::Board &&
        (!object->getParent() || object->getParent()->getObjectKind() != ObjectKind::Assembly))
    {
        stop = true;
        return nullptr;
    }
    m_pickedOwner = attempt == 1;
    return object;
}

bool ViewDimensioningCoordinator::pickAndTake(const Ogre::Ray& ray, DimensionItem& item, int& pickCount)
{
    // Cleared first, so a failed pick does not leave the object of an earlier one behind.
    m_pickedOwner = false;
    m_currentObject = nullptr;
    Ogre::uint32 masks[2];
    pickMasks(m_ownerKind, masks[0], masks[1]);
    Object* first = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        bool stop = false;
        Ogre::Vector3 hit;
        Object* object = pickObjectTry(ray, hit, attempt, stop);
        if (stop)
            return false;
        // The same object again (a board drawing's two tries) offers nothing new.
        if (!object || (attempt == 1 && object == first && masks[0] == masks[1]))
            continue;
        first = object;
        m_currentObject = object;
        // A refusal leads on to the second mask: if no point of a board is within reach, the
        // corners of the assembly that owns the drawing are tried next.
        if (pickReference(item, pickCount, hit))
            return true;
    }
    return false;
}

bool ViewDimensioningCoordinator::pickReference(DimensionItem& item, int& pickCount, const Ogre::Vector3& hit)
{
    if (!m_currentObject)
    {
        m_pendingLine.accepted = 0;
        return false;
    }
    Ogre::Vector3 pick = toOwnerModel(hit);
    // Parts are snapped in their own frame, so their position is taken off here and added back to
    // the result. With the part at x = 500, a hit at 520 is compared as 20, and a corner found at
    // 18 is stored as 518. The owner is already the origin of its frame.
    const Ogre::Vector3 position = m_pickedOwner ? Ogre::Vector3::ZERO : m_currentObject->getPosition();
    pick -= position;
    m_viewAxis = Ogre::Vector3::ZERO;
    if (m_camera)
    {
        // Converting two points and subtracting them cancels the shift of the frame and leaves
        // only the direction. If that has no length, m_viewAxis stays zero and pickPoint measures
        // full distances.
        const Ogre::Vector3 ahead = toOwnerModel(hit + m_camera->getDerivedDirection()) - toOwnerModel(hit);
        if (ahead.squaredLength() > 1e-12f)
            m_viewAxis = ahead.normalisedCopy();
    }
    item.length = 0.0f;
    item.offset = 0.0f;
    if (isSizeMode())
    {
        // pickSegment has to run first, because checkSegmentDirection reads the points it stores.
        // After a refusal the item may therefore hold a segment that was not accepted, and only
        // the return value and the accepted flag count.
        if (!pickSegment(pick, item) || !checkSegmentDirection(item))
        {
            m_pendingLine.accepted = 0;
            return false;
        }
        item.firstPoint += position;
        item.secondPoint += position;
        item.objects[0] = item.objects[1] = m_currentObject;
        pickCount += 2;
        m_pendingLine.pairPicked = 1;
        m_pendingLine.accepted = 1;
        return true;
    }
    // The first pick fills slot 0 and any later one slot 1.
    const int r = std::min(pickCount, 1);
    if (!pickPoint(pick, item, r))
    {
        m_pendingLine.accepted = 0;
        return false;
    }
    Ogre::Vector3& point = r == 0 ? item.firstPoint : item.secondPoint;
    // Checked before the position is added to the stored point, so the sum is formed here as well.
    // The comparison is made in scene axes, the form in which m_firstPoint is held.
    if (!acceptConstrainedPoint(Object::swapYZ(point + position)))
    {
        m_pendingLine.accepted = 0;
        return false;
    }
    point += position;
    item.objects[r] = m_currentObject;
    pickCount += 1;
    m_pendingLine.locationPicked = 1;
    m_pendingLine.accepted = 1;
    return true;
}

// Tries the object's own snap points, then the visible holes, then the edge profiles. The first
// group with a match wins, even if a later group has a nearer point.
bool ViewDimensioningCoordinator::pickPoint(const Ogre::Vector3& hitPoint, DimensionItem& item, int r)
{
    Ogre::Vector3& point = r == 0 ? item.firstPoint : item.secondPoint;
    // The reach is fixed on the screen, not in the model: if pixel() gives 0.5, 8 pixels are 4
    // units.
    const float tolerance = PointTolerancePixels * pixel();
    // Distances across the view: the part along the looking direction is what the view cannot show.
    const Ogre::Vector3 axis = m_viewAxis;
    // Removes the part of a vector along the view axis: with axis (0, 0, 1), (3, 4, 500) becomes
    // (3, 4, 0).
    const auto across = [axis](const Ogre::Vector3& v) { return v - axis * axis.dotProduct(v); };
    const auto acrossAll = [&across](std::vector<Ogre::Vector3> points)
    {
        for (Ogre::Vector3& p : points)
            p = across(p);
        return points;
    };
    const Ogre::Vector3 pick = across(hitPoint);
    std::vector<Ogre::Vector3> candidates;
    collectSnapPoints(m_currentObject, candidates, nullptr);
    const int index = nearestPoint(pick, acrossAll(candidates), tolerance);
    if (index >= 0)
    {
        // The flattened copies serve only for the comparison; the stored point keeps its depth.
        point = candidates[size_t(index)];
        item.pointIndices[r] = index;
        item.kinds[r] = DimensionItem::ObjectPoint;
        return true;
    }
    auto* board = dynamic_cast<Board*>(m_currentObject);
    if (!board)
        return false;
    auto tryHole = [&](int edge, Hole* hole)
    {
        if (hole->getContourType() == ContourClass::NonRoundHole)
        {
            std::vector<Ogre::Vector3> corners;
            holeCornerPoints(board, edge, hole, corners, nullptr);
            const int k = nearestPoint(pick, acrossAll(corners), tolerance);
            if (k < 0)
                return false;
            point = corners[size_t(k)];
            item.kinds[r] = DimensionItem::HoleCorner;
            item.pointIndices[r] = k;
            item.edges[r] = edge;
            item.holes[r] = hole;
            return true;
        }
        Ogre::Vector3 first, second;
        auto* round = dynamic_cast<RoundHole*>(hole);
        if (!round || !holeCentre(board, edge, hole, first, &second))
            return false;
        // Within the hole, or within the point tolerance of its centre: a shelf-pin hole is a few pixels.
        const float radius = std::max(round->getDiameter() / 2.0f, tolerance);
        // The centre on either face will do, since the far end may be the one seen. At a tolerance
        // of 4, a diameter of 5 gives a reach of 4 and a diameter of 35 gives 17.5.
        if (pick.distance(across(first)) > radius && pick.distance(across(second)) > radius)
            return false;
        // The first centre is stored even when the second one matched. Index and edge stay -1, so
        // the hole pointer alone tells which hole is meant.
        point = first;
        item.kinds[r] = DimensionItem::HoleCentre;
        item.pointIndices[r] = -1;
        item.edges[r] = -1;
        item.holes[r] = hole;
        return true;
    };
    if (anyVisibleHole(board, isBoardFaceOn(board, m_viewType), tryHole))
        return true;
    OuterContour& outline = board->getOuterContour();
    for (int edge = 0; edge < outline.getControlPointCount(); ++edge)
    {
        std::vector<Ogre::Vector3> profilePoints;
        edgeProfilePoints(board, edge, profilePoints);
        const int k = nearestPoint(pick, acrossAll(profilePoints), tolerance);
        if (k >= 0)
        {
            point = profilePoints[size_t(k)];
            item.kinds[r] = DimensionItem::EdgeProfilePoint;
            item.pointIndices[r] = k;
            item.edges[r] = edge;
            return true;
        }
    }
    return false;
}

// Fills both ends of the item from one segment. Unlike pickPoint it measures the full distance in
// space, and its reach is half as many pixels.
bool ViewDimensioningCoordinator::pickSegment(const Ogre::Vector3& pick, DimensionItem& item)
{
    const float tolerance = SegmentTolerancePixels * pixel();
    std::vector<Ogre::Vector3> candidates;
    std::vector<std::pair<int, int>> segments;
    collectSnapPoints(m_currentObject, candidates, &segments);
    auto take = [&](const std::vector<Ogre::Vector3>& points, const std::pair<int, int>& s)
    {
        item.firstPoint = points[size_t(s.first)];
        item.secondPoint = points[size_t(s.second)];
        item.pointIndices[0] = s.first;
        item.pointIndices[1] = s.second;
    };
    const std::pair<int, int> nearest = nearestSegment(pick, candidates, segments, tolerance);
    // If the nearest segment runs into the view, the next nearest is not tried; the search goes on
    // to the board's holes.
    if (nearest.first >= 0 &&
        isSegmentVisibleInView(candidates[size_t(nearest.first)], candidates[size_t(nearest.second)]))
    {
        take(candidates, nearest);
        item.kinds[0] = item.kinds[1] = DimensionItem::ObjectPoint;
        return true;
    }
    auto* board = dynamic_cast<Board*>(m_currentObject);
    if (!board)
        return false;
    auto tryHole = [&](int edge, Hole* hole)
    {
        // Only holes with corners have sides to measure, so round ones are left to pickPoint.
        if (hole->getContourType() != ContourClass::NonRoundHole || !hole->isHoleValid())
            return false;
        std::vector<Ogre::Vector3> corners;
        std::vector<std::pair<int, int>> sides;
        holeCornerPoints(board, edge, hole, corners, &sides);
        const std::pair<int, int> s = nearestSegment(pick, corners, sides, tolerance);
        if (s.first < 0 || !isSegmentVisibleInView(corners[size_t(s.first)], corners[size_t(s.second)]))
            return false;
        take(corners, s);
        item.kinds[0] = item.kinds[1] = DimensionItem::HoleCorner;
        item.edges[0] = item.edges[1] = edge;
        item.holes[0] = item.holes[1] = hole;
        return true;
    };
    if (anyVisibleHole(board, isBoardFaceOn(board, m_viewType), tryHole))
        return true;
    return false;
}

// Shifts the ray sideways so that it lines up with the first point horizontally or vertically, and
// keeps its direction. Views other than the six listed get their ray back unchanged.
Ogre::Ray ViewDimensioningCoordinator::constrainRay(const Ogre::Ray& ray) const
{
    // The first point and the ray's origin in the owner's frame, scene axes.
    const Ogre::Vector3 f = Object::swapYZ(toOwnerModel(toWorld(Object::swapYZ(m_firstPoint))));
    Ogre::Vector3 o = Object::swapYZ(toOwnerModel(ray.getOrigin()));
    // The coordinate that is already closer is set to the first point's value. With the first
    // point at (100, 200) and the origin at (130, 205), the differences are 30 and 5, so the
    // origin becomes (130, 200). On a tie the first axis is taken.
    auto snapOne = [&](size_t first, size_t second)
    {
        const float a = std::fabs(std::fabs(o[first]) - std::fabs(f[first]));
        const float b = std::fabs(std::fabs(o[second]) - std::fabs(f[second]));
        if (a <= b)
            o[first] = f[first];
        else
            o[second] = f[second];
    };
    // Each pair names the two scene axes that lie across the view; the third one, along the
    // looking direction, is not changed.
    switch (m_viewType)
    {
    case View::Back:
    case View::Front:
        snapOne(0, 1);
        break;
    case View::Top:
    case View::Bottom:
        snapOne(0, 2);
        break;
    case View::Left:
    case View::Right:
        snapOne(2, 1);
        break;
    default:
        return ray;
    }
    return Ogre::Ray(toWorld(Object::swapYZ(o)), ray.getDirection());
}

// Needed besides constrainRay because snapping can move the point away from the shifted ray.
// Without the constraint every point passes.
bool ViewDimensioningCoordinator::acceptConstrainedPoint(const Ogre::Vector3& point) const
{
    if (!isConstrained())
        return true;
    // For coordinates of 2 and more this is finer than the spacing of floats, so the values must
    // be equal.
    const float eps = std::numeric_limits<float>::epsilon();
    const Ogre::Vector3& f = m_firstPoint;
    auto same = [&](size_t axis) { return std::fabs(point[axis] - f[axis]) <= eps; };
    switch (m_viewType)
    {
    case View::Back:
    case View::Front:
        return same(0) || same(1);
    case View::Top:
    case View::Bottom:
        return same(2) || same(0);
    case View::Left:
    case View::Right:
        return same(2) || same(1);
    default:
        // A constrained pick in any other view is refused, although constrainRay leaves the ray
        // alone there.
        return false;
    }
}
