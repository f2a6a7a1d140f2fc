// The sweep of an edge profile's cross-section along one outline segment, written straight into
// locked mesh buffers.
#include "EdgeProfile.h"

#include "GeometryHelpers.h"
#include "LengthTolerance.h"

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const uint32_t packedWhite = 0xFFFFFFFFu; // white is all ones in every packed colour format

// Writes one vertex after the axis exchange and the request's transform; merges it into box.
void writeVertex(const SweepSegmentRequest& r, int index, Vector3 position, Vector3 normal,
                 const Vector2& texture, Ogre::AxisAlignedBox& box)
{
    if (!r.yUp)
    {
        // Exchanging the axes comes first, so orientation and translation act on coordinates that
        // are already in the output's axis order.
        std::swap(position.y, position.z);
        std::swap(normal.y, normal.z);
    }
    if (r.orientation)
    {
        // Normals are rotated with the position but get no translation below, because they are
        // directions and moving the mesh must not bend them.
        position = *r.orientation * position;
        normal = *r.orientation * normal;
    }
    if (r.translation)
        position += *r.translation;
    // The box takes the final position, so the bounds are in the same space as the written
    // vertices.
    box.merge(position);
    // Eight floats make one vertex: three of position, three of normal, two of texture. The index
    // counts from the start of the buffer, so vertex 5 begins at float 40.
    float* v = r.vertices + size_t(index) * 8;
    v[0] = position.x;
    v[1] = position.y;
    v[2] = position.z;
    v[3] = normal.x;
    v[4] = normal.y;
    v[5] = normal.z;
    v[6] = texture.x;
    v[7] = texture.y;
}

Vector2 plan(const Vector3& p)
{
    return Vector2(p.x, p.z);
}
} // namespace

// Sizes cover one segment without caps: two rings of 2n vertices and two triangles per profile
// edge. Each cap adds a further points vertices and capIndices indices. Four points give 16
// vertices and 24 indices, and 24 vertices once both caps are added.
void EdgeProfile::getSweepSize(int& vertices, int& indices, int& points, int& capIndices) const
{
    const int n = int(m_points.size());
    vertices = 4 * n;
    indices = 6 * n;
    points = n;
    capIndices = int(m_capTriangles.size());
}

