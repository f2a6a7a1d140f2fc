// The outline of a hole in a board face or edge: a contour in the XZ plane with a depth along Y,
// per-side wall flags, and the profiled wall mesh and collision body built from it.
#include "Hole.h"

#include "EdgeProfile.h"
#include "GeometryHelpers.h"
#include "MergedHole.h"
#include "MeshShape.h"

namespace
{
// Turns a hole's outline into profiled walls and a closed collision body, and keeps the hole's
// link to a merged hole in order. Side i runs from point i to point i + 1 and has flag i: 0 is a
// full wall, 2 a partial one, other values none, and an empty list means full walls all round.
// Normals must be computed before walls are swept, and counting and sweeping walk the sides alike
// so that buffer sizes match.
int nextHoleId = 0;
}

Hole::Hole() : m_id(++nextHoleId) {}

// The merged hole pointer stays null because that group lists the original's address, not the
// copy's.
Hole::Hole(const Hole& other)
    : Contour(other), m_id(other.m_id), m_valid(other.m_valid), m_offset(other.m_offset),
      m_wallRanges(other.m_wallRanges)
{
}

Hole::~Hole()
{
    // The group keeps plain pointers, so a hole has to leave the list before it dies.
    if (m_mergedHole)
        m_mergedHole->removeMember(this);
}

void Hole::setOffset(const Ogre::Vector2& offset)
{
    m_offset = offset;
    m_pointsDirty = true;
}

bool Hole::getWallRange(int segment, Ogre::Vector2& range)
{
    // Set before the flags are checked, so the caller gets the full depth even with a false
    // result. A side with flag 2 but no stored range keeps it too.
    range = getDepthRange();
    if (m_segmentFlags.empty())
        return true;
    if (segment < 0 || segment >= int(m_segmentFlags.size()))
        return false;
    const int flag = m_segmentFlags[size_t(segment)];
    if (flag == 2)
    {
        const auto it = m_wallRanges.find(segment);
        if (it != m_wallRanges.end())
            range = it->second;
    }
    return flag == 0 || flag == 2;
}

int Hole::countWallSegments() const
{
    if (m_segmentFlags.empty())
        return int(m_points.size());
    int count = 0;
    for (int flag : m_segmentFlags)
    {
        if (flag == 0 || flag == 2)
            ++count;
    }
    return count;
}

MeshShape* Hole::buildCollisionShape(bool surfaceForm)
{
    update();
    const std::vector<int> triangles = getTriangles({});
    const int n = int(m_points.size());
    const int t = int(triangles.size());
    if (t == 0 || n == 0)
        return nullptr;
    const Ogre::Vector2 range = getDepthRange();
    // The first n vertices lie at range.x, the next n at range.y. A rectangle with two cap
    // triangles gives 8 vertices and 6 * 4 + 2 * 6 = 36 indices.
    auto* vertices = new Ogre::Vector3[size_t(2 * n)];
    for (int i = 0; i < n; ++i)
    {
        const Ogre::Vector2& p = m_points[size_t(i)];
        vertices[i] = surfaceForm ? Ogre::Vector3(p.x, range.x, p.y) : Ogre::Vector3(p.x, p.y, range.x);
        vertices[n + i] = surfaceForm ? Ogre::Vector3(p.x, range.y, p.y) : Ogre::Vector3(p.x, p.y, range.y);
    }
    const int indexCount = 6 * n + 2 * t;
    auto* indices = new int[size_t(indexCount)];
    int k = 0;
    for (int index : triangles)
        indices[k++] = index;
    // Read backwards, so the second cap winds opposite to the first.
    for (int j = t - 1; j >= 0; --j)
        indices[k++] = triangles[size_t(j)] + n;
    for (int i = 0; i < n; ++i)
    {
        const int i1 = (i + 1) % n;
        indices[k++] = i;
        indices[k++] = i1;
        indices[k++] = i + n;
        indices[k++] = i1;
        indices[k++] = i + n;
        indices[k++] = i1 + n;
    }
    // The shape takes over both arrays and frees them with delete[].
    return new MeshShape(vertices, 2 * n, indices, indexCount);
}

