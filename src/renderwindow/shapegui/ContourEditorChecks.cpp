// The checks that guard the outline editor's operations and the validation of a changed outline.
#include "renderwindow/shapegui/ContourEditor.h"

#include "renderwindow/geometry/GeometryHelpers.h"
#include "renderwindow/scene/Board.h"

#include <algorithm>
#include <limits>

namespace
{
// A null edge answers false in all three tests, so callers can hand over the result of getEdge
// without checking it first.
bool hasContouring(const EdgeProfile* edge)
{
    return edge && edge->hasProfile();
}

bool hasJoinery(const EdgeProfile* edge)
{
    return edge && edge->getJoineryType() != JoineryType::None;
}

bool hasHoles(const EdgeProfile* edge)
{
    return edge && edge->getHoleCount() > 0;
}

// "contouring", "joinery" or "holes" for the first the edge has; empty when it has none.
const char* attributeWord(const EdgeProfile* edge)
{
    // The order fixes which word the user sees: an edge with both joinery and holes is reported as
    // "joinery".
    if (hasContouring(edge))
        return "contouring";
    if (hasJoinery(edge))
        return "joinery";
    if (hasHoles(edge))
        return "holes";
    // Null rather than an empty string, because callers declare the word inside an if and take the
    // pointer itself as the answer.
    return nullptr;
}

constexpr const char* TooFewPoints = "Unable to delete selected edge.\nPoints count should be at least 3.";
} // namespace

// Works on m_selectedEdge, so an edge has to be picked first. Like the other checks it changes
// nothing on the outline and only appends to the message.
bool ContourEditor::canDeleteEdge(std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    // Deleting takes one control point away, so four is the smallest count that may lose one: 4
    // leaves a triangle, 3 is refused.
    if (outline.getControlPointCount() <= 3)
    {
        message += TooFewPoints;
        return false;
    }
    if (const char* word = attributeWord(outline.getEdge(m_selectedEdge)))
    {
        message += std::string("Cannot delete edge with ") + word;
        return false;
    }
    return true;
}

// A point belongs to two edges: the one with its own index, which starts there, and the one before
// it, which ends there. Both would change shape with the deletion, so both must be free of
// contouring, joinery and holes.
bool ContourEditor::canDeletePoint(std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    if (outline.getControlPointCount() <= 3)
    {
        message += TooFewPoints;
        return false;
    }
    const int index = getSelectedPointIndex();
    if (const char* word = attributeWord(outline.getEdge(index)))
    {
        message += std::string("Cannot delete start point of an edge with ") + word;
        return false;
    }
    if (const char* word = attributeWord(outline.getEdge(outline.previousEdgeIndex(index))))
    {
        message += std::string("Cannot delete end point of an edge with ") + word;
        return false;
    }
    return true;
}

// Shared by the oval and circle checks. The prefix ends in "because ", and each reason below is
// worded to complete that sentence.
static bool canConvertToInscribed(OuterContour& outline, const std::string& prefix, std::string& message)
{
    if (outline.getControlPointCount() != 4)
    {
        message += prefix + "edge's number is not 4.";
        return false;
    }
    // Three passes instead of one, so that the kind of attribute decides the message and not the
    // edge's place in the list: with joinery on edge 0 and contouring on edge 3, the contouring is
    // reported.
    const std::vector<EdgeProfile>& edges = outline.getEdgeProfiles();
    for (const EdgeProfile& edge : edges)
        if (hasContouring(&edge))
        {
            message += prefix + "there is at least one edge with contouring.";
            return false;
        }
    for (const EdgeProfile& edge : edges)
        if (hasJoinery(&edge))
        {
            message += prefix + "there is at least one edge with joinery.";
            return false;
        }
    for (const EdgeProfile& edge : edges)
        if (hasHoles(&edge))
        {
            message += prefix + "there is at least one edge with a hole.";
            return false;
        }
    return true;
}

bool ContourEditor::canConvertToInscribedOval(std::string& message)
{
    return canConvertToInscribed(m_board->getOuterContour(), "Cannot convert to inscribed oval because ",
                                 message);
}

bool ContourEditor::canConvertToInscribedCircle(std::string& message)
{
    return canConvertToInscribed(m_board->getOuterContour(), "Cannot convert to inscribed circle because ",
                                 message);
}

