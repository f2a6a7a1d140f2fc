// A drilled hole: a circle sampled within the tessellation tolerance, optionally with a rim profile.
#include "RoundHole.h"

#include "GeometrySettings.h"

#include <cmath>

// Keeps a drilled hole as a polygon in plan that is cut lazily: the geometry setters only mark the
// points dirty, and update() cuts them again when they are dirty or the tessellation tolerance has
// changed. The rim profile's width at the current depth widens the circle, so depth and profile
// changes invalidate the points too. Walls are swept round this outline only when a profile is
// active.
RoundHole::RoundHole(const Ogre::Vector3& position, float diameter, float depth)
    : m_position(position), m_diameter(diameter), m_depth(depth)
{
    m_pointsDirty = true;
}

int RoundHole::circlePointCount(float diameter, float tolerance)
{
    const double r = diameter / 2.0;
    const double a = std::acos(1.0 - tolerance / r);
    const double n = std::floor(2.0 * M_PI / (2.0 * a));
    // Catches the cases where int(n) would be undefined: a zero tolerance gives infinity, a zero
    // diameter NaN. For diameter 10 and tolerance 0.1, acos(0.98) is about 0.2003 and n is 15.
    if (!std::isfinite(n) || n < 3.0)
        return 3;
    return int(n);
}

float RoundHole::profileWidth()
{
    return m_profile.hasProfile() ? m_profile.getCrossSectionWidth(m_depth) : 0.0f;
}

void RoundHole::update()
{
    // Points cut at another tolerance (display meshes against exact outlines) are cut again.
    const float tolerance = GeometrySettings::getTessellationTolerance();
    if (!m_pointsDirty && tolerance == m_pointsTolerance)
        return;
    m_pointsDirty = false;
    m_pointsTolerance = tolerance;
    m_points.clear();
    m_normals.clear();
    m_segmentFlags.clear();
    const int n = circlePointCount(m_diameter, tolerance);
    const double step = 2.0 * M_PI / n;
    const float radius = m_diameter / 2.0f + profileWidth();
    // Plan coordinates are x and z, so the offset's y is taken from the position's z; height stays
    // out of the outline.
    const Ogre::Vector2 centre(m_position.x - getOffset().x, m_position.z - getOffset().y);
    for (int k = 0; k < n; ++k)
    {
        const double theta = k * step;
        // Drops points within 0.001 radians of the full turn, which would nearly repeat the first
        // one; this only matters above roughly 6283 points.
        if (theta >= 2.0 * M_PI - 0.001)
            break;
        const Ogre::Vector2 direction(float(std::cos(theta)), float(std::sin(theta)));
        m_points.push_back(centre + direction * radius);
        m_normals.emplace_back(direction, direction);
    }
    m_trianglesDirty = true;
}

void RoundHole::getBoundingBox(Ogre::AxisAlignedBox& box)
{
    update();
    // Uses the true radius, not the cut points, so the box does not shrink with a coarse
    // tolerance.
    const float radius = m_diameter / 2.0f + profileWidth();
    const Ogre::Vector3 p = m_position - Ogre::Vector3(getOffset().x, 0.0f, getOffset().y);
    box.setExtents(p - Ogre::Vector3(radius, 0.0f, radius), p + Ogre::Vector3(radius, m_depth, radius));
}

Ogre::Vector2 RoundHole::getDepthRange()
{
    return Ogre::Vector2(m_position.y, m_position.y + m_depth);
}

void RoundHole::setPosition(const Ogre::Vector3& position)
{
    m_position = position;
    m_pointsDirty = true;
}

void RoundHole::setDiameter(float diameter)
{
    m_diameter = diameter;
    m_pointsDirty = true;
}

void RoundHole::setDepth(float depth)
{
    m_depth = depth;
    // The profile's width is taken at this depth, so a new depth can change the outline's radius.
    m_pointsDirty = true;
    // The rim profile's cross-section depends on the depth: re-applying the parameters rebuilds it.
    const float R[3] = {m_profile.getR(0), m_profile.getR(1), m_profile.getR(2)};
    const float V[3] = {m_profile.getV(0), m_profile.getV(1), m_profile.getV(2)};
    const float A[2] = {m_profile.getA(0), m_profile.getA(1)};
    m_profile.setParameters(R, 3, V, 3, A, 2, m_profile.isMirroredHorizontally(),
                            m_profile.isMirroredVertically());
}

void RoundHole::setProfile(ProfileType type, const float* R, int countR, const float* V, int countV,
                           const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical)
{
    m_pointsDirty = true;
    m_profile.setProfileType(type);
    m_profile.setParameters(R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
}

void RoundHole::setProfileMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                                  const Ogre::Vector2& offset)
{
    m_profile.setTextureMapping(materialName, scale, rotation, offset);
}

void RoundHole::getWallMeshSize(int& vertices, int& indices)
{
    vertices = 0;
    indices = 0;
    if (!m_profile.hasProfile())
        return;
    update();
    // The same outline and cross-section are prepared here as in buildWallMesh, so the counts
    // describe what it sweeps.
    m_profile.buildCrossSection(m_depth);
    countWalls(m_profile, true, vertices, indices);
}

bool RoundHole::buildWallMesh(const SweepSegmentRequest& buffers, float thickness)
{
    if (!m_profile.hasProfile())
        return false;
    update();
    m_profile.buildCrossSection(m_depth);
    float shift = m_position.y;
    // With thickness 18, position 3 and depth 5, the hole spans 3 to 8, or 10 to 15 once flipped:
    // the shift is 10 with yUp, otherwise 15.
    if (buffers.flipHeights)
        shift = buffers.yUp ? thickness - m_position.y - m_depth : thickness - m_position.y;
    m_profile.setVerticalShift(shift);
    return sweepWalls(m_profile, buffers, true);
}
