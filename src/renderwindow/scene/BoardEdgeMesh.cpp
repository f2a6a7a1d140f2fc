// Edge strips, holed edge faces with their holes, and profile sweeps of a board mesh.
#include "renderwindow/scene/BoardEdgeMesh.h"

#include "renderwindow/geometry/LengthTolerance.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/BoardMeshData.h"

#include "GeometryHelpers.h"
#include "Hole.h"
#include "MergedHole.h"
#include "NonRoundHole.h"

#include <OGRE/Ogre.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
Vector2 direction(const Vector2& from, const Vector2& to)
{
    return geometry::normalised(to - from);
}

// Compares component by component, so for unit vectors the angle let through depends on the
// heading: a tolerance of 0.1 passes about 5.7 degrees beside an axis and about 8 degrees near a
// diagonal.
bool agree(const Vector2& a, const Vector2& b, float tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Gives the cut across a segment: the sweep turns a segment's direction with it wherever the
// profile is to end square.
Vector2 quarterTurn(const Vector2& v)
{
    return geometry::rotateVector2(v, -Ogre::Math::HALF_PI);
}

// What the writers below share about one outline. It holds references, so it must not outlive the
// outline or the point and normal lists, and those must not be rebuilt while it is in use.
struct EdgeContext
{
    OuterContour& outline;
    const std::vector<Vector2>& p;
    const std::vector<NormalPair>& normals;
    int N;
    float T;
    bool flip;
    // Wraps in both directions, so callers may ask for the point before the first or after the
    // last: with N = 4, index -1 gives 3 and index 4 gives 0. N must not be 0.
    const Vector2& at(int i) const { return p[size_t(((i % N) + N) % N)]; }
    const NormalPair& normalAt(int i) const { return normals[size_t(((i % N) + N) % N)]; }
};

// The offset of a strip vertex with the trim side's mirroring; mirrored tells whether it was reversed.
Vector2 trimmedOffset(const Vector2& point, const Vector2& offset, int face, const TrimSide& trim,
                      const std::vector<Vector2>& outline, bool& mirrored)
{
    mirrored = false;
    if (trim.side != face)
        return offset;
    const Vector2 axis = trim.direction;
    // Only the part of the offset along the trim axis is tested. The products here are component
    // by component, so an axis of (1, 0) turns an offset of (3, 2) into (-3, 2): the component
    // along the axis changes sign and the other stays.
    if (geometry::classifyPointInPolygon(point + offset * axis, outline) < 0)
    {
        mirrored = true;
        return offset + offset * (axis * -2.0f);
    }
    return offset;
}

// Writes one quad for each segment that still has a visible band. Neighbouring quads share no
// vertices, because each carries its own normals and texture points. The first offset moves the
// lower corners and the second the upper ones.
void writeStrip(const EdgeContext& c, ShapePoint& cp, const TextureSettings& mapping, bool unfold,
                const Vector2& firstOffset, const Vector2& secondOffset, const TrimSide& trim,
                BoardMeshData& out)
{
    const OuterContour& outline = c.outline;
    for (int t = cp.firstIndex; t < cp.endIndex; ++t)
    {
        Vector2 band;
        if (BoardEdgeMesh::getFaceBand(cp, t, c.T, band))
            continue;
        float lo = band.x, hi = band.y;
        // Mirrors the band within the thickness and keeps lo below hi, so the quad's corner order
        // stays valid: with T = 18 a band of 0 to 10 becomes 8 to 18.
        if (c.flip)
        {
            lo = c.T - band.y;
            hi = c.T - band.x;
        }
        const int g = t + 1;
        const Vector2& pt = c.at(t);
        const Vector2& pg = c.at(g);
        const Vector2 L = c.normalAt(t).leaving;
        const Vector2 A = c.normalAt(g).arriving;
        bool mirrored[4];
        const Vector2 bo0 = trimmedOffset(pt, firstOffset, 0, trim, c.p, mirrored[0]);
        const Vector2 to0 = trimmedOffset(pt, secondOffset, 1, trim, c.p, mirrored[1]);
        const Vector2 to1 = trimmedOffset(pg, secondOffset, 1, trim, c.p, mirrored[2]);
        const Vector2 bo1 = trimmedOffset(pg, firstOffset, 0, trim, c.p, mirrored[3]);
        Vector3 pos[4] = {Vector3(pt.x + bo0.x, lo, pt.y + bo0.y), Vector3(pt.x + to0.x, hi, pt.y + to0.y),
                          Vector3(pg.x + to1.x, hi, pg.y + to1.y), Vector3(pg.x + bo1.x, lo, pg.y + bo1.y)};
        // Only the positions are transformed. The texture points below come from the untransformed
        // outline, so the transform does not shift the texture along the edge.
        if (outline.isTransformUsed())
            for (Vector3& v : pos)
                v = outline.getTransform() * v;
        Vector2 tex[4];
        // Unfolding lays the edge flat beside the outline by moving the texture point along the
        // normal by the height: at (100, 0) with normal (0, -1), heights 0 and 18 give (100, 0)
        // and (100, -18). Otherwise both heights take the same point, apart from mirrored corners,
        // and the texture stays constant over the thickness.
        if (unfold)
        {
            tex[0] = pt + L * lo;
            tex[1] = pt + L * hi;
            tex[2] = pg + A * hi;
            tex[3] = pg + A * lo;
        }
        else
        {
            tex[0] = mirrored[0] ? pt + bo0 * 2.0f : pt;
            tex[1] = mirrored[1] ? pt + to0 * 2.0f : pt;
            tex[2] = mirrored[2] ? pg + to1 * 2.0f : pg;
            tex[3] = mirrored[3] ? pg + bo1 * 2.0f : pg;
        }
        const int base = out.vertexCount();
        // The start takes the normal leaving its point and the end the one arriving at its point,
        // so two segments that meet at a corner can be shaded differently there.
        const Vector3 nL(L.x, 0.0f, L.y), nA(A.x, 0.0f, A.y);
        out.addVertex(pos[0], nL, mapping.mapPoint(tex[0]));
        out.addVertex(pos[1], nL, mapping.mapPoint(tex[1]));
        out.addVertex(pos[2], nA, mapping.mapPoint(tex[2]));
        out.addVertex(pos[3], nA, mapping.mapPoint(tex[3]));
        out.addQuad(base);
    }
}

// Rebuilds the edge's face contour from its visible segments: each run of visible segments is one
// closed piece in face coordinates (distance from the edge start, height).
void buildFacePieces(const EdgeContext& c, const ShapePoint& cp, CombinedContour& face)
{
    face.getPieces().clear();
    std::vector<Vector2> points;
    const Vector2& start = c.at(cp.firstIndex);
    // Runs one step past the last segment so that the branch closing a piece also closes a run
    // that reaches the end of the edge. The test for the end comes first, so no band is asked for
    // that extra step.
    for (int t = cp.firstIndex; t <= cp.endIndex; ++t)
    {
        Vector2 band;
        const bool empty = t == cp.endIndex || BoardEdgeMesh::getFaceBand(cp, t, c.T, band);
        if (empty)
        {
            if (!points.empty())
            {
                CachedContour piece;
                piece.getPoints() = points;
                piece.getNormals().assign(points.size(), NormalPair());
                piece.removeDuplicatePoints();
                piece.makeCounterClockwise(false);
                piece.computeSharpNormals();
                piece.setHeightRange(Vector2(0.0f, c.T));
                // The points were filled in by hand and count as current; only the triangles are
                // still to be computed.
                piece.setPointsDirty(false);
                piece.setTrianglesDirty(true);
                face.getPieces().push_back(piece);
            }
            points.clear();
            continue;
        }
        // This is the straight distance from the edge's first point, which matches the length
        // along the edge only where the edge is straight. Edges with flag bit 1 set do not come
        // here; build gives them to writeStrip.
        const float d0 = c.at(t).distance(start);
        const float d1 = c.at(t + 1).distance(start);
        const auto h = std::ptrdiff_t(points.size() / 2);
        // Inserting in the middle keeps the list one closed loop: the lower side runs forward in
        // the first half, the upper side back in the second. Bands of 0 to 18 over distances 0 to
        // 10 and 10 to 20 give (0,0) (10,0) (10,0) (20,0) (20,18) (10,18) (10,18) (0,18); the
        // doubled points are removed when the piece is closed.
        points.insert(points.begin() + h,
                      {Vector2(d0, band.x), Vector2(d1, band.x), Vector2(d1, band.y), Vector2(d0, band.y)});
    }
}

// Works in face coordinates (distance along the edge, height, depth into the board): it rebuilds
// the face, joins crossing holes, triangulates, and then places the face, the hole floors and the
// walls in the board. The caller owns the merged holes, which stay alive until the whole sub-mesh
// is written.
void writeHoledFace(const EdgeContext& c, ShapePoint& cp, EdgeProfile& edge, const TextureSettings& mapping,
                    bool unfold, std::vector<std::unique_ptr<MergedHole>>& merged, BoardMeshData& out,
                    Ogre::AxisAlignedBox& box)
{
    CombinedContour& face = edge.getFaceContour();
    buildFacePieces(c, cp, face);
    std::vector<Hole*> holes;
    for (const auto& entry : edge.getHoles())
        if (entry.second->isHoleValid())
            holes.push_back(entry.second);
    // Each pair turns up in both orders, and isMerged is asked anew every time so that a hole
    // already joined is passed over. A group that does not accept both holes is dropped at once.
    for (const auto& a : edge.getHoles())
        for (const auto& b : edge.getHoles())
        {
            Hole* ha = a.second;
            Hole* hb = b.second;
            if (ha == hb || ha->getContourType() != ContourClass::NonRoundHole ||
                hb->getContourType() != ContourClass::NonRoundHole || ha->isMerged() || hb->isMerged() ||
                !ha->outlinesCross(*hb))
                continue;
            auto group = std::make_unique<MergedHole>();
            if (group->tryAdd(ha) && group->tryAdd(hb))
                merged.push_back(std::move(group));
        }
    face.setPointsDirty();
    face.setTrianglesDirty();
    // The triangles are computed before the points are copied, so the indices are used with the
    // list as the triangulation left it.
    const std::vector<int> triangles = face.getTriangles(holes);
    const std::vector<Vector2> points = face.getPoints();

    // One normal and one rotation, taken at the edge's first point, serve the whole face, which
    // therefore has to be flat.
    const Vector2 L = c.normalAt(cp.firstIndex).leaving;
    const Ogre::Quaternion Q =
        geometry::rotationFromDirection(geometry::rotateVector2(L, Ogre::Math::HALF_PI));
    const Vector3 O(c.at(cp.firstIndex).x, 0.0f, c.at(cp.firstIndex).y);
    const Vector3 n(L.x, 0.0f, L.y);
    const auto place = [&](float x, float y, float z)
    {
        // With flipped heights the result is mirrored within the thickness: with T = 18 a height
        // of 5 lands at 13. Mirroring also reverses the turn of triangles and the height part of
        // normals, which the code below makes up for.
        Vector3 v = O + Q * Vector3(x, y, z);
        if (c.flip)
            v.y = c.T - v.y;
        return v;
    };
    const auto addTriangles = [&](const std::vector<int>& list, int base)
    {
        // Without the flip the list is written backwards, which reverses each triangle (0, 1, 2
        // becomes 2, 1, 0). Mirrored heights already reverse the turn, so the list is then kept as
        // it is.
        if (c.flip)
            for (int index : list)
                out.indices.push_back(uint32_t(base + index));
        else
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                out.indices.push_back(uint32_t(base + *it));
    };

    int base = out.vertexCount();
    addTriangles(triangles, base);
    for (const Vector2& q : points)
    {
        const Vector3 P = place(q.x, q.y, 0.0f);
        box.merge(P);
        const Vector2 tex = unfold ? Vector2(P.x, P.z) + L * q.y : Vector2(P.x, P.z);
        out.addVertex(P, n, mapping.mapPoint(tex));
    }

    // buildFacePieces gives its new pieces no holes, so the holes found here were put in by the
    // steps above; this loop has to come after the triangulation.
    for (CachedContour& piece : face.getPieces())
        for (Hole* hole : piece.getHoles())
        {
            hole->setTrianglesDirty();
            const std::vector<int> holeTriangles = hole->getTriangles({});
            const std::vector<Vector2> holePoints = static_cast<const Contour&>(*hole).getPoints();
            // The floor lies at the far end of the depth range and looks the same way as the face,
            // so it shares the face's normal and triangle order.
            const float depth = hole->getDepthRange().y;
            base = out.vertexCount();
            addTriangles(holeTriangles, base);
            for (const Vector2& q : holePoints)
            {
                const Vector3 P = place(q.x, q.y, depth);
                box.merge(P);
                out.addVertex(P, n, mapping.mapPoint(Vector2(P.x, P.z) + L * q.y));
            }

            const std::vector<NormalPair>& hn = hole->getNormals();
            const int s = int(holePoints.size());
            for (int m = 0; m < s && m < int(hn.size()); ++m)
            {
                // Starts as the hole's full depth range and is handed to getWallRange, which can
                // also turn the segment down; such a segment gets no wall quad.
                Vector2 span = hole->getDepthRange();
                if (!hole->getWallRange(m, span))
                    continue;
                const int m2 = (m + 1) % s;
                // Negated because a hole's wall is seen from inside the hole.
                Vector3 n0 = -(Q * Vector3(hn[size_t(m)].leaving.x, hn[size_t(m)].leaving.y, 0.0f));
                Vector3 n1 = -(Q * Vector3(hn[size_t(m2)].arriving.x, hn[size_t(m2)].arriving.y, 0.0f));
                if (c.flip)
                {
                    n0.y = -n0.y;
                    n1.y = -n1.y;
                }
                const Vector2& a = holePoints[size_t(m)];
                const Vector2& b = holePoints[size_t(m2)];
                const Vector3 corners[4] = {place(a.x, a.y, span.x), place(a.x, a.y, span.y),
                                            place(b.x, b.y, span.y), place(b.x, b.y, span.x)};
                const float heights[4] = {a.y, a.y, b.y, b.y};
                const int b0 = out.vertexCount();
                for (int k = 0; k < 4; ++k)
                {
                    const Vector3& N = k < 2 ? n0 : n1;
                    const Vector2 tex = Vector2(corners[k].x, corners[k].z) +
                                        geometry::normalised(Vector2(N.x, N.z)) * heights[k];
                    out.addVertex(corners[k], N, mapping.mapPoint(tex));
                }
                // Mirrored corners run round the other way, so the two triangles are written in
                // the opposite turn to keep facing into the hole.
                if (c.flip)
                {
                    out.addTriangle(b0, b0 + 2, b0 + 1);
                    out.addTriangle(b0, b0 + 3, b0 + 2);
                }
                else
                    out.addQuad(b0);
            }

            int wallVertices = 0, wallIndices = 0;
            hole->getWallMeshSize(wallVertices, wallIndices);
            Vector3 origin = O;
            if (c.flip)
            {
                // The sweep is shifted by its origin, not mirrored, so the origin has to make up
                // for the hole's own height. With T = 18 and height 5 it is 8, and 8 + 5 gives the
                // mirrored 13. A non-round hole also takes off its size: one spanning 5 to 9 gets
                // origin 4 and then spans 9 to 13, its mirror image.
                origin.y = c.T - 2.0f * hole->getPosition().z;
                if (auto* nonRound = dynamic_cast<NonRoundHole*>(hole))
                    origin.y -= nonRound->getSize().z;
            }
            Ogre::AxisAlignedBox wallBox;
            out.appendSweep(wallVertices, wallIndices,
                            [&](SweepSegmentRequest& r)
                            {
                                r.mapping = &mapping;
                                r.bounds = &wallBox;
                                r.flipHeights = 1;
                                r.yUp = 0;
                                r.translation = &origin;
                                r.orientation = &Q;
                                return hole->buildWallMesh(r, 0.0f);
                            });
            box.merge(wallBox);
        }
}

// Sweeps the edge's cross-section along its segments, one request each. The edge must have a
// profile. Most of the work is choosing the cut at either end of a segment: mitred against a
// neighbouring profile, square, along the adjoining outline, or joined to the next segment of the
// same sweep.
void writeProfileSweep(const EdgeContext& c, int k, const TextureSettings& mapping, BoardMeshData& out,
                       Ogre::AxisAlignedBox& box)
{
    OuterContour& outline = c.outline;
    EdgeProfile& edge = *outline.getEdge(k);
    const int previousIndex = outline.previousEdgeIndex(k);
    const int nextIndex = outline.nextEdgeIndex(k);
    EdgeProfile& previous = *outline.getEdge(previousIndex);
    EdgeProfile& next = *outline.getEdge(nextIndex);
    const ShapePoint& cp = *outline.getControlPoint(k);
    const ShapePoint& previousCp = *outline.getControlPoint(previousIndex);
    const ShapePoint& nextCp = *outline.getControlPoint(nextIndex);
    const int first = cp.firstIndex, end = cp.endIndex;
    // Both limits count from the edge's first index, the end as well: with first = 10,
    // profileStart = 2 and profileEnd = 7 the sweep covers points 12 to 17.
    const int from = cp.hasProfileStart() ? first + cp.profileStart : first;
    const int to = cp.hasProfileEnd() ? first + cp.profileEnd : end;
    const float width = edge.getCrossSectionWidth(c.T);
    const float depth = edge.getDepth(c.T);
    // The cross-section has to be built before its sizes are asked for.
    edge.buildCrossSection(c.T);
    int ringVertices = 0, ringIndices = 0, points = 0, capIndices = 0;
    edge.getSweepSize(ringVertices, ringIndices, points, capIndices);
    if (to <= from || points == 0)
        return;
    // The sweep writes 16-bit indices from its chunk's start: a long edge is swept in chunks that each
    // stay below 65536 vertices; a chunk's first segment writes its own start ring.
    const int segmentVertices = ringVertices + 2 * points;
    const int segmentIndices = ringIndices + 2 * capIndices;
    // With 200 vertices a segment a chunk holds 327 segments (65400 vertices), so 1000 segments
    // are swept as 327, 327, 327 and 19. The minimum of 1 keeps the loop advancing, and the return
    // above for a cross-section without points keeps the divisor from being 0.
    const int chunk = std::max(1, 65536 / segmentVertices);
    for (int chunkStart = from; chunkStart < to; chunkStart += chunk)
    {
        const int chunkEnd = std::min(to, chunkStart + chunk);
        out.appendSweep(
            segmentVertices * (chunkEnd - chunkStart), segmentIndices * (chunkEnd - chunkStart),
            [&](SweepSegmentRequest& base)
            {
                int segment = 0;
                for (int w = chunkStart; w < chunkEnd; ++w, ++segment)
                {
                    const int C = w + 1;
                    // A fresh copy for every segment, so join flags set for one do not carry over
                    // to the next.
                    SweepSegmentRequest r = base;
                    Vector2 S, F;
                    const Vector2 D = direction(c.at(w), c.at(C));
                    // The edge's own start is tested before the profile's, so where both fall on
                    // the same point the previous edge decides the cut.
                    if (w == first)
                    {
                        S = direction(c.at(w - 1), c.at(w));
                        // Compared modulo N because an edge ending at the outline's close meets
                        // one starting at 0: with N = 40, end 40 and start 0 are the same point.
                        const bool contiguous =
                            ((previousCp.endIndex % c.N) + c.N) % c.N == ((first % c.N) + c.N) % c.N;
                        if (previous.hasProfile() && !edge.stopsShort(false) && !previous.stopsShort(true) &&
                            contiguous)
                        {
                            r.joinStart = !edge.differsFrom(previous);
                            // The mitre runs through the corner and the point where the two
                            // profile widths meet inside. For directions (1, 0) then (0, 1), width
                            // 5 here and 10 before, it is (5, -10) normalised. On a straight run
                            // with equal widths the difference would shrink to nothing, hence the
                            // square cut there.
                            S = agree(S, D, 0.001f) ? quarterTurn(S)
                                                    : geometry::normalised(
                                                          S * width - D * previous.getCrossSectionWidth(c.T));
                        }
                        else if (agree(S, D, 0.1f))
                            S = quarterTurn(S);
                    }
                    else if (w == from)
                    {
                        S = direction(c.at(w - 1), c.at(w));
                        if (depth == 0.0f)
                            S = quarterTurn(S);
                    }
                    else
                    {
                        r.joinStart = 1;
                        r.interiorStart = w == chunkStart ? 0 : 1;
                        // Inside the sweep both sides cut along the outline normals, this one
                        // along the leaving normal and the segment before along the reversed
                        // arriving one, so they meet wherever the two normals agree.
                        S = c.normalAt(w).leaving;
                    }
                    if (w + 1 == end)
                    {
                        F = direction(c.at(C), c.at(nextCp.firstIndex + 1));
                        if (next.hasProfile() && !edge.stopsShort(true) && !next.stopsShort(false))
                        {
                            r.joinEnd = !edge.differsFrom(next);
                            // The counterpart of the start mitre with the roles swapped. For the
                            // same corner, with width 10 here and 5 next, it also gives (5, -10),
                            // so both edges are cut along one line.
                            F = agree(F, D, 0.001f)
                                    ? quarterTurn(F)
                                    : geometry::normalised(D * next.getCrossSectionWidth(c.T) - F * width);
                        }
                        else if (agree(F, D, 0.1f))
                            F = quarterTurn(F);
                    }
                    else if (w + 1 == to)
                    {
                        F = direction(c.at(C), c.at(C + 1));
                        if (depth == 0.0f)
                            F = quarterTurn(F);
                    }
                    else
                    {
                        r.joinEnd = 1;
                        F = -c.normalAt(C).arriving;
                    }
                    Ogre::AxisAlignedBox local;
                    r.mapping = &mapping;
                    r.userData = &segment;
                    r.start = c.at(w);
                    r.end = c.at(C);
                    r.startNormal = c.normalAt(w).leaving;
                    r.endNormal = c.normalAt(C).arriving;
                    r.startCut = S;
                    r.endCut = F;
                    r.bounds = &local;
                    r.flipHeights = c.flip ? 1 : 0;
                    r.yUp = 1;
                    // Only a segment that was built widens the bounds.
                    if (edge.buildSweepSegment(r))
                        box.merge(local);
                }
                return true;
            });
    }
}
} // namespace

