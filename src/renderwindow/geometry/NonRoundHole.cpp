// A rectangular pocket or slot, with a profile round its rim and one along a single side.
#include "NonRoundHole.h"

#include <algorithm>

// Turns an axis-aligned rectangle and two edge profiles into a hole outline and the walls swept
// along it. The setters that change shape store their values and mark the points dirty; update
// then rebuilds the outline, and the box, size and mesh methods call it themselves. The outline is
// grown by the width of profile 0, so a new depth or rim profile also changes its extent. The
// outline lies in x and z while y carries the depth, which is why the y of the 2D offset is
// subtracted from z.
NonRoundHole::NonRoundHole(NonRoundHoleKind kind, const Ogre::Vector3& position, const Ogre::Vector3& size)
    : NonRoundHole(kind, edgedirection::OnSurface, position, size)
{
}

NonRoundHole::NonRoundHole(NonRoundHoleKind kind, HoleQuadrant quadrant, const Ogre::Vector3& position,
                           const Ogre::Vector3& size)
    : m_position(position), m_size(size), m_kind(kind), m_quadrant(quadrant)
{
    m_pointsDirty = true;
}

// Measures profile 0 over the hole's depth; without a profile the outline stays at the nominal
// rectangle.
float NonRoundHole::rimWidth()
{
    return m_profiles[0].hasProfile() ? m_profiles[0].getCrossSectionWidth(m_size.y) : 0.0f;
}

void NonRoundHole::update()
{
    if (!m_pointsDirty)
        return;
    // The rim widens the rectangle on all four sides, then the offset shifts it. With position.x
    // 100, size.x 50, e 5 and offset.x 10, x runs from 85 to 145.
    const float e = rimWidth();
    const Ogre::Vector2& offset = getOffset();
    const float x0 = m_position.x - e - offset.x;
    const float x1 = m_position.x + m_size.x + e - offset.x;
    const float z0 = m_position.z - e - offset.y;
    const float z1 = m_position.z + m_size.z + e - offset.y;
    m_points = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
    // Normals, segment flags and wall ranges refer to the old points, so they are emptied before
    // the new outline is oriented and its normals computed.
    m_normals.clear();
    m_segmentFlags.clear();
    getWallRanges().clear();
    makeCounterClockwise(true);
    computeOutlineNormals();
    m_pointsDirty = false;
    // Triangles are built from the points, so a new outline makes them stale too.
    m_trianglesDirty = true;
}

void NonRoundHole::getBoundingBox(Ogre::AxisAlignedBox& box)
{
    update();
    const float e = rimWidth();
    const Ogre::Vector3 v =
        m_kind == NonRoundHoleKind::Plain ? Ogre::Vector3(0.0f, 0.0f, e) : Ogre::Vector3(e, 0.0f, 0.0f);
    // The offset acts in the plane of the outline, so y, the start of the depth, is left out of
    // it.
    const Ogre::Vector3 p = m_position - Ogre::Vector3(getOffset().x, 0.0f, getOffset().y);
    box.setExtents(p - v, p + m_size + v);
}

Ogre::Vector2 NonRoundHole::getDepthRange()
{
    return Ogre::Vector2(m_position.y, m_position.y + m_size.y);
}

void NonRoundHole::setPosition(const Ogre::Vector3& position)
{
    m_position = position;
    m_pointsDirty = true;
}

void NonRoundHole::setSize(const Ogre::Vector3& size)
{
    m_size = size;
    m_pointsDirty = true;
    // The profiles' cross-sections depend on the depth and the side length.
    for (EdgeProfile& profile : m_profiles)
    {
        const float R[3] = {profile.getR(0), profile.getR(1), profile.getR(2)};
        const float V[3] = {profile.getV(0), profile.getV(1), profile.getV(2)};
        const float A[2] = {profile.getA(0), profile.getA(1)};
        profile.setParameters(R, 3, V, 3, A, 2, profile.isMirroredHorizontally(),
                              profile.isMirroredVertically());
    }
}

void NonRoundHole::setKind(NonRoundHoleKind kind)
{
    m_kind = kind;
    m_pointsDirty = true;
}

// An index other than 1 addresses profile 0. R, V and A are read after the record has been
// replaced, so they must not point into that record. Call setProfileMapping afterwards if the
// profile needs a texture.
void NonRoundHole::setEdgeProfile(int index, ProfileType type, const float* R, int countR, const float* V,
                                  int countV, const float* A, int countA, bool mirrorHorizontal,
                                  bool mirrorVertical)
{
    EdgeProfile& profile = getProfile(index);
    profile = EdgeProfile();
    profile.setProfileType(type);
    profile.setParameters(R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
    m_pointsDirty = true;
}

void NonRoundHole::setProfileMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                                     const Ogre::Vector2& offset)
{
    for (EdgeProfile& profile : m_profiles)
        profile.setTextureMapping(materialName, scale, rotation, offset);
}