// Needs a point that is not curved yet and two adjacent edges without contouring or joinery. Holes
// on those edges do not refuse the fillet here.
bool ContourEditor::canApplyPointFillet(std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    const int index = getSelectedPointIndex();
    const ShapePoint* point = outline.getControlPoint(index);
    // Bit 0 goes with tangent 1 and bit 1 with tangent 2, as the handle drawing shows; either one
    // makes the point a curved one. A null point passes this test and leaves the decision to the
    // edge tests.
    if (point && (point->hasFlagBit0() || point->hasFlagBit1()))
    {
        message += "Point fillet can be applied only on not curved points";
        return false;
    }
    const EdgeProfile* starting = outline.getEdge(index);
    const EdgeProfile* ending = outline.getEdge(outline.previousEdgeIndex(index));
    if (hasContouring(starting) || hasJoinery(starting) || hasContouring(ending) || hasJoinery(ending))
    {
        message += "Cannot apply point fillet because at least one of the adjacent edges has contouring or "
                   "joinery";
        return false;
    }
    return true;
}

// Looks at the edge that starts at the selected point and refuses for holes alone; contouring and
// joinery are not asked about here.
bool ContourEditor::canConvertPointToCurve(std::string& message)
{
    if (hasHoles(m_board->getOuterContour().getEdge(getSelectedPointIndex())))
    {
        message += "Cannot convert point to curve because there are holes on the edge.";
        return false;
    }
    return true;
}

// The part common to both edge reshapes. It looks at one edge only, and the first attribute found
// supplies the text.
static bool canReshapeSelectedEdge(const EdgeProfile* edge, std::string& message)
{
    if (hasContouring(edge))
    {
        message += "The reshaping affects the edges which has the contouring applied.";
        return false;
    }
    if (hasJoinery(edge))
    {
        message += "The reshaping affects the edges which has the joinery applied";
        return false;
    }
    if (hasHoles(edge))
    {
        message += "Cannot convert edge to curve because there are holes on the edge.";
        return false;
    }
    return true;
}

// Stricter than the check for a segment: besides the selected edge, the edges before and after it
// must be plain, since they share its end points. The selected edge is tested first, so its own
// reason is the one shown.
bool ContourEditor::canReshapeEdge(std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    if (!canReshapeSelectedEdge(outline.getEdge(m_selectedEdge), message))
        return false;
    const EdgeProfile* previous = outline.getEdge(outline.previousEdgeIndex(m_selectedEdge));
    const EdgeProfile* next = outline.getEdge(outline.nextEdgeIndex(m_selectedEdge));
    // Ranked by attribute across both neighbours: holes on the previous edge and contouring on the
    // next give "contouring".
    const char* word = nullptr;
    if (hasContouring(previous) || hasContouring(next))
        word = "contouring";
    else if (hasJoinery(previous) || hasJoinery(next))
        word = "joinery";
    else if (hasHoles(previous) || hasHoles(next))
        word = "holes";
    if (word)
    {
        message += std::string("Cannot reshape since it affects the end points of an edge which has ") + word;
        return false;
    }
    return true;
}

bool ContourEditor::canReshapeEdgeToSegment(std::string& message)
{
    return canReshapeSelectedEdge(m_board->getOuterContour().getEdge(m_selectedEdge), message);
}

