// The holes of a board shape and the checks whether a hole is legal on it: inside the face or the
// edge, clear of the edges and of the other holes, tested on 3D intersection shapes.
#include "BoardShape.h"

#include "CombinedShape.h"
#include "GeometryHelpers.h"
#include "LengthTolerance.h"
#include "MeshShape.h"
#include "NonRoundHole.h"
#include "RoundHole.h"
#include "codes/EdgeDirection.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Appends without a separator, so text from an earlier check stays in the string. A null pointer
// means the caller wants the verdict alone.
void say(std::string* messages, const char* text)
{
    if (messages)
        messages->append(text);
}

// Builds the rectangle in its own frame: length along x, height along y, z zero. The two triangles
// share the diagonal from (0, height) to (length, 0). Callers place it on the board with
// setTransform.
MeshShape* quadShape(float length, float height)
{
    auto* vertices = new Vector3[4]{Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, height, 0.0f),
                                    Vector3(length, 0.0f, 0.0f), Vector3(length, height, 0.0f)};
    auto* indices = new int[6]{0, 1, 2, 1, 2, 3};
    return new MeshShape(vertices, 4, indices, 6);
}

// Whether the body of a hole on a straight edge, seen from above, leaves the board: its footprint (along
// the edge, from 0.01 inside the edge to its depth) crosses the outline or lies partly outside it.
// The box of a surface hole's outline points: the extent of its collision shape across the face.
struct FootprintBox
{
    // right below left marks an empty box, so a default box meets nothing until points have been
    // put in.
    float left = 0.0f, right = -1.0f, bottom = 0.0f, top = -1.0f;
    bool empty() const { return right < left; }
    // As the boxes of the shapes meet: touching counts.
    bool meets(const FootprintBox& other) const
    {
        // The comparisons are strict, so a box ending at x = 10 meets one starting at x = 10.
        // Either box being empty gives false.
        return !empty() && !other.empty() && !(right < other.left || other.right < left || top < other.bottom ||
                                               other.top < bottom);
    }
};