// Finds the stretch of height that the openings leave on a segment, and returns true when none is
// left. With thickness 18 an opening from 10 to 18 leaves 0 to 10, and one from 0 to 5 leaves 5 to
// 18. An opening covers its segments from firstIndex up to, but not including, lastIndex.
bool BoardEdgeMesh::getFaceBand(const ShapePoint& point, int segment, float thickness, Vector2& band)
{
    band = Vector2(0.0f, thickness);
    for (const Opening& o : point.openings)
    {
        if (segment < o.firstIndex || segment >= o.lastIndex)
            continue;
        const float low = o.heightRange.x, high = o.heightRange.y;
        // An opening with material both above and below does not shorten the band.
        if (low > 0.0f && high < thickness)
            continue;
        if (low <= 0.0f && high >= thickness)
            band = Vector2::ZERO;
        else if (low > 0.0f)
            band.y = low;
        else
            band.x = high;
    }
    // Openings that lie wholly outside the thickness would push a limit beyond it; clamping leaves
    // the band whole in that case.
    band.x = std::max(band.x, 0.0f);
    band.y = std::min(band.y, thickness);
    return Ogre::Math::RealEqual(band.x - band.y, 0.0f, geometry::LengthTolerance);
}

// Also sorts the point's openings by their first index, and build calls it for that effect alone,
// ignoring the count. getFaceBand goes through the openings in list order, so the sort comes
// before the strip or face is written.
int BoardEdgeMesh::countCutSegments(ShapePoint& point, float thickness)
{
    std::stable_sort(point.openings.begin(), point.openings.end(),
                     [](const Opening& a, const Opening& b) { return a.firstIndex < b.firstIndex; });
    int count = 0;
    Vector2 band;
    for (int t = point.firstIndex; t < point.endIndex; ++t)
        if (getFaceBand(point, t, thickness, band))
            ++count;
    return count;
}

