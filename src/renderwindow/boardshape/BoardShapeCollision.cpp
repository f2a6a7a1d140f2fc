// The board's mesh as intersection shapes, one per sub-mesh name ("Surface0", "Surface1", "Edge<k>"),
// built from the outline in plain arrays so that the hole checks run without a display or an engine.
#include "BoardShape.h"

#include "CombinedShape.h"
#include "GeometryHelpers.h"
#include "Hole.h"
#include "LengthTolerance.h"
#include "MeshShape.h"
#include "Triangulator.h"

#include <OgreMath.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Triangles of one sub-mesh as they are collected.
struct TriangleList
{
    // Corner positions; indices refers to them in threes, one triple per triangle, so vertices may
    // only be appended while the list grows.
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // Corners must follow the perimeter, because the quad is split along a to c: with 8 vertices
    // present the triangles are 8, 9, 10 and 8, 10, 11.
    void addQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d)
    {
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void addShape(const MeshShape& shape)
    {
        // Taken before the insert, since the shape's own indices count from zero: with 4 vertices
        // already listed, its index 2 becomes 6.
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), shape.getVertices(), shape.getVertices() + shape.getVertexCount());
        for (int i = 0; i < shape.getIndexCount(); ++i)
            indices.push_back(base + shape.getIndices()[i]);
    }
    // Copies into fresh arrays and leaves the list untouched. The caller owns the result, which is
    // null when there are no vertices or no indices.
    MeshShape* release() const
    {
        if (vertices.empty() || indices.empty())
            return nullptr;
        auto* v = new Vector3[vertices.size()];
        std::copy(vertices.begin(), vertices.end(), v);
        auto* i = new int[indices.size()];
        std::copy(indices.begin(), indices.end(), i);
        return new MeshShape(v, int(vertices.size()), i, int(indices.size()));
    }
};

Vector2 direction(const Vector2& from, const Vector2& to)
{
    return geometry::normalised(to - from);
}