// Computes both rings first, then writes indices, colours and vertices, and advances the caller's
// counters last. A false return therefore leaves buffers and counters as they were. A profile
// without points succeeds and writes nothing, not even the bounds.
bool EdgeProfile::buildSweepSegment(const SweepSegmentRequest& r)
{
    const int n = int(m_points.size());
    if (n == 0)
        return true;
    const int t = int(m_capTriangles.size());
    const int base = *r.vertexCount;
    // A segment of zero length leaves c zero, which makes the line crossings below fail and the
    // call return false.
    const Vector2 c = geometry::normalised(r.end - r.start);
    // Perpendicular to the segment in plan: for c = (1, 0) it is (0, -1), so a profile x of 2 lies
    // at plan y = -2.
    const Vector2 e(c.y, -c.x);

    const bool quarterTurn = Ogre::Math::RealEqual(std::fabs(m_tilt), Ogre::Math::HALF_PI, 0.001f);
    float flipExtent = 0.0f;
    if (r.flipHeights)
    {
        flipExtent = quarterTurn ? widthForType(m_lastHeight) : m_lastHeight;
        mirrorHeights(flipExtent);
    }
    // Hands mirrorHeights the same extent a second time. Every return after this point has to call
    // it first, or the flip would carry over into the next segment.
    const auto restore = [&]()
    {
        if (r.flipHeights)
            mirrorHeights(flipExtent);
    };
    // Two flips cancel: a requested flip on a profile with m_mirrorVertical set counts as none.
    const bool effectiveFlip = (r.flipHeights != 0) != m_mirrorVertical;
    const bool windingA = ((effectiveFlip != m_mirrorHorizontal) && r.yUp);

    // Ring positions: each profile point's line along the segment, cut by the end lines.
    std::vector<Vector3> startRing(static_cast<size_t>(n)), endRing(static_cast<size_t>(n));
    std::vector<Vector2> startPlan(static_cast<size_t>(n)), endPlan(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const Vector2& p = m_points[size_t(i)];
        const Vector2 a1 = r.start + e * p.x;
        Vector2 ms, me;
        // With start (0, 0), end (10, 0) and endCut (1, 1), the point with x = 2 runs along y = -2
        // and ends at (8, -2), a mitre. A cut almost parallel to the segment has no usable
        // crossing.
        if (!geometry::intersectLines(a1, a1 + c, r.start, r.start + r.startCut, ms) ||
            !geometry::intersectLines(a1, a1 + c, r.end, r.end + r.endCut, me))
        {
            restore();
            return false;
        }
        startPlan[size_t(i)] = ms;
        endPlan[size_t(i)] = me;
        startRing[size_t(i)] = Vector3(ms.x, m_verticalShift + p.y, ms.y);
        endRing[size_t(i)] = Vector3(me.x, m_verticalShift + p.y, me.y);
    }

    // Indices.
    uint16_t* out = r.indices + *r.indexCount;
    int written = 0;
    // First vertex of the block being indexed. Indices are written before the vertices exist, so
    // its steps must follow the later vertex order: start cap, start ring, end ring, end cap.
    int l = base;
    // Indices are absolute and stored in 16 bits, so vertex numbers have to stay within 65535.
    const auto emit = [&](int index) { out[written++] = uint16_t(index); };
    // Reading the triangle list backwards reverses each triangle: 0 1 2 becomes 2 1 0. The two
    // caps face opposite ways, so they are called with opposite flags.
    const auto writeCap = [&](bool forward)
    {
        if (forward)
            for (int k = 0; k < t; ++k)
                emit(m_capTriangles[size_t(k)] + l);
        else
            for (int k = t - 1; k >= 0; --k)
                emit(m_capTriangles[size_t(k)] + l);
        l += n;
    };
    if (!r.joinStart)
        writeCap(windingA);
    const int m = 2 * n;
    for (int o = 0; o < n; ++o)
    {
        int a, b, a2, b2;
        // Reuses the previous segment's end ring, the 2n vertices just before l. With n = 4 and l
        // = 16 that is 8 to 15. No cap may lie between, so joinStart must be set here and joinEnd
        // on the previous segment.
        if (r.interiorStart)
        {
            a = l + 2 * o - m;
            b = a + 1;
            a2 = l + 2 * o;
            b2 = a2 + 1;
        }
        else
        {
            a = l + 2 * o;
            b = a + 1;
            a2 = a + m;
            b2 = b + m;
        }
        // Both branches cover the same quad; swapping the last two indices of each triangle turns
        // its face over.
        if (windingA)
        {
            emit(a), emit(a2), emit(b2);
            emit(a), emit(b2), emit(b);
        }
        else
        {
            emit(a), emit(b2), emit(a2);
            emit(a), emit(b), emit(b2);
        }
    }
    l += r.interiorStart ? 2 * n : 4 * n;
    if (!r.joinEnd)
        writeCap(!windingA);
    const int vertexTotal = l - base;

    for (int k = 0; k < vertexTotal; ++k)
        r.colours[size_t(base + k)] = packedWhite;

    // Declared at function level so that the reference below stays valid while the vertices are
    // written.
    const TextureSettings defaultMapping;
    const TextureSettings& mapping = r.mapping ? *r.mapping : defaultMapping;
    Ogre::AxisAlignedBox box;
    int next = base;

    const auto writeCapVertices =
        [&](const std::vector<Vector3>& ring, const std::vector<Vector2>& plans, const Vector2& cut)
    {
        // The cut turned by a quarter gives the cap's horizontal normal. Adding height along it
        // unfolds the upright cap into the texture plane: cut (0, 1), plan (0, -2) and height 3
        // map to (3, -2).
        const Vector2 k = geometry::rotateVector2(cut, -Ogre::Math::HALF_PI);
        for (int i = 0; i < n; ++i)
        {
            const float height = ring[size_t(i)].y;
            writeVertex(r, next++, ring[size_t(i)], Vector3(k.x, 0.0f, k.y),
                        mapping.mapPoint(plans[size_t(i)] + k * height), box);
        }
    };
    // Such an edge has both ends at one plan position, so plan coordinates alone would squeeze its
    // face to no texture width.
    const auto vertical = [](const Vector3& p, const Vector3& q)
    { return geometry::pointsEqual(plan(p), plan(q), geometry::LengthTolerance); };
    // Writes two vertices per profile edge instead of sharing corners, so that neighbouring faces
    // can have their own normals and texture positions. This gives the 2o and 2o + 1 numbering
    // used by the indices.
    const auto writeRing = [&](const std::vector<Vector3>& ring, const Vector2& outlineNormal)
    {
        const Ogre::Quaternion q = geometry::rotationFromDirection(outlineNormal);
        for (int o = 0; o < n; ++o)
        {
            // The profile is a closed loop: with four points, edge 3 runs from point 3 back to
            // point 0.
            const int o1 = (o + 1) % n;
            const int o0 = (o + n - 1) % n;
            const Vector3& p = ring[size_t(o)];
            const Vector3& pNext = ring[size_t(o1)];
            const NormalPair& pair = m_normals[size_t(o)];
            const NormalPair& nextPair = m_normals[size_t(o1)];
            Vector3 leaving = q * Vector3(pair.leaving.x, pair.leaving.y, 0.0f);
            Vector3 arriving = q * Vector3(nextPair.arriving.x, nextPair.arriving.y, 0.0f);
            leaving.normalise();
            arriving.normalise();
            Vector2 texFirst = plan(p), texSecond = plan(pNext);
            if (!profile::isUpsideDown(m_profileType))
            {
                // Shifting by the height difference gives an upright face 3 high a texture width
                // of 3 before mapping.
                if (vertical(p, pNext))
                    texFirst = plan(p) + e * (pNext.y - p.y);
            }
            else
            {
                if (vertical(p, pNext))
                    texSecond = plan(pNext) + e * (pNext.y - p.y);
                const Vector3& pPrev = ring[size_t(o0)];
                if (vertical(pPrev, pNext))
                    texFirst = plan(p) + e * (p.y - pPrev.y);
            }
            writeVertex(r, next++, p, leaving, mapping.mapPoint(texFirst), box);
            writeVertex(r, next++, pNext, arriving, mapping.mapPoint(texSecond), box);
        }
    };

    if (!r.joinStart)
        writeCapVertices(startRing, startPlan, r.startCut);
    if (!r.interiorStart)
        writeRing(startRing, r.startNormal);
    // Written for each segment, since a following one with interiorStart takes its start from
    // here.
    writeRing(endRing, r.endNormal);
    if (!r.joinEnd)
        writeCapVertices(endRing, endPlan, r.endCut);

    restore();
    *r.vertexCount += vertexTotal;
    *r.indexCount += written;
    // Replaces the caller's box rather than growing it, and covers only vertices written by this
    // call, so a reused start ring is not included.
    if (r.bounds)
        *r.bounds = box;
    return true;
}