// Appends the edges to the pass, one sub-mesh per material, and notes in edgeRanges where each
// edge lies. The ranges are indexed by control point, not by material, and are reset first, so an
// outline with fewer than 3 points or without matching normals leaves empty ranges and adds no
// sub-mesh.
void BoardEdgeMesh::build(OuterContour& outline, const TextureSettings& boardTexture, BoardPassDrawing& pass,
                          bool flipHeights, const Vector2& firstOffset, const Vector2& secondOffset,
                          const TrimSide& trim)
{
    Ogre::AxisAlignedBox& box = pass.box;
    std::vector<EdgeMeshRange>& ranges = pass.edgeRanges;
    const std::vector<Vector2>& p = static_cast<const Contour&>(outline).getPoints();
    const int N = int(p.size());
    const int edgeCount = outline.getControlPointCount();
    ranges.assign(size_t(edgeCount), EdgeMeshRange());
    if (N < 3 || int(outline.getNormals().size()) != N)
        return;
    const EdgeContext c{outline, p, outline.getNormals(), N, outline.getThickness(), flipHeights};
    const uint32_t white = Object::packColour(Ogre::ColourValue::White);

    // Sorted by material name, so equal outlines with equal materials give their sub-meshes in the
    // same order.
    std::map<std::string, std::vector<int>> groups;
    for (int k = 0; k < edgeCount; ++k)
    {
        const TextureSettings& own = outline.getEdge(k)->getTextureMapping();
        groups[own.hasMaterial() ? own.getMaterialName() : boardTexture.getMaterialName()].push_back(k);
    }

    // Outline stretches that belong to no edge.
    std::vector<std::pair<int, int>> unused;
    // With N = 12 and edges over 2 to 5, 5 to 8 and 9 to 11, the stretches are 0 to 2, 8 to 9 and
    // 11 to 12.
    for (int k = 0; k < edgeCount; ++k)
    {
        const ShapePoint& cp = *outline.getControlPoint(k);
        if (k == 0 && cp.firstIndex > 0)
            unused.emplace_back(0, cp.firstIndex);
        if (k == edgeCount - 1)
        {
            if (cp.endIndex < N)
                unused.emplace_back(cp.endIndex, N);
        }
        else if (cp.endIndex < outline.getControlPoint(k + 1)->firstIndex)
            unused.emplace_back(cp.endIndex, outline.getControlPoint(k + 1)->firstIndex);
    }
    if (!unused.empty())
    {
        BoardMeshData data;
        data.white = white;
        const float T = c.T;
        // These quads span the full thickness with the unfolded texture. No edge range covers
        // them, so they cannot be traced back to an edge.
        for (const auto& stretch : unused)
            for (int o = stretch.first; o < stretch.second; ++o)
            {
                const int g = o + 1;
                const Vector2 L = c.normalAt(o).leaving, A = c.normalAt(g).arriving;
                const int base = data.vertexCount();
                data.addVertex(Vector3(c.at(o).x, 0, c.at(o).y), Vector3(L.x, 0, L.y),
                               boardTexture.mapPoint(c.at(o)));
                data.addVertex(Vector3(c.at(o).x, T, c.at(o).y), Vector3(L.x, 0, L.y),
                               boardTexture.mapPoint(c.at(o) + L * T));
                data.addVertex(Vector3(c.at(g).x, T, c.at(g).y), Vector3(A.x, 0, A.y),
                               boardTexture.mapPoint(c.at(g) + A * T));
                data.addVertex(Vector3(c.at(g).x, 0, c.at(g).y), Vector3(A.x, 0, A.y),
                               boardTexture.mapPoint(c.at(g)));
                data.addQuad(base);
            }
        pass.add("UnusedEdges", boardTexture.getMaterialName(), std::move(data));
    }

    int ordinal = 0;
    for (const auto& group : groups)
    {
        BoardMeshData data;
        data.white = white;
        std::vector<std::unique_ptr<MergedHole>> merged;
        // The index the sub-mesh will have once it is added below, so nothing else may be added to
        // the pass in between.
        const auto subMesh = int16_t(pass.subMeshes.size());
        for (int k : group.second)
        {
            ShapePoint& cp = *outline.getControlPoint(k);
            EdgeProfile& edge = *outline.getEdge(k);
            EdgeMeshRange& range = ranges[size_t(k)];
            range.subMesh = subMesh;
            range.indexStart = data.indexCount();
            range.vertexStart = data.vertexCount();
            const TextureSettings& mapping =
                edge.getTextureMapping().hasMaterial() ? edge.getTextureMapping() : boardTexture;
            bool unfold = false;
            if (!cp.hasFlagBit1())
            {
                const Vector2 n = geometry::normalised(c.normalAt(cp.firstIndex).leaving);
                const float r = mapping.getRotation().valueRadians();
                // Unfolds where the edge's normal is within about 3 degrees of the texture's
                // rotated first axis, either way round. With rotation 0 a normal of (1, 0) gives 0
                // and unfolds, while (0, 1) gives 1 and does not.
                unfold = std::fabs(n.dotProduct(Vector2(-std::sin(r), std::cos(r)))) < 0.05f;
            }
            countCutSegments(cp, c.T);
            // With profiles suppressed an edge that has holes is drawn as a plain strip too, and
            // its sweep is left out below.
            if (edge.getHoleCount() == 0 || cp.hasFlagBit1() || outline.isProfilesSuppressed())
                writeStrip(c, cp, mapping, unfold, firstOffset, secondOffset, trim, data);
            else
                writeHoledFace(c, cp, edge, mapping, unfold, merged, data, box);
            if (!outline.isProfilesSuppressed() && edge.hasProfile())
                writeProfileSweep(c, k, mapping, data, box);
            // Taken as differences after the sweep, so the range covers the strip or face, the
            // holes and the profile of the edge together.
            range.indexCount = data.indexCount() - range.indexStart;
            range.vertexCount = data.vertexCount() - range.vertexStart;
        }
        if (data.vertexCount() > 0 && data.indexCount() > 0)
            pass.add("Edge" + std::to_string(ordinal), group.first, std::move(data));
        // Counts groups that added nothing as well, so the number in a name follows the material's
        // place in the sorted order, not the sub-mesh index.
        ++ordinal;
    }
}