// Reads the outline points as they stand, so the hole must have been updated first. A hole without
// points yields the empty box.
FootprintBox footprintBox(const Hole& hole)
{
    FootprintBox box;
    const std::vector<Vector2>& points = static_cast<const Contour&>(hole).getPoints();
    if (points.empty())
        return box;
    // Seeded from the first point, because growing the default box would wrongly pull the origin
    // into the extent.
    box.left = box.right = points.front().x;
    box.bottom = box.top = points.front().y;
    for (const Vector2& p : points)
    {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

// Builds the footprint as a rectangle on the edge from firstIndex to endIndex and returns true if
// a corner lies outside the outline or a side cuts an outline segment. An outline of fewer than
// three points, or a hole without points, counts as not leaving.
bool edgeHoleLeavesBoard(Hole& hole, OuterContour& outline, const ShapePoint& edge)
{
    const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
    const std::vector<Vector2>& own = static_cast<const Contour&>(hole).getPoints();
    const int n = int(points.size());
    if (n < 3 || own.empty())
        return false;
    const Vector2 s = points[std::size_t(edge.firstIndex % n)];
    const Vector2 t = points[std::size_t(edge.endIndex % n)];
    const Vector2 along = geometry::normalised(t - s);
    // The perpendicular of the edge direction is taken as pointing into the board, which ties this
    // test to the direction in which the outline runs.
    const Vector2 inward = geometry::perp(along);
    float first = own.front().x, last = own.front().x;
    for (const Vector2& p : own)
    {
        first = std::min(first, p.x);
        last = std::max(last, p.x);
    }
    const Vector2 range = hole.getDepthRange();
    // Starting 0.01 inside keeps the near side off the edge's own line, where it would meet that
    // very segment. A depth range of 0 to 30 gives 0.01 to 30; a range ending before 0.01
    // collapses to a line at 0.01 instead of turning inside out.
    const float nearDepth = std::max(range.x, 0.0f) + 0.01f;
    const float farDepth = std::max(range.y, nearDepth);
    const Vector2 corners[4] = {s + along * first + inward * nearDepth, s + along * last + inward * nearDepth,
                                s + along * last + inward * farDepth, s + along * first + inward * farDepth};
    for (int c = 0; c < 4; ++c)
    {
        if (geometry::classifyPointInPolygon(corners[c], points) < 0)
            return true;
        // Corners alone are not enough: on a concave outline all four can lie inside while a notch
        // cuts through a side between them.
        for (int i = 0; i < n; ++i)
        {
            Vector2 crossing;
            if (geometry::segmentsIntersect(corners[c], corners[(c + 1) % 4], points[std::size_t(i)],
                                            points[std::size_t((i + 1) % n)], crossing))
                return true;
        }
    }
    return false;
}

// The shapes built during one check, deleted on every exit.
struct ShapeList
{
    // Owns the shapes, while callers work with the raw pointers that keep returns. Those stay
    // valid when the vector grows, since only the unique_ptrs move, but not beyond the life of the
    // list.
    std::vector<std::unique_ptr<MeshShape>> shapes;
    // Hands a null straight back without storing it, so a build call can be wrapped and its result
    // tested in one expression.
    MeshShape* keep(MeshShape* shape)
    {
        if (shape)
            shapes.emplace_back(shape);
        return shape;
    }
};
} // namespace

BoardShape::~BoardShape()
{
    clearHoles();
}

// The map owns its holes, so pointers obtained from findSurfaceHole or insertSurfaceHole dangle
// after this call.
void BoardShape::clearHoles()
{
    for (auto& entry : m_holes)
        delete entry.second;
    m_holes.clear();
}

// Takes ownership of the hole, which is deleted later by removeSurfaceHole or clearHoles. The hole
// is marked dirty but not updated here, unlike in the add methods below, and its legality is not
// tested.
int BoardShape::insertSurfaceHole(Hole* hole)
{
    hole->setDirty();
    m_holes[hole->getId()] = hole;
    markChanged(1);
    return hole->getId();
}

// Deletes the hole as well as its entry; an unknown id changes nothing and returns false.
bool BoardShape::removeSurfaceHole(int id)
{
    auto it = m_holes.find(id);
    if (it == m_holes.end())
        return false;
    delete it->second;
    m_holes.erase(it);
    markChanged(1);
    return true;
}

Hole* BoardShape::findSurfaceHole(int id) const
{
    auto it = m_holes.find(id);
    return it == m_holes.end() ? nullptr : it->second;
}

// Creates and stores the hole without checking it against the board; validateHole is the separate
// step for that. The returned id is the key for findSurfaceHole and removeSurfaceHole.
int BoardShape::addSurfaceRoundHole(const Vector3& position, float diameter, float depth)
{
    auto* hole = new RoundHole(position, diameter, depth);
    hole->setDirty();
    hole->update();
    m_holes[hole->getId()] = hole;
    markChanged(1);
    return hole->getId();
}

int BoardShape::addSurfaceRectHole(bool plain, const Vector3& position, const Vector3& size, float rotation)
{
    auto* hole =
        new NonRoundHole(plain ? NonRoundHoleKind::Plain : NonRoundHoleKind::Alternative, position, size);
    // The rotation travels as the single value of the last value list of a SlantedWall profile on
    // edge 0. With a rotation of zero no profile is set at all.
    if (rotation != 0.0f)
        hole->setEdgeProfile(0, ProfileType::SlantedWall, nullptr, 0, nullptr, 0, &rotation, 1, false, false);
    hole->setDirty();
    hole->update();
    m_holes[hole->getId()] = hole;
    markChanged(1);
    return hole->getId();
}

// The hole goes to the outline's edge and not into m_holes, so the surface hole methods do not
// find its id. Its offset comes from the profile of the preceding edge at this moment;
// validateHole computes it afresh.
int BoardShape::addEdgeRoundHole(int edge, const Vector2& position, float diameter, float depth)
{
    markChanged(1);
    return getOuterContour().addRoundEdgeHole(edge, position, getEdgeHoleOffset(edge), diameter, depth, true);
}

int BoardShape::addEdgeRectHole(int edge, EdgeDirection directionCode, const Vector2& position, const Vector3& size)
{
    markChanged(1);
    return getOuterContour().addNonRoundEdgeHole(edge, NonRoundHoleKind::Plain, directionCode, position,
                                                 getEdgeHoleOffset(edge), size, true);
}

// Returns how far the profile of the preceding edge eats into the start of this one, as an x
// offset. It is zero when there is no such edge or its profile stops short of the shared corner.
Vector2 BoardShape::getEdgeHoleOffset(int edge)
{
    OuterContour& outline = getOuterContour();
    const int count = int(outline.getEdgeProfiles().size());
    if (count == 0)
        return Vector2::ZERO;
    // Wraps at the start: on a board with four edges, the predecessor of edge 0 is edge 3.
    const int before = edge <= 0 ? count - 1 : edge - 1;
    EdgeProfile* previous = outline.getEdge(before);
    if (!previous)
        return Vector2::ZERO;
    // A profile length of 0 counts as reaching the corner. On an edge of length 500, offset 100
    // and length 300 end at 400, so the corner is untouched and the offset is zero; with length
    // 400 the depth applies.
    if (previous->getLength() != 0.0f &&
        previous->getOffset() + previous->getLength() < previous->getEdgeLength())
        return Vector2::ZERO;
    return Vector2(previous->getDepth(getThickness()), 0.0f);
}

// The counterpart for the far end of the edge. Here the next edge matters, and its profile touches
// the shared corner only if it starts without an offset. For edge 3 of four, the next one is edge
// 0.
Vector2 BoardShape::getEdgeHoleEndOffset(int edge)
{
    OuterContour& outline = getOuterContour();
    const int count = int(outline.getEdgeProfiles().size());
    if (count == 0)
        return Vector2::ZERO;
    EdgeProfile* next = outline.getEdge((edge + 1) % count);
    if (!next || next->getOffset() > 0.0f)
        return Vector2::ZERO;
    return Vector2(next->getDepth(getThickness()), 0.0f);
}

void BoardShape::setEdgeProfile(int edge, ProfileType type, const std::vector<float>& R,
                                const std::vector<float>& V, const std::vector<float>& A,
                                bool mirrorHorizontal, bool mirrorVertical)
{
    markChanged(1);
    // Empty lists are passed as null with a count of zero. The update that follows rebuilds the
    // outline at once, so collision shapes built next already see the new profile.
    getOuterContour().setEdgeContouring(
        edge, type, R.empty() ? nullptr : R.data(), int(R.size()), V.empty() ? nullptr : V.data(),
        int(V.size()), A.empty() ? nullptr : A.data(), int(A.size()), mirrorHorizontal, mirrorVertical);
    getOuterContour().update();
}

void BoardShape::setEdgeProfileExtent(int edge, float offset, float length)
{
    markChanged(1);
    getOuterContour().setEdgeProfileRange(edge, offset, length);
    getOuterContour().update();
}

// Returns the upright face of a straight edge in board coordinates, owned by the caller. Curved
// edges (flag bit 1), unknown edges and an empty outline give null, which callers treat as nothing
// to test.
MeshShape* BoardShape::buildEdgeFaceShape(int edge)
{
    OuterContour& outline = getOuterContour();
    outline.update();
    const ShapePoint* point = outline.getControlPoint(edge);
    const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
    if (!point || point->hasFlagBit1() || points.empty())
        return nullptr;
    const int n = int(points.size());
    // The modulo maps an index equal to the point count back to point 0, where the closing edge
    // ends.
    const Vector2 s = points[std::size_t(point->firstIndex % n)];
    const Vector2 t = points[std::size_t(point->endIndex % n)];
    MeshShape* face = quadShape((t - s).length(), getThickness());
    // The outline lies in the x-z plane, so a point's y becomes z here, and the quad's height runs
    // along the thickness in y.
    face->setTransform(Vector3(s.x, 0.0f, s.y), geometry::rotationFromDirection(geometry::normalised(t - s)));
    return face;
}

// Builds a wall over the outline points between this control point and the next, with one upper
// and one lower vertex per point. It returns null if either end is not found among the outline
// points or if they come in the wrong order. The caller owns the result.
MeshShape* BoardShape::buildCurvedEdgeShape(int edge)
{
    OuterContour& outline = getOuterContour();
    outline.update();
    const int count = outline.getControlPointCount();
    if (edge < 0 || edge >= count)
        return nullptr;
    const Vector2 start = outline.getControlPoint(edge)->point;
    const Vector2 following = outline.getControlPoint(outline.nextEdgeIndex(edge))->point;
    const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
    const int n = int(points.size());
    // The ends are located by their coordinates, within 1e-6 on each axis, so the outline must be
    // up to date or the search fails.
    auto same = [](const Vector2& a, const Vector2& b)
    { return std::fabs(a.x - b.x) <= 1e-6f && std::fabs(a.y - b.y) <= 1e-6f; };
    int s = -1, r = -1;
    for (int i = 0; i < n && (s < 0 || r < 0); ++i)
    {
        if (s < 0 && same(points[std::size_t(i)], start))
            s = i;
        else if (r < 0 && same(points[std::size_t(i)], following))
            r = i;
    }
    if (s < 0 || r < 0)
        return nullptr;
    // The closing edge ends at point 0. Moving that end to n lets the walk run upwards: with 40
    // points and a start at 30, it covers 30 to 40, and the modulo below turns 40 back into 0.
    if (r == 0)
        r = n;
    if (r < s)
        return nullptr;
    // For points 30 to 40 this gives 11 pairs, so 22 vertices, 20 triangles and 60 indices.
    const int vertexCount = 2 * (r - s + 1);
    auto* vertices = new Vector3[std::size_t(vertexCount)];
    for (int i = s, v = 0; i <= r; ++i)
    {
        const Vector2& p = points[std::size_t(i % n)];
        vertices[v++] = Vector3(p.x, getThickness(), p.y);
        vertices[v++] = Vector3(p.x, 0.0f, p.y);
    }
    const int triangles = vertexCount - 2;
    auto* indices = new int[std::size_t(triangles * 3)];
    for (int k = 0; k < triangles; ++k)
    {
        // Every second triangle swaps its first two vertices, so that all face the same way: k = 0
        // gives 0, 1, 2 and k = 1 gives 2, 1, 3.
        const bool even = k % 2 == 0;
        indices[3 * k] = even ? k : k + 1;
        indices[3 * k + 1] = even ? k + 1 : k;
        indices[3 * k + 2] = k + 2;
    }
    return new MeshShape(vertices, vertexCount, indices, triangles * 3);
}

// Refreshes all surface holes once and sets m_holesCurrent. While that is set, validateHole does
// not refresh the other surface holes again, which pays off when many candidates are tested in a
// row.
void BoardShape::beginHoleChecks()
{
    for (auto& entry : m_holes)
        if (Hole* hole = entry.second)
        {
            hole->setDirty();
            hole->update();
        }
    m_holesCurrent = true;
}

// Returns true if the hole is legal; otherwise false, with the reason of the first failed step
// appended. A negative edgeIndex means a surface hole. self is the stored hole to leave out, so a
// changed copy can be tested while its original is still on the board. A hole that is itself
// stored must be passed as self too, or it collides with itself.
bool BoardShape::validateHole(Hole* hole, Hole* self, int edgeIndex, std::string* messages)
{
    if (!hole)
        return false;
    OuterContour& outline = getOuterContour();
    outline.update();
    const float thickness = getThickness();
    const bool onEdge = edgeIndex >= 0;

    // 1. An edge hole must stay within the thickness.
    if (onEdge)
    {
        // Set before the refresh, so that the box here and the shape and footprint below are taken
        // with the current offset.
        hole->setOffset(getEdgeHoleOffset(edgeIndex));
        hole->setDirty();
        hole->update();
        Ogre::AxisAlignedBox box;
        hole->getBoundingBox(box);
        // In the edge hole's own frame z runs across the thickness. On a board 18 thick, a hole of
        // diameter 8 centred at 9 spans 5 to 13 and passes, while one reaching 0 fails. A null box
        // skips the test.
        if (!box.isNull() &&
            (box.getMinimum().z <= 0.0011f || box.getMaximum().z >= thickness - geometry::LengthTolerance))
        {
            say(messages, "Hole is not inside edge");
            return false;
        }
    }

    // 2. The hole's own body.
    ShapeList built;
    hole->setDirty();
    hole->update();
    // The flag is true for surface holes and false for edge holes. A null result is not rejected
    // yet: the outline tests below can still give a more precise reason, and the missing shape is
    // reported after them.
    MeshShape* shape = built.keep(hole->buildCollisionShape(!onEdge));
    if (shape)
        shape->setOwner(hole);

    // 3. The other surface holes. A surface hole only meets those whose footprint boxes meet its own
    // (the shapes' own first test), so the shapes of the others are built for those alone.
    std::vector<MeshShape*> others;
    // An edge hole's points are measured along its edge, not on the face, so its box cannot be
    // compared with those of surface holes and the filter is left off for it.
    const bool nearbyOnly = shape && !onEdge;
    const FootprintBox own = nearbyOnly ? footprintBox(*hole) : FootprintBox{};
    for (auto& entry : m_holes)
    {
        Hole* other = entry.second;
        if (!other || other == self)
            continue;
        // Must come before the box filter, which reads the points of the other hole.
        if (!m_holesCurrent)
        {
            other->setDirty();
            other->update();
        }
        if (nearbyOnly && !own.meets(footprintBox(*other)))
            continue;
        if (MeshShape* otherShape = built.keep(other->buildCollisionShape(true)))
        {
            otherShape->setOwner(other);
            others.push_back(otherShape);
        }
    }

    // 4. A surface hole must not cross the board's edge geometry (its strips, profiles and edge holes).
    if (!onEdge && shape)
    {
        std::unique_ptr<CombinedShape> board(buildCollisionShapes());
        // Of the named parts, those whose name begins with "Edge" count here; surface holes are
        // compared separately further down.
        if (board)
            for (const auto& named : board->getNamedShapes())
                if (named.first.compare(0, 4, "Edge") == 0 && shape->crosses(*named.second))
                {
                    say(messages, "Hole intersects an edge or hole on edge");
                    return false;
                }
    }

    // 5. The edges: faces of the straight ones, strips of the curved ones, and their holes.
    std::vector<MeshShape*> edgeShapes;
    const int edgeCount = outline.getControlPointCount();
    for (int j = 0; j < edgeCount; ++j)
    {
        const ShapePoint* point = outline.getControlPoint(j);
        // A curved edge contributes its strip alone: the continue also passes over any holes on
        // its profile.
        if (point->hasFlagBit1())
        {
            if (MeshShape* strip = built.keep(buildCurvedEdgeShape(j)))
                edgeShapes.push_back(strip);
            continue;
        }
        MeshShape* face = built.keep(buildEdgeFaceShape(j));
        if (!face)
            continue;
        const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
        const int n = int(points.size());
        const Vector2 s = points[std::size_t(point->firstIndex % n)];
        const Vector2 t = points[std::size_t(point->endIndex % n)];
        const Vector3 position(s.x, 0.0f, s.y);
        const Ogre::Quaternion orientation = geometry::rotationFromDirection(geometry::normalised(t - s));
        // The hole's shape is built in the frame of its edge and gets its place on the board here.
        // The comparisons with edges and other holes therefore have to wait until this loop is
        // done. The face must be hit, or the hole lies beside its edge; it is kept out of
        // edgeShapes because a legal edge hole always breaks it.
        if (j == edgeIndex)
        {
            if (shape)
            {
                shape->setTransform(position, orientation);
                if (!shape->intersects(*face, geometry::LengthTolerance))
                {
                    say(messages, "Hole is outside edge");
                    return false;
                }
            }
        }
        else
            edgeShapes.push_back(face);
        EdgeProfile* profile = outline.getEdge(j);
        if (!profile)
            continue;
        for (const auto& entry : profile->getHoles())
        {
            Hole* other = entry.second;
            // Both the hole under test and the one it replaces may be stored on this edge, so both
            // are skipped.
            if (!other || other == self || other == hole)
                continue;
            other->setDirty();
            other->update();
            if (MeshShape* otherShape = built.keep(other->buildCollisionShape(false)))
            {
                // Holes on an edge share the edge's frame, so the transform of the face places
                // them as well.
                otherShape->setTransform(position, orientation);
                otherShape->setOwner(other);
                others.push_back(otherShape);
            }
        }
    }

    // 6. The footprint against the board outline.
    outline.setFullHeightBox(true);
    bool crosses = false;
    // From its use below: negative means outside the board, 0 neither fully inside nor outside. It
    // is evaluated for surface holes only.
    int containment = -1;
    const ShapePoint* ownPoint = onEdge ? outline.getControlPoint(edgeIndex) : nullptr;
    if (ownPoint && !ownPoint->hasFlagBit1())
    {
        // An edge hole's footprint is taken where the hole lies: on its edge, reaching into the board.
        crosses = edgeHoleLeavesBoard(*hole, outline, *ownPoint);
    }
    else if (auto* rectangle = dynamic_cast<NonRoundHole*>(hole))
    {
        Vector3 P = rectangle->getPosition();
        Vector3 S = rectangle->getSize();
        // Works on local copies, so the hole itself does not move. The lift is added before the
        // axes are swapped and travels with y: position (1, 2, 3) becomes (2.01, 3, 1) for a
        // quadrant along Y and (1, 3, 2.01) for the others.
        P.y += 0.01f;
        if (const HoleQuadrant quadrant = rectangle->getQuadrant())
        {
            if (edgedirection::isAlongY(*quadrant))
            {
                P = Vector3(P.y, P.z, P.x);
                S = Vector3(S.y, S.z, S.x);
            }
            else
            {
                P = Vector3(P.x, P.z, P.y);
                S = Vector3(S.x, S.z, S.y);
            }
        }
        // A temporary plain rectangle made from the rearranged position and size. It needs its own
        // update before its outline can be compared.
        NonRoundHole footprint(NonRoundHoleKind::Plain, P, S);
        footprint.update();
        crosses = footprint.outlinesCross(outline);
        containment = outline.containsContour(footprint, false);
    }
    else
    {
        crosses = hole->outlinesCross(outline);
        containment = outline.containsContour(*hole, false);
    }
    outline.setFullHeightBox(false);

    if (onEdge && crosses)
    {
        say(messages, "Some surface holes will intersect edge contour/joinery.");
        return false;
    }
    if (!onEdge)
    {
        // A hole is through when less than the tolerance remains below it: depth 18 in a board of
        // 18 is, depth 10 is not. A blind hole may overlap the outline (containment 0), but a
        // through hole may not. Entirely outside is refused for both.
        const bool through = thickness - hole->getDepth() < geometry::LengthTolerance;
        if (containment < 0 || (containment == 0 && through))
        {
            say(messages, through ? "Board is cut in two" : "Hole is outside board");
            return false;
        }
    }
    if (!shape)
    {
        say(messages, "Internal error: Can't create shape for this hole");
        return false;
    }
    for (MeshShape* edgeShape : edgeShapes)
    {
        const bool hit =
            onEdge ? shape->intersects(*edgeShape, geometry::LengthTolerance) : shape->crosses(*edgeShape);
        if (hit)
        {
            say(messages, "Hole intersects an edge");
            return false;
        }
    }
    for (MeshShape* other : others)
    {
        // The test is made in both directions, and a hit in either one counts.
        if (!shape->intersects(*other, 0.0f) && !other->intersects(*shape, 0.0f))
            continue;
        auto* mine = dynamic_cast<NonRoundHole*>(hole);
        // The cast relies on setOwner having been called with the hole for each shape put into
        // others above.
        auto* theirs = static_cast<Hole*>(other->getOwner());
        auto* theirRectangle = dynamic_cast<NonRoundHole*>(theirs);
        // Two rectangular holes may touch where abutsAlong accepts them; any other contact is a
        // collision.
        if (mine && theirRectangle && mine->abutsAlong(*theirRectangle))
            continue;
        say(messages, "Hole intersects another hole");
        return false;
    }
    return true;
}

// Returns bit flags by hole id, found by comparing each hole with the outline at both heights: 1
// and 2 for inside at height 0 and at full thickness, 4 and 8 for crossing there. Thus 3 is inside
// on both, and 6 crosses at height 0 but is inside at the top. Holes that score 0 are marked
// invalid and, like those already invalid, are missing from the map.
std::map<int, int> BoardShape::classifySurfaceHoles()
{
    std::map<int, int> flags;
    OuterContour& outline = getOuterContour();
    // Read once before the loop, because the loop overwrites the outline's thickness. The value
    // also serves to restore it at the end.
    const float thickness = outline.getThickness();
    for (auto& entry : m_holes)
    {
        Hole* hole = entry.second;
        if (!hole || !hole->isHoleValid())
            continue;
        hole->setDirty();
        hole->update();
        int sum = 0;
        const float heights[2] = {0.0f, thickness};
        const int insideFlag[2] = {1, 2};
        const int crossingFlag[2] = {4, 8};
        for (int face = 0; face < 2; ++face)
        {
            outline.setThickness(heights[face]);
            outline.update();
            const bool crosses = outline.outlinesCross(*hole);
            const bool inside = outline.containsContour(*hole, true) == 1;
            // Crossing wins over inside, so a hole adds at most one flag per height, and none if
            // it lies outside there.
            if (inside && !crosses)
                sum += insideFlag[face];
            else if (crosses)
                sum += crossingFlag[face];
        }
        if (sum != 0)
            flags[entry.first] = sum;
        else
            hole->setInvalid();
    }
    // Without this the board would keep the last height tried and an outline built for it.
    outline.setThickness(thickness);
    outline.update();
    return flags;
}

// Returns true if the face of the given edge meets a surface hole or a hole on another straight
// edge. Holes on the edge itself are left out, since they break its face by nature.
bool BoardShape::edgeProfileHitsHoles(int edgeIndex, std::string* messages)
{
    OuterContour& outline = getOuterContour();
    outline.update();
    ShapeList built;
    std::vector<MeshShape*> holes;
    for (auto& entry : m_holes)
    {
        entry.second->setDirty();
        entry.second->update();
        if (MeshShape* shape = built.keep(entry.second->buildCollisionShape(true)))
            holes.push_back(shape);
    }
    MeshShape* face = nullptr;
    for (int j = 0; j < outline.getControlPointCount(); ++j)
    {
        if (outline.getControlPoint(j)->hasFlagBit1())
            continue;
        MeshShape* edgeFace = built.keep(buildEdgeFaceShape(j));
        if (!edgeFace)
            continue;
        if (j == edgeIndex)
        {
            face = edgeFace;
            continue;
        }
        EdgeProfile* profile = outline.getEdge(j);
        if (!profile)
            continue;
        const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
        const ShapePoint* point = outline.getControlPoint(j);
        const int n = int(points.size());
        const Vector2 s = points[std::size_t(point->firstIndex % n)];
        const Vector2 t = points[std::size_t(point->endIndex % n)];
        for (const auto& entry : profile->getHoles())
        {
            entry.second->setDirty();
            entry.second->update();
            if (MeshShape* shape = built.keep(entry.second->buildCollisionShape(false)))
            {
                shape->setTransform(Vector3(s.x, 0.0f, s.y),
                                    geometry::rotationFromDirection(geometry::normalised(t - s)));
                holes.push_back(shape);
            }
        }
    }
    // A curved or unknown edge has no face to test, so it is reported as free of collisions.
    if (!face)
        return false;
    for (MeshShape* hole : holes)
        if (face->intersects(*hole, geometry::LengthTolerance))
        {
            say(messages, "Edge contouring/joinery intersects hole");
            return true;
        }
    return false;
}

// Returns true if the profile would cause a conflict. It applies the profile to the real outline,
// runs the checks and puts the old one back, so the outline is changed while it runs and nothing
// may return before the restore.
bool BoardShape::checkEdgeProfileAgainstHoles(int edgeIndex, ProfileType type, const std::vector<float>& R,
                                              const std::vector<float>& V, const std::vector<float>& A,
                                              bool mirrorHorizontal, bool mirrorVertical,
                                              std::string* messages)
{
    OuterContour& outline = getOuterContour();
    EdgeProfile* edge = outline.getEdge(edgeIndex);
    if (!edge)
        return false;
    // Copied by value before the trial, because setEdgeProfile overwrites the same EdgeProfile.
    const ProfileType savedType = edge->getProfileType();
    const std::vector<float> savedR = {edge->getR(0), edge->getR(1), edge->getR(2)};
    const std::vector<float> savedV = {edge->getV(0), edge->getV(1), edge->getV(2)};
    const std::vector<float> savedA = {edge->getA(0), edge->getA(1)};
    const bool savedH = edge->isMirroredHorizontally();
    const bool savedVertical = edge->isMirroredVertically();

    setEdgeProfile(edgeIndex, type, R, V, A, mirrorHorizontal, mirrorVertical);
    bool problem = edgeProfileHitsHoles(edgeIndex, messages);
    // Holes on the other edges are validated again because their offset depends on the profile of
    // the edge before them: a deeper profile here shifts the holes on the next edge.
    for (int h = 0; h < outline.getControlPointCount() && !problem; ++h)
    {
        EdgeProfile* other = outline.getEdge(h);
        if (h == edgeIndex || !other)
            continue;
        std::vector<Hole*> holes;
        for (const auto& entry : other->getHoles())
            holes.push_back(entry.second);
        for (Hole* hole : holes)
            if (!validateHole(hole, hole, h, messages))
            {
                problem = true;
                break;
            }
    }
    setEdgeProfile(edgeIndex, savedType, savedR, savedV, savedA, savedH, savedVertical);
    return problem;
}

// Sets the valid flag of the holes instead of stopping at the first problem. Surface holes are
// recorded first, then edge holes by edge, and this order decides collisions: the earlier hole
// stays valid and the later one loses.
void BoardShape::markInvalidHoles()
{
    OuterContour& outline = getOuterContour();
    outline.update();
    // Points to a hole and its shape without owning either; the shapes belong to the ShapeList and
    // must outlive the records.
    struct Record
    {
        Hole* hole;
        MeshShape* shape;
        int face; // -1 surface, else the edge
    };
    ShapeList built;
    std::vector<Record> records;
    for (auto& entry : m_holes)
    {
        Hole* hole = entry.second;
        hole->setDirty();
        hole->update();
        // Asked the other way round from validateHole: the hole is invalid if the board's outline
        // lies in it or is not clearly outside it, as with a hole larger than the board.
        if (hole->containsContour(outline, false) >= 0)
        {
            hole->setValid(false);
            continue;
        }
        MeshShape* shape = built.keep(hole->buildCollisionShape(true));
        hole->setValid(shape != nullptr);
        if (shape)
            records.push_back({hole, shape, -1});
    }
    std::vector<std::pair<int, MeshShape*>> faces;
    for (int j = 0; j < outline.getControlPointCount(); ++j)
    {
        EdgeProfile* profile = outline.getEdge(j);
        if (!profile)
            continue;
        const ShapePoint* point = outline.getControlPoint(j);
        if (point->hasFlagBit1())
        {
            // Holes on curved edges have no straight frame to be placed in, so all of them are
            // marked invalid.
            for (const auto& entry : profile->getHoles())
                entry.second->setValid(false);
            continue;
        }
        MeshShape* face = built.keep(buildEdgeFaceShape(j));
        if (!face)
            continue;
        faces.emplace_back(j, face);
        const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
        const int n = int(points.size());
        const Vector2 s = points[std::size_t(point->firstIndex % n)];
        const Vector2 t = points[std::size_t(point->endIndex % n)];
        for (const auto& entry : profile->getHoles())
        {
            Hole* hole = entry.second;
            hole->setDirty();
            hole->update();
            MeshShape* shape = built.keep(hole->buildCollisionShape(false));
            hole->setValid(shape != nullptr);
            if (!shape)
                continue;
            // Moves the shape into board coordinates. This has to happen before the boxes are read
            // below, or edge holes and surface holes would be compared in different frames.
            shape->setTransform(Vector3(s.x, 0.0f, s.y),
                                geometry::rotationFromDirection(geometry::normalised(t - s)));
            records.push_back({hole, shape, j});
        }
    }
    // Edge holes are tested against the faces of the other straight edges. Their own face is
    // exempt, and surface holes (face -1) are not tested here.
    for (const auto& face : faces)
        for (const Record& record : records)
            if (record.face >= 0 && record.face != face.first && record.hole->isHoleValid() &&
                record.shape->intersects(*face.second, geometry::LengthTolerance))
                record.hole->setValid(false);
    // A hole that meets an earlier valid one is invalid. Only holes whose boxes meet can meet (the
    // shapes' own first test), so the pairs come from a sweep over the boxes along x instead of
    // from all pairs: a face of a thousand holes is checked in proportion to its holes.
    const std::size_t count = records.size();
    std::vector<Ogre::AxisAlignedBox> boxes(count);
    std::vector<std::size_t> byLeft;
    byLeft.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
    {
        boxes[k] = records[k].shape->getBoundingBox();
        // A shape with a null box stays out of the sweep and is therefore not compared with other
        // holes.
        if (!boxes[k].isNull())
            byLeft.push_back(k);
    }
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b)
              { return boxes[a].getMinimum().x < boxes[b].getMinimum().x; });
    // For each record, the lower-numbered records whose boxes meet its own.
    std::vector<std::vector<std::size_t>> earlier(count);
    std::vector<std::size_t> open;
    for (std::size_t k : byLeft)
    {
        const float left = boxes[k].getMinimum().x;
        // Drops boxes that end before the current one starts; one that just touches stays. With x
        // ranges 0 to 10, 5 to 12 and 20 to 30, both earlier boxes are gone at 20, leaving the
        // first pair as the only candidate.
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](std::size_t o) { return boxes[o].getMaximum().x < left; }),
                   open.end());
        for (std::size_t o : open)
            if (boxes[o].intersects(boxes[k]))
                earlier[std::max(o, k)].push_back(std::min(o, k));
        open.push_back(k);
    }
    // Must run upwards, so that the validity of every lower record is settled before it is used.
    // An invalid hole does not spoil others: if A meets B and B meets C, B is marked invalid and C
    // stays valid.
    for (std::size_t b = 0; b < count; ++b)
    {
        const Record& second = records[b];
        std::sort(earlier[b].begin(), earlier[b].end());
        for (std::size_t a : earlier[b])
        {
            const Record& first = records[a];
            if (!second.hole->isHoleValid())
                break;
            if (!first.hole->isHoleValid() || !first.shape->intersects(*second.shape, geometry::LengthTolerance))
                continue;
            auto* left = dynamic_cast<NonRoundHole*>(first.hole);
            auto* right = dynamic_cast<NonRoundHole*>(second.hole);
            // Touching rectangles are accepted only on the same face; surface holes share face -1,
            // so the rule covers them too.
            if (first.face == second.face && left && right && left->abutsAlong(*right))
                continue;
            second.hole->setValid(false);
        }
    }
}