// Compares component by component, so opposite directions do not agree. For unit vectors a
// tolerance of 0.1 accepts a turn of roughly 5.7 degrees.
bool agree(const Vector2& a, const Vector2& b, float tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

Vector2 quarterTurn(const Vector2& v)
{
    return geometry::rotateVector2(v, -Ogre::Math::HALF_PI);
}

// The swept profile of edge k, segment by segment, with the cut lines and joins of the board mesh.
void sweepEdgeProfile(OuterContour& outline, int k, bool flipHeights, TriangleList& out)
{
    EdgeProfile& edge = *outline.getEdge(k);
    const float T = outline.getThickness();
    // References, not copies: the outline must not be rebuilt while the sweep runs.
    const std::vector<Vector2>& p = static_cast<const Contour&>(outline).getPoints();
    const std::vector<NormalPair>& normals = outline.getNormals();
    const int N = int(p.size());
    // Points and normals are read with the same wrapped index, so there must be one normal pair
    // per point.
    if (N < 3 || int(normals.size()) != N)
        return;
    const int previousIndex = outline.previousEdgeIndex(k);
    const int nextIndex = outline.nextEdgeIndex(k);
    EdgeProfile& previous = *outline.getEdge(previousIndex);
    EdgeProfile& next = *outline.getEdge(nextIndex);
    const ShapePoint& cp = *outline.getControlPoint(k);
    const ShapePoint& previousCp = *outline.getControlPoint(previousIndex);
    const ShapePoint& nextCp = *outline.getControlPoint(nextIndex);
    const int first = cp.firstIndex;
    const int end = cp.endIndex;
    // Profile limits are offsets from the edge's first point. With firstIndex 4, endIndex 8,
    // profileStart 1 and profileEnd 3, the sweep covers points 5 to 7, which is two segments.
    const int from = cp.hasProfileStart() ? first + cp.profileStart : first;
    const int to = cp.hasProfileEnd() ? first + cp.profileEnd : end;
    const float width = edge.getCrossSectionWidth(T);
    const float depth = edge.getDepth(T);

    int ringVertices = 0, ringIndices = 0, n = 0, capIndices = 0;
    // The cross section is built for this thickness before its sizes are asked for, as the buffers
    // below are dimensioned from them.
    edge.buildCrossSection(T);
    edge.getSweepSize(ringVertices, ringIndices, n, capIndices);
    if (n == 0 || to <= from)
        return;
    const int segments = to - from;
    // Room for the largest output, at 8 floats per vertex: 2 segments with n = 4 and capIndices =
    // 6 reserve 48 vertices (384 floats) and 72 indices.
    std::vector<float> vertices(std::size_t(segments) * std::size_t(6 * n) * 8);
    std::vector<uint32_t> colours(std::size_t(segments) * std::size_t(6 * n));
    std::vector<uint16_t> indices(std::size_t(segments) * std::size_t(6 * n + 2 * capIndices));
    // Shared by all segment requests and never reset between them, so after the loop they hold the
    // totals for the whole edge.
    int vertexCount = 0, indexCount = 0;
    // Wraps in both directions, because the loop looks one point before and after the edge: with N
    // = 8, index -1 gives 7 and 8 gives 0.
    const auto at = [&](int i) -> const Vector2& { return p[std::size_t(((i % N) + N) % N)]; };
    const auto normalAt = [&](int i) -> const NormalPair& { return normals[std::size_t(((i % N) + N) % N)]; };

    for (int w = from; w < to; ++w)
    {
        const int C = w + 1;
        SweepSegmentRequest r;
        Vector2 S, F;
        const Vector2 D = direction(at(w), at(C));
        // Start and end cuts are chosen independently, so an edge with a single segment passes
        // through a start branch and an end branch for the same request.
        if (w == first)
        {
            // Unless replaced below, the cut follows the neighbouring edge's direction. A
            // neighbour running nearly straight on would put the cut along the sweep itself, hence
            // the quarter turn in that case.
            S = direction(at(w - 1), at(w));
            // Compared modulo N, since the last edge may end at index N while the first begins at
            // 0.
            const bool contiguous = ((previousCp.endIndex % N) + N) % N == ((first % N) + N) % N;
            if (previous.hasProfile() && !edge.stopsShort(false) && !previous.stopsShort(true) && contiguous)
            {
                r.joinStart = !edge.differsFrom(previous);
                // Mitre through the point where the inner borders of both profiles meet, each
                // direction being weighted by the other edge's width. With S = (1, 0), D = (0, 1),
                // width 2 and previous width 3 the cut is (2, -3) normalised; equal widths give
                // the bisector. Nearly parallel edges have no such crossing, so they are cut
                // square.
                S = agree(S, D, 0.001f)
                        ? quarterTurn(S)
                        : geometry::normalised(S * width - D * previous.getCrossSectionWidth(T));
            }
            else if (agree(S, D, 0.1f))
                S = quarterTurn(S);
        }
        else if (w == from)
        {
            // The profile begins part-way along the edge, so the outline segment just before it
            // takes the neighbour's place. A profile without depth is cut square.
            S = direction(at(w - 1), at(w));
            if (depth == 0.0f)
                S = quarterTurn(S);
        }
        else
        {
            // Inside the sweep, both sides of a point are cut along the point's normals, so that
            // consecutive segments meet there.
            r.interiorStart = r.joinStart = 1;
            S = normalAt(w).leaving;
        }
        if (w + 1 == end)
        {
            // Mirror image of the start corner, with the next edge as neighbour and the signs
            // exchanged: D = (1, 0), F = (0, 1), width 2 and next width 3 give (3, -2) normalised.
            F = direction(at(C), at(nextCp.firstIndex + 1));
            if (next.hasProfile() && !edge.stopsShort(true) && !next.stopsShort(false))
            {
                r.joinEnd = !edge.differsFrom(next);
                F = agree(F, D, 0.001f) ? quarterTurn(F)
                                        : geometry::normalised(D * next.getCrossSectionWidth(T) - F * width);
            }
            else if (agree(F, D, 0.1f))
                F = quarterTurn(F);
        }
        else if (w + 1 == to)
        {
            F = direction(at(C), at(C + 1));
            if (depth == 0.0f)
                F = quarterTurn(F);
        }
        else
        {
            r.joinEnd = 1;
            F = -normalAt(C).arriving;
        }
        Ogre::AxisAlignedBox box;
        r.vertexCount = &vertexCount;
        r.indexCount = &indexCount;
        r.start = at(w);
        r.end = at(C);
        r.startNormal = normalAt(w).leaving;
        r.endNormal = normalAt(C).arriving;
        r.startCut = S;
        r.endCut = F;
        r.vertices = vertices.data();
        r.colours = colours.data();
        r.indices = indices.data();
        r.bounds = &box;
        r.flipHeights = flipHeights ? 1 : 0;
        r.yUp = 1;
        edge.buildSweepSegment(r);
    }
    // The list may already hold side strips and hole bodies, so the sweep's indices are shifted
    // past them.
    const int base = int(out.vertices.size());
    for (int v = 0; v < vertexCount; ++v)
    {
        // Only the first three of the eight floats, the position, matter for intersection tests.
        const float* f = vertices.data() + std::size_t(v) * 8;
        out.vertices.emplace_back(f[0], f[1], f[2]);
    }
    for (int i = 0; i < indexCount; ++i)
        out.indices.push_back(base + int(indices[std::size_t(i)]));
}
} // namespace