void NonRoundHole::getWallMeshSize(int& vertices, int& indices)
{
    vertices = 0;
    indices = 0;
    update();
    if (m_profiles[0].hasProfile())
    {
        // The rim's cross-section spans the depth and has to be built before countWalls can count
        // with it.
        m_profiles[0].buildCrossSection(m_size.y);
        countWalls(m_profiles[0], false, vertices, indices);
    }
    EdgeProfile& side = m_profiles[1];
    if (side.hasProfile())
    {
        // The side profile is swept with its cross-section at a right angle; buildWallMesh sets
        // the same tilt, so the counts and the mesh agree.
        if (side.getTilt() != Ogre::Math::HALF_PI)
            side.setTilt(Ogre::Math::HALF_PI);
        side.buildCrossSection(m_kind == NonRoundHoleKind::Plain ? m_size.z : m_size.x);
        int ringVertices, ringIndices, points, capIndices;
        side.getSweepSize(ringVertices, ringIndices, points, capIndices);
        if (points > 0)
        {
            // The side strip is open at both ends, so two caps are added to the ring, each with
            // its own copy of the section points. With 40 ring vertices and 10 points that makes
            // 60 vertices.
            vertices += ringVertices + 2 * points;
            indices += ringIndices + 2 * capIndices;
        }
    }
}

// Sweeps profile 0 round the outline and profile 1 along one side. A failure in the first does not
// stop the second, but the result is then false. It is also false when neither profile is set.
bool NonRoundHole::buildWallMesh(const SweepSegmentRequest& buffers, float thickness)
{
    if (!m_profiles[0].hasProfile() && !m_profiles[1].hasProfile())
        return false;
    update();
    bool ok = true;
    const float depth = m_size.y;
    if (m_profiles[0].hasProfile())
    {
        m_profiles[0].buildCrossSection(depth);
        float shift = m_position.y;
        // Flipping measures heights from the other face of the board. With thickness 18,
        // position.y 2 and depth 5 the shift is 11 with yUp and 16 without.
        if (buffers.flipHeights)
            shift = buffers.yUp ? thickness - m_position.y - depth : thickness - m_position.y;
        m_profiles[0].setVerticalShift(shift);
        ok = sweepWalls(m_profiles[0], buffers, false) && ok;
    }
    EdgeProfile& side = m_profiles[1];
    if (side.hasProfile())
    {
        if (side.getTilt() != Ogre::Math::HALF_PI)
            side.setTilt(Ogre::Math::HALF_PI);
        // The cross-section spans the extent at right angles to the swept side. A Plain hole of
        // 100 in x and 20 in z gets a sweep 100 long with a section over 20.
        const float length = m_kind == NonRoundHoleKind::Plain ? m_size.z : m_size.x;
        const float width = side.getCrossSectionWidth(length);
        float shift = m_position.y;
        if (buffers.flipHeights)
            shift = buffers.yUp ? thickness - m_position.y - width : thickness - m_position.y + depth - width;
        side.setVerticalShift(shift);
        // These corners carry the offset but not the rim width, so the side profile follows the
        // nominal rectangle rather than the widened outline.
        const float x0 = m_position.x - getOffset().x;
        const float x1 = x0 + m_size.x;
        const float z0 = m_position.z - getOffset().y;
        const float z1 = z0 + m_size.z;
        // A copy of the request is changed because the caller's is const. Its bounds point at a
        // local box, which is merged into the caller's box only if the segment was built.
        SweepSegmentRequest request = buffers;
        Ogre::AxisAlignedBox segmentBox;
        request.bounds = &segmentBox;
        const Ogre::Vector2 axis =
            m_kind == NonRoundHoleKind::Plain ? Ogre::Vector2::UNIT_Y : Ogre::Vector2::UNIT_X;
        request.start = m_kind == NonRoundHoleKind::Plain ? Ogre::Vector2(x1, z0) : Ogre::Vector2(x0, z0);
        request.end = m_kind == NonRoundHoleKind::Plain ? Ogre::Vector2(x0, z0) : Ogre::Vector2(x0, z1);
        request.startNormal = axis;
        request.endNormal = axis;
        request.startCut = axis;
        request.endCut = -axis;
        request.joinStart = request.joinEnd = request.interiorStart = 0;
        if (side.buildSweepSegment(request))
        {
            if (buffers.bounds)
                buffers.bounds->merge(segmentBox);
        }
        else
            ok = false;
    }
    return ok;
}

// Works on the points as they stand and does not call update itself. Squares covering x 0 to 10
// and 10 to 20 with the same z range share two corners and pass; squares touching at one corner
// share one point and fail, and identical squares share four and fail.
bool NonRoundHole::abutsAlong(NonRoundHole& other)
{
    if (!isValid() || !other.isValid())
        return false;
    std::vector<Ogre::Vector2> shared;
    const auto collect = [&shared](const std::vector<Ogre::Vector2>& points, const Contour& against)
    {
        for (const Ogre::Vector2& p : points)
        {
            const int where = against.pointInPolygon(p);
            // Positive means strictly inside, which rules out abutting at once; zero means on the
            // outline.
            if (where > 0)
                return false;
            // A corner common to both rectangles turns up in both passes. The lookup keeps it from
            // being counted twice, so a fully shared side gives 2 and not 4.
            if (where == 0 && std::find(shared.begin(), shared.end(), p) == shared.end())
                shared.push_back(p);
        }
        return true;
    };
    if (!collect(m_points, other) || !collect(static_cast<const Contour&>(other).getPoints(), *this))
        return false;
    return shared.size() == 2;
}