// Tests each hole as its own self, surface holes first, and stops at the first illegal one, so
// messages receives a single reason. The valid flags are not set here; markInvalidHoles does that.
bool BoardShape::validateAllHoles(std::string* messages)
{
    for (auto& entry : m_holes)
        if (!validateHole(entry.second, entry.second, -1, messages))
            return false;
    OuterContour& outline = getOuterContour();
    for (int j = 0; j < outline.getControlPointCount(); ++j)
    {
        EdgeProfile* profile = outline.getEdge(j);
        if (!profile)
            continue;
        for (const auto& entry : profile->getHoles())
            if (!validateHole(entry.second, entry.second, j, messages))
                return false;
    }
    return true;
}

// Builds a temporary outline from raw data and lets it judge itself, so no board is needed or
// changed. The tangents are passed only where their flag bits are set, and null stands for an
// absent one.
bool isOutlineDataValid(float thickness, const std::vector<ShapePoint>& points,
                        const std::vector<EdgeProfile>& profiles)
{
    OuterContour outline;
    for (const ShapePoint& point : points)
        outline.addEdge(point.point, point.hasFlagBit0() ? &point.tangent1 : nullptr,
                        point.hasFlagBit1() ? &point.tangent2 : nullptr);
    outline.setThickness(thickness);
    std::vector<EdgeProfile>& edges = outline.getEdgeProfiles();
    // Stops at the shorter list: surplus profiles are ignored, and edges without one keep what
    // addEdge gave them.
    for (std::size_t i = 0; i < edges.size() && i < profiles.size(); ++i)
        edges[i] = profiles[i];
    return outline.isOutlineValid();
}