CombinedShape* BoardShape::buildCollisionShapes()
{
    OuterContour& outline = getOuterContour();
    // Must come first: the points, control point indices and normals used from here on are read
    // from the updated outline.
    outline.update();
    const std::vector<Vector2>& points = static_cast<const Contour&>(outline).getPoints();
    const int N = int(points.size());
    const float T = getThickness();
    if (N < 3)
        return nullptr;
    auto shapes = std::make_unique<CombinedShape>();

    // The two faces: the local bottom at height 0, the local top at the thickness.
    const std::vector<int> triangles = Triangulator::triangulate(points);
    // An outline that cannot be triangulated loses only its two faces; the edge shapes are still
    // built.
    if (!triangles.empty())
        for (int face = 0; face < 2; ++face)
        {
            TriangleList list;
            // The outline's y becomes local z and the height is local y: point (3, 5) on a board
            // 18 thick becomes (3, 0, 5) and (3, 18, 5).
            for (const Vector2& q : points)
                list.vertices.emplace_back(q.x, face == 0 ? 0.0f : T, q.y);
            // Both faces can share the triangles because each lists its vertices in the order of
            // the points; the winding is therefore the same on both.
            list.indices = triangles;
            if (MeshShape* shape = list.release())
                shapes->addShape(shape, face == 0 ? "Surface0" : "Surface1");
        }

    // The edges, grouped by their material as the mesh groups them: side strips, the bodies of the
    // holes drilled into them and the swept profiles.
    std::map<std::string, std::vector<int>> groups;
    const int edgeCount = outline.getControlPointCount();
    for (int k = 0; k < edgeCount; ++k)
        groups[outline.getEdge(k)->getTextureMapping().getMaterialName()].push_back(k);
    const bool flipHeights = getOrientation() != 0;
    // Counts materials in the map's sorted order, not edges. If edges 0 to 3 use oak, birch, oak,
    // oak, then Edge0 is edge 1 and Edge1 holds edges 0, 2 and 3.
    int ordinal = 0;
    for (const auto& group : groups)
    {
        TriangleList list;
        for (int k : group.second)
        {
            const ShapePoint& cp = *outline.getControlPoint(k);
            // endIndex is exclusive for the strips and may reach N, so both ends of a strip are
            // wrapped.
            for (int t = cp.firstIndex; t < cp.endIndex; ++t)
            {
                const Vector2& a = points[std::size_t(t % N)];
                const Vector2& b = points[std::size_t((t + 1) % N)];
                list.addQuad(Vector3(a.x, 0.0f, a.y), Vector3(a.x, T, a.y), Vector3(b.x, T, b.y),
                             Vector3(b.x, 0.0f, b.y));
            }
            EdgeProfile& profile = *outline.getEdge(k);
            if (!outline.isProfilesSuppressed() && !cp.hasFlagBit1() && profile.getHoleCount() > 0)
            {
                const Vector2& s = points[std::size_t(cp.firstIndex % N)];
                const Vector2& e = points[std::size_t(cp.endIndex % N)];
                for (const auto& entry : profile.getHoles())
                {
                    entry.second->setDirty();
                    entry.second->update();
                    std::unique_ptr<MeshShape> body(entry.second->buildCollisionShape(false));
                    if (!body)
                        continue;
                    // The body is built relative to its edge, so it is moved to the edge's first
                    // point and turned along the straight line to its last.
                    body->setTransform(Vector3(s.x, 0.0f, s.y),
                                       geometry::rotationFromDirection(geometry::normalised(e - s)));
                    list.addShape(*body);
                }
            }
            if (!outline.isProfilesSuppressed() && profile.hasProfile())
                sweepEdgeProfile(outline, k, flipHeights, list);
        }
        // A group without triangles adds no shape but still uses up its number.
        if (MeshShape* shape = list.release())
            shapes->addShape(shape, "Edge" + std::to_string(ordinal));
        ++ordinal;
    }
    if (shapes->getShapeCount() == 0)
        return nullptr;
    return shapes.release();
}