void Hole::computeOutlineNormals()
{
    const size_t n = m_points.size();
    m_normals.assign(n, NormalPair());
    for (size_t i = 0; i < n; ++i)
    {
        // A corner keeps one normal for each adjoining side. From (0,0) to (1,0) on a
        // counter-clockwise outline, perp(-1,0) gives (0,-1), which points outward.
        m_normals[i].leaving = geometry::normalised(geometry::perp(m_points[i] - m_points[(i + 1) % n]));
        m_normals[i].arriving = geometry::normalised(geometry::perp(m_points[(i + n - 1) % n] - m_points[i]));
    }
}

bool Hole::isSideSwept(int segment) const
{
    if (m_segmentFlags.empty())
        return true;
    const int n = int(m_segmentFlags.size());
    // The double modulo wraps negative numbers as well: with 4 sides, -1 becomes 3 and 4 becomes
    // 0.
    return m_segmentFlags[size_t(((segment % n) + n) % n)] == 0;
}

void Hole::countWalls(const EdgeProfile& profile, bool interiorJoins, int& vertices, int& indices) const
{
    vertices = 0;
    indices = 0;
    int ringVertices, ringIndices, points, capIndices;
    profile.getSweepSize(ringVertices, ringIndices, points, capIndices);
    if (points == 0)
        return;
    const int n = int(m_points.size());
    for (int i = n; i >= 1; --i)
    {
        if (!isSideSwept(i - 1))
            continue;
        const bool joinStart = isSideSwept(i);
        const bool joinEnd = isSideSwept(i - 2);
        // An interior start reuses the ring of the side walked before it, so half the vertices
        // suffice. The first side walked (i = n) has none to reuse: four swept sides need one full
        // ring and three halves.
        const bool interior = interiorJoins && joinStart && i % n != 0;
        vertices += interior ? ringVertices / 2 : ringVertices;
        indices += ringIndices;
        if (!joinStart)
        {
            vertices += points;
            indices += capIndices;
        }
        if (!joinEnd)
        {
            vertices += points;
            indices += capIndices;
        }
    }
}

bool Hole::sweepWalls(EdgeProfile& profile, const SweepSegmentRequest& buffers, bool interiorJoins)
{
    const int n = int(m_points.size());
    // Each point needs its normal pair, so computeOutlineNormals has to run after any change in
    // the number of points.
    if (n < 3 || int(m_normals.size()) != n)
        return false;
    const auto point = [&](int i) { return m_points[size_t(((i % n) + n) % n)]; };
    const auto pair = [&](int i) { return m_normals[size_t(((i % n) + n) % n)]; };
    bool ok = true;
    // Step i sweeps side i - 1 from point i back to point i - 1. Side i, the following one, was
    // visited just before.
    for (int i = n; i >= 1; --i)
    {
        if (!isSideSwept(i - 1))
            continue;
        const bool following = isSideSwept(i);
        const bool preceding = isSideSwept(i - 2);
        const Ogre::Vector2 w = geometry::normalised(point(i - 1) - point(i));
        const Ogre::Vector2 u = geometry::normalised(point(i) - point(i + 1));
        const Ogre::Vector2 t = geometry::normalised(point(i - 2) - point(i - 1));
        SweepSegmentRequest request = buffers;
        Ogre::AxisAlignedBox segmentBox;
        request.bounds = &segmentBox;
        request.start = point(i);
        request.end = point(i - 1);
        // Negated outward normals face into the opening.
        request.startNormal = -pair(i).arriving;
        request.endNormal = -pair(i - 1).leaving;
        // The mitre at a shared corner: at (1,0) of the unit square u = (0,-1) and w = (-1,0), so
        // the cut runs along (-1,1) into the opening. Without a swept neighbour the cut follows
        // the neighbouring side's line.
        request.startCut = -(following ? geometry::normalised(u - w) : u);
        request.endCut = -(preceding ? geometry::normalised(w - t) : t);
        request.joinStart = following;
        request.joinEnd = preceding;
        request.interiorStart = interiorJoins && following && i % n != 0;
        // A failed side adds nothing to the bounds and makes the result false, but the remaining
        // sides are still swept.
        if (profile.buildSweepSegment(request))
        {
            if (buffers.bounds)
                buffers.bounds->merge(segmentBox);
        }
        else
            ok = false;
    }
    return ok;
}