// Tests m_pickedEdgePoint, which must therefore be set by a pick beforehand. Each edge with
// contouring or joinery refuses the new point if it is the selected edge itself or if the point
// lies within the depth its profile takes up.
bool ContourEditor::canAddPoint(bool curve, std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    // These are the points of the drawn outline, which can outnumber the control points when edges
    // are curved. An index into this list is thus not an edge number.
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    const int n = int(polygon.size());
    for (int s = 0; s < outline.getControlPointCount(); ++s)
    {
        EdgeProfile* edge = outline.getEdge(s);
        if (!hasContouring(edge) && !hasJoinery(edge))
            continue;
        const char* word = hasContouring(edge) ? "contouring" : "joinery";
        if (s == m_selectedEdge)
        {
            message += std::string(curve ? "Cannot add curve point on edge with "
                                         : "Cannot add point on edge with ") +
                       word;
            return false;
        }
        // With fewer than two points there is no segment to measure to, so the edge cannot refuse.
        if (n < 2)
            continue;
        // Measured to the edge's own stretch of the outline's points, so that curved edges before it do
        // not shift it onto another edge.
        const ShapePoint* start = outline.getControlPoint(s);
        // A half-open range of segments: firstIndex 4 and endIndex 12 cover segments 4 to 11, the
        // last one ending at point 12.
        int first = start->firstIndex, end = start->endIndex;
        // A range that does not fit the current points is replaced by the single segment from
        // point s to the next, which is the edge itself when all edges are straight. The modulo
        // keeps the index inside the list.
        if (first < 0 || first >= n || end <= first || end > n)
        {
            first = s % n;
            end = first + 1;
        }
        Ogre::Vector2 nearest;
        float d = std::numeric_limits<float>::max();
        // The smallest distance over all segments of the edge counts. The modulo closes the
        // outline: with four points, segment 3 runs back to point 0.
        for (int i = first; i < end; ++i)
            d = std::min(d, geometry::pointToSegmentDistance(m_pickedEdgePoint, polygon[i],
                                                             polygon[(i + 1) % n], nearest));
        const float w = edge->getDepth(edge->getLastHeight());
        // Written as "not less", so a point exactly at the limit is refused: with a depth of 18, a
        // distance of 18 fails and 18.5 passes.
        if (!(w < d))
        {
            message += std::string(curve ? "Cannot add curve point on intersection with "
                                         : "Cannot add point on intersection with ") +
                       word;
            return false;
        }
    }
    return true;
}

// Runs every test before deciding, so that the user gets all reasons together. The profiles are
// switched on for the duration, because a suppressed profile should not hide a problem.
bool ContourEditor::describeInvalidContour(std::string& message)
{
    OuterContour& outline = m_board->getOuterContour();
    // Kept to be put back after the last test. There is no return between the two calls, so the
    // flag is restored for a valid and an invalid outline alike.
    const bool suppressed = outline.isProfilesSuppressed();
    outline.setProfilesSuppressed(false);
    // Marked dirty before the update so that the points are worked out again from the records as
    // they are now.
    outline.setPointsDirty();
    outline.update();
    // The face rectangle: the outline lies in the board's own plane, (0, 0) to its local width and
    // depth, whatever its orientation.
    const Ogre::Vector3 local = m_board->getShape().getLocalSize();
    const Ogre::Vector2 face(local.x, local.z);
    const bool intersecting = outline.isSelfIntersecting(true);
    const bool outside = outline.isOutsideRectangle(Ogre::Vector2::ZERO, face, true);
    // The area is signed, and a negative value means that the control points run round the other
    // way. An area of exactly zero passes this test.
    const bool negative = outline.getControlPolygonArea() < 0.0f;
    bool contouringValid = true;
    // Edges without a profile type are left out, so a plain edge cannot make the contouring
    // invalid.
    for (const EdgeProfile& edge : outline.getEdgeProfiles())
        if (edge.hasProfileType() && !edge.isValid())
            contouringValid = false;
    std::string holeText;
    // The hole check writes its own explanation into holeText, which is added unchanged to the
    // reasons below.
    const bool holesFit = m_board->getShape().validateAllHoles(&holeText);
    outline.setProfilesSuppressed(suppressed);
    if (!intersecting && !outside && !negative && contouringValid && holesFit)
        return true;
    std::string reasons;
    int count = 0;
    auto add = [&](const std::string& text)
    {
        reasons += text;
        ++count;
    };
    if (intersecting)
        add("Contour intersections are not allowed.\n");
    if (outside)
        add("Point moved to location outside of board.\n");
    if (negative)
        add("Contour is not vaild.\n");
    // Left out when the outline crosses itself. The intersection is then already listed, so the
    // message is not left empty.
    if (!contouringValid && !intersecting)
        add("Some edge contouring will become invalid.\n");
    if (!holesFit)
        add(holeText);
    // The heading appears from two reasons on. A point outside the board alone gives just its own
    // sentence; together with a hole that no longer fits, both stand under the heading.
    if (count > 1)
        reasons = "Cannot change the shape because of the following reason(s):\n" + reasons;
    message += reasons;
    return false;
}