// The trial runs on the board itself, not on a copy. Between the swap of m_holes and step 5 there
// must be no return, or the board would keep the proposed profile and lose its holes.
bool BoardShape::checkSurfaceHolesAfterEdgeChange(int edgeIndex, ProfileType type,
                                                  const std::vector<float>& R, const std::vector<float>& V,
                                                  const std::vector<float>& A, bool mirrorHorizontal,
                                                  bool mirrorVertical, std::string* messages)
{
    OuterContour& outline = getOuterContour();
    EdgeProfile* edge = outline.getEdge(edgeIndex);
    // Without such an edge or without surface holes there is nothing to collide, which counts as
    // no conflict.
    if (!edge || m_holes.empty())
        return false;
    const float thickness = getThickness();

    // 1. The surface holes' bodies; the faces are then built without them.
    std::vector<std::unique_ptr<MeshShape>> holes;
    for (auto& entry : m_holes)
    {
        entry.second->setDirty();
        entry.second->update();
        // A hole that yields no body takes part in neither test.
        if (MeshShape* shape = entry.second->buildCollisionShape(true))
            holes.emplace_back(shape);
    }
    std::map<int, Hole*> saved;
    saved.swap(m_holes);

    // 2. The proposed profile on the edge.
    const ProfileType savedType = edge->getProfileType();
    // Held by value, because setEdgeProfile replaces these numbers and step 5 needs them to put
    // the old profile back.
    const std::vector<float> savedR = {edge->getR(0), edge->getR(1), edge->getR(2)};
    const std::vector<float> savedV = {edge->getV(0), edge->getV(1), edge->getV(2)};
    const std::vector<float> savedA = {edge->getA(0), edge->getA(1)};
    const bool savedH = edge->isMirroredHorizontally();
    const bool savedVertical = edge->isMirroredVertically();
    setEdgeProfile(edgeIndex, type, R, V, A, mirrorHorizontal, mirrorVertical);
    std::unique_ptr<CombinedShape> board(buildCollisionShapes());
    // The pointers belong to board and end with it. If no board could be built both are null, so
    // any hole body counts as off the surface.
    const Shape* faces[2] = {board ? board->findShape("Surface0") : nullptr,
                             board ? board->findShape("Surface1") : nullptr};

    // 3. Every hole still reaches a face.
    bool onSurface = true;
    for (const auto& hole : holes)
    {
        const bool touches = (faces[0] && hole->intersects(*faces[0], geometry::LengthTolerance)) ||
                             (faces[1] && hole->intersects(*faces[1], geometry::LengthTolerance));
        if (!touches)
        {
            onSurface = false;
            break;
        }
    }
    // 4. No through-hole meets the edge geometry.
    bool hit = false;
    // Skipped once a hole has left the faces, so at most one message is appended.
    if (onSurface && board)
        for (const auto& named : board->getNamedShapes())
        {
            if (named.first.compare(0, 4, "Edge") != 0)
                continue;
            for (const auto& hole : holes)
            {
                const Ogre::AxisAlignedBox box = hole->getBoundingBox();
                // Height of the hole body, compared with the thickness to recognise a
                // through-hole: on a board 18 thick, a body 18 high leaves 0 and counts, while one
                // 10 high leaves 8 and is passed over if the tolerance is smaller.
                const float extent = box.isNull() ? 0.0f : box.getMaximum().y - box.getMinimum().y;
                if (hole->intersects(*named.second, geometry::LengthTolerance) &&
                    thickness - extent < geometry::LengthTolerance)
                {
                    hit = true;
                    break;
                }
            }
            if (hit)
                break;
        }

    // 5. The board as it was.
    holes.clear();
    board.reset();
    // The old profile returns while m_holes is still empty, the same state in which the proposed
    // one was set; the holes follow afterwards.
    setEdgeProfile(edgeIndex, savedType, savedR, savedV, savedA, savedH, savedVertical);
    m_holes.swap(saved);
    // The geometry flag is raised even though the shape ends as it began, so callers see a change
    // after every completed trial.
    markChanged(1);

    if (!onSurface)
    {
        if (messages)
            messages->append(
                "Some surface holes will not be on the surface anymore after contouring/joinery.");
        return true;
    }
    if (hit)
    {
        if (messages)
            messages->append("Some surface holes will intersect edge contour/joinery.");
        return true;
    }
    return false;
}
