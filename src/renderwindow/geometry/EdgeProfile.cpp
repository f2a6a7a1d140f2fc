// What happens along one edge of a board or hole outline: the record, its holes, widths and the
// validation of profile parameters.
#include "EdgeProfile.h"

#include "LengthTolerance.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <algorithm>
#include <cmath>

namespace
{
// Keeps the parameters and holes of one edge and answers questions about them. Setters that affect
// the shape store their values and raise m_dirty; nothing is recomputed until a width or depth is
// asked for. getDepth calls getCrossSectionWidth, which first brings the cross-section up to date
// and then takes the width from the parameters by formula, not from the points. The holes are heap
// objects in a map keyed by id: copying a record clones them, moving hands them over, and the
// record that holds them deletes them.
const float pi = Ogre::Math::PI;
const float halfPi = Ogre::Math::HALF_PI;

float tangent(float a)
{
    return Ogre::Math::Tan(Ogre::Radian(a));
}
} // namespace

EdgeProfile::EdgeProfile() = default;

EdgeProfile::EdgeProfile(const EdgeProfile& other)
{
    copyFrom(other);
}

EdgeProfile& EdgeProfile::operator=(const EdgeProfile& other)
{
    if (this != &other)
    {
        deleteHoles();
        copyFrom(other);
    }
    return *this;
}

// The member defaults give an empty hole map first, so the assignment's deleteHoles has nothing to
// delete.
EdgeProfile::EdgeProfile(EdgeProfile&& other) noexcept
{
    *this = std::move(other);
}

EdgeProfile& EdgeProfile::operator=(EdgeProfile&& other) noexcept
{
    if (this != &other)
    {
        // The old holes must go before the map is overwritten, or their pointers would be lost.
        deleteHoles();
        m_capTriangles = std::move(other.m_capTriangles);
        m_points = std::move(other.m_points);
        m_normals = std::move(other.m_normals);
        m_holes = std::move(other.m_holes);
        // A moved-from map is valid but its contents are unspecified. Clearing it makes sure the
        // source's destructor cannot delete holes that now belong here.
        other.m_holes.clear();
        m_lastHeight = other.m_lastHeight;
        m_faceContour = std::move(other.m_faceContour);
        m_offset = other.m_offset;
        m_length = other.m_length;
        m_depthAllowance = other.m_depthAllowance;
        m_verticalShift = other.m_verticalShift;
        m_tilt = other.m_tilt;
        m_edgeLength = other.m_edgeLength;
        m_textureMapping = other.m_textureMapping;
        m_joineryType = other.m_joineryType;
        m_profileType = other.m_profileType;
        std::copy(other.m_R, other.m_R + 3, m_R);
        std::copy(other.m_V, other.m_V + 3, m_V);
        std::copy(other.m_A, other.m_A + 2, m_A);
        m_mirrorHorizontal = other.m_mirrorHorizontal;
        m_mirrorVertical = other.m_mirrorVertical;
        m_valid = other.m_valid;
        m_dirty = other.m_dirty;
        m_crossSectionTolerance = other.m_crossSectionTolerance;
    }
    return *this;
}

EdgeProfile::~EdgeProfile()
{
    deleteHoles();
}

// Expects that this record owns no holes: the copy constructor starts empty, and the assignment
// calls deleteHoles first.
void EdgeProfile::copyFrom(const EdgeProfile& other)
{
    m_capTriangles = other.m_capTriangles;
    m_points = other.m_points;
    m_normals = other.m_normals;
    // Drops pointers without deleting them, which is why the precondition above matters.
    m_holes.clear();
    // Each clone goes under the source's key, so an id obtained from the source finds the matching
    // but separate hole here.
    for (const auto& entry : other.m_holes)
        m_holes[entry.first] = entry.second->clone();
    m_lastHeight = other.m_lastHeight;
    m_faceContour = other.m_faceContour;
    m_offset = other.m_offset;
    m_length = other.m_length;
    m_depthAllowance = other.m_depthAllowance;
    m_verticalShift = other.m_verticalShift;
    m_tilt = other.m_tilt;
    m_edgeLength = other.m_edgeLength;
    m_textureMapping = other.m_textureMapping;
    m_joineryType = other.m_joineryType;
    m_profileType = other.m_profileType;
    std::copy(other.m_R, other.m_R + 3, m_R);
    std::copy(other.m_V, other.m_V + 3, m_V);
    std::copy(other.m_A, other.m_A + 2, m_A);
    m_mirrorHorizontal = other.m_mirrorHorizontal;
    m_mirrorVertical = other.m_mirrorVertical;
    m_valid = other.m_valid;
    // The dirty flag and tolerance travel with the copied points, so a copy of a built section is
    // not rebuilt needlessly.
    m_dirty = other.m_dirty;
    m_crossSectionTolerance = other.m_crossSectionTolerance;
}

void EdgeProfile::deleteHoles()
{
    for (auto& entry : m_holes)
        delete entry.second;
    m_holes.clear();
}

void EdgeProfile::setProfileType(ProfileType code)
{
    // Setting the same type again keeps a cross-section that is already built.
    if (code == m_profileType)
        return;
    m_profileType = code;
    m_dirty = true;
}

void EdgeProfile::setParameters(const float* R, int countR, const float* V, int countV, const float* A,
                                int countA, bool mirrorHorizontal, bool mirrorVertical)
{
    // The null test comes first, so a null source gives zeros whatever its count. One radius of 5
    // with countR 1 is stored as {5, 0, 0}, and values past the size are ignored.
    const auto fill = [](float* target, int size, const float* source, int count)
    {
        for (int i = 0; i < size; ++i)
            target[i] = (source && i < count) ? source[i] : 0.0f;
    };
    fill(m_R, 3, R, countR);
    fill(m_V, 3, V, countV);
    fill(m_A, 2, A, countA);
    m_mirrorHorizontal = mirrorHorizontal;
    m_mirrorVertical = mirrorVertical;
    // Raised even when the values are unchanged, unlike in setProfileType.
    m_dirty = true;
}

float EdgeProfile::getR(int i) const
{
    return i >= 0 && i < 3 ? m_R[i] : 0.0f;
}
float EdgeProfile::getV(int i) const
{
    return i >= 0 && i < 3 ? m_V[i] : 0.0f;
}
float EdgeProfile::getA(int i) const
{
    return i >= 0 && i < 2 ? m_A[i] : 0.0f;
}

void EdgeProfile::setTilt(float radians)
{
    m_tilt = radians;
    m_dirty = true;
}

// Leaves m_dirty alone, because offset and length play no part in the cross-section.
void EdgeProfile::setStretch(float offset, float length)
{
    m_offset = offset;
    m_length = length;
}

bool EdgeProfile::stopsShort(bool atEnd) const
{
    // A length of 0 or less never counts as stopping short at the end. With an edge length of 100,
    // offset 10 and length 80 end at 90, so the result is true.
    if (atEnd)
        return m_length > 0.0f && m_offset + m_length < m_edgeLength;
    return m_offset > 0.0f;
}

bool EdgeProfile::differsFrom(const EdgeProfile& other) const
{
    if (m_profileType != other.m_profileType)
        return true;
    // Element by element float comparison without tolerance, so the smallest change counts as a
    // difference. Tilt and joinery type are left out too.
    return !std::equal(m_R, m_R + 3, other.m_R) || !std::equal(m_V, m_V + 3, other.m_V) ||
           !std::equal(m_A, m_A + 2, other.m_A);
}

void EdgeProfile::setTextureMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                                    const Ogre::Vector2& offset)
{
    m_textureMapping.setMaterialByName(materialName);
    m_textureMapping.setScale(Ogre::Vector2(scale, scale));
    m_textureMapping.setRotation(rotation);
    m_textureMapping.setOffset(offset);
}

int EdgeProfile::addRoundHole(const Ogre::Vector2& position, const Ogre::Vector2& offset, float diameter,
                              float depth, bool valid)
{
    // The 2D position lies in the edge face: (3, 7) becomes (3, 0, 7).
    auto* hole = new RoundHole(Ogre::Vector3(position.x, 0.0f, position.y), diameter, depth);
    m_holes[hole->getId()] = hole;
    hole->setOffset(offset);
    hole->setValid(valid);
    hole->setDirty();
    // Comes last, so that update works with the offset and validity just set.
    hole->update();
    return hole->getId();
}

void EdgeProfile::updateRoundHole(int id, const Ogre::Vector2& position, const Ogre::Vector2& offset,
                                  float diameter, float depth, bool valid)
{
    // The cast gives null both for an unknown id and for a hole of another class, and the call
    // then changes nothing.
    auto* hole = dynamic_cast<RoundHole*>(findHole(id));
    if (!hole)
        return;
    hole->setDepth(depth);
    hole->setDiameter(diameter);
    hole->setPosition(Ogre::Vector3(position.x, 0.0f, position.y));
    hole->setOffset(offset);
    hole->setValid(valid);
    hole->setDirty();
    hole->update();
}

int EdgeProfile::addNonRoundHole(NonRoundHoleKind kind, EdgeDirection quadrant, const Ogre::Vector2& position,
                                 const Ogre::Vector2& offset, const Ogre::Vector3& size, bool valid)
{
    // Size has y and z exchanged to match the position's axes: (40, 20, 15) is passed as (40, 15,
    // 20).
    auto* hole = new NonRoundHole(kind, Ogre::Vector3(position.x, 0.0f, position.y),
                                  Ogre::Vector3(size.x, size.z, size.y));
    m_holes[hole->getId()] = hole;
    hole->setOffset(offset);
    hole->setQuadrant(quadrant);
    hole->setValid(valid);
    hole->setDirty();
    hole->update();
    return hole->getId();
}

void EdgeProfile::updateNonRoundHole(int id, NonRoundHoleKind kind, EdgeDirection quadrant,
                                     const Ogre::Vector2& position, const Ogre::Vector2& offset,
                                     const Ogre::Vector3& size, bool valid)
{
    auto* hole = dynamic_cast<NonRoundHole*>(findHole(id));
    if (!hole)
        return;
    hole->setPosition(Ogre::Vector3(position.x, 0.0f, position.y));
    hole->setOffset(offset);
    hole->setQuadrant(quadrant);
    hole->setSize(Ogre::Vector3(size.x, size.z, size.y));
    // The kind can change in place, so the hole keeps its id and its object.
    hole->setKind(kind);
    hole->setValid(valid);
    hole->setDirty();
    hole->update();
}

void EdgeProfile::removeHole(int id)
{
    const auto it = m_holes.find(id);
    if (it == m_holes.end())
        return;
    // Pointers to this hole obtained earlier from findHole or getHoles dangle from here on.
    delete it->second;
    m_holes.erase(it);
}

// The record keeps ownership of the returned hole; callers must not delete it.
Hole* EdgeProfile::findHole(int id) const
{
    const auto it = m_holes.find(id);
    return it == m_holes.end() ? nullptr : it->second;
}

float EdgeProfile::getCrossSectionWidth(float height)
{
    // Refreshes points and normals as a side effect. buildCrossSection itself calls this method
    // while mirroring, which is why it clears its dirty state early.
    buildCrossSection(height);
    return widthForType(height);
}

float EdgeProfile::getDepth(float height)
{
    // A block has a width, R[0], but does not cut the board back.
    if (m_profileType == ProfileType::JoineryBlock)
        return 0.0f;
    // Can be negative: a width of 0 with an allowance of 2 gives -2.
    return getCrossSectionWidth(height) - m_depthAllowance;
}

float EdgeProfile::widthForType(float h) const
{
    const float* R = m_R;
    const float* V = m_V;
    const float* A = m_A;
    switch (profile::plainShape(m_profileType))
    {
    case ProfileType::RoundOver:
        // The straight part and the radius must add up to the height. V[0] = 12 and R[0] = 8 give
        // 8 at height 20, but 0 at height 25.
        return (std::fabs(h - (V[0] + R[0])) <= geometry::LengthTolerance && h >= R[0] &&
                R[0] >= geometry::LengthTolerance)
                   ? R[0]
                   : 0.0f;
    case ProfileType::Cove:
        return R[0];
    case ProfileType::Chamfer:
    {
        // Limiting the straight part to the height keeps h - v from going negative. With h = 20,
        // V[0] = 10 and a 45 degree angle the width is 10.
        const float v = h < V[0] ? h : V[0];
        // An angle outside the range, or too near a right angle where the tangent explodes, counts
        // as 0 and so gives width 0.
        const float a = (A[0] >= 0.0f && A[0] < halfPi - 0.001f) ? A[0] : 0.0f;
        return tangent(a) * (h - v);
    }
    case ProfileType::VGroove:
    {
        // Margins taller than the edge raise hh to their sum, which makes the width 0 instead of
        // negative.
        const float hh = h < V[0] + V[1] ? V[0] + V[1] : h;
        const float a = (A[0] >= 0.0f && A[0] < pi - 0.001f) ? A[0] : 0.0f;
        // Avoids dividing by the tangent of 0.
        if (a == 0.0f)
            return 0.0f;
        // Half the opening over the tangent of half the angle. With h = 20, margins of 5 each and
        // a 90 degree groove: 5 / 1 = 5.
        return ((hh - V[0] - V[1]) / 2.0f) / tangent(a / 2.0f);
    }
    case ProfileType::Bead:
        return h > V[0] + V[1] ? R[0] : 0.0f;
    case ProfileType::RomanOgee:
        return h > V[0] + V[1] ? R[0] + R[1] + R[2] : 0.0f;
    case ProfileType::Tongue:
    case ProfileType::Channel:
        // The margins must leave at least the tolerance free between them.
        return (R[0] >= geometry::LengthTolerance && V[0] + V[1] <= h - geometry::LengthTolerance) ? R[0]
                                                                                                   : 0.0f;
    case ProfileType::JoineryBlock:
        return R[0];
    case ProfileType::SlantedWall:
    {
        // Caps the lean at 85.5 degrees, so the width stays below about 12.8 times the height. The
        // sign does not affect the width.
        const float limit = 0.95f * halfPi;
        const float a = std::max(-limit, std::min(limit, A[0]));
        return tangent(std::fabs(a)) * h;
    }
    default:
        return 0.0f;
    }
}

// Works on raw arrays without a record and checks no counts: a RomanOgee type needs three radii,
// and V must hold two values wherever V[1] is read.
bool EdgeProfile::isProfileValid(float h, ProfileType type, const float* R, const float* V, const float* A)
{
    // Applies before the type is looked at, so even None is invalid at height 0.
    if (h <= 0.0f)
        return false;
    switch (profile::plainShape(type))
    {
    case ProfileType::RoundOver:
        return !(V[0] + R[0] < h - geometry::LengthTolerance || V[0] + R[0] > h + geometry::LengthTolerance ||
                 h < R[0] || R[0] < geometry::LengthTolerance);
    case ProfileType::Cove:
        return !(h < V[0] || R[0] <= 0.0f);
    case ProfileType::Chamfer:
        // The last test also refuses an angle of 0 and a straight part that fills the whole
        // height, since both leave nothing to cut.
        return !(h < V[0] || A[0] < 0.0f || A[0] >= halfPi - 0.001f || tangent(A[0]) * (h - V[0]) <= 0.0f);
    case ProfileType::VGroove:
    {
        if (V[0] + V[1] > h || A[0] < 0.0f || A[0] >= pi - 0.001f)
            return false;
        // Angles near 0 set g to 0 to avoid the division, and the final test then refuses them.
        const float g =
            (A[0] >= -0.001f && A[0] <= 0.001f) ? 0.0f : ((h - V[1] - V[0]) / 2.0f) / tangent(A[0] / 2.0f);
        return g > 0.0f;
    }
    case ProfileType::Bead:
        return !(R[0] <= 0.0f || V[0] + V[1] >= h);
    case ProfileType::RomanOgee:
        // Just the sum of the radii must be positive, so {5, 0, 0} passes.
        return !(R[0] + R[1] + R[2] <= 0.0f || V[0] + V[1] > h);
    case ProfileType::Tongue:
    case ProfileType::Channel:
        return !(R[0] < geometry::LengthTolerance || V[0] + V[1] > h + geometry::LengthTolerance);
    case ProfileType::JoineryBlock:
        return !(R[0] <= 0.0f || V[0] <= 0.0f || h < V[0] || A[0] == 0.0f || A[0] >= halfPi - 0.001f);
    case ProfileType::SlantedWall:
        // Negative angles are allowed because the sign picks the way the wall leans; the lean must
        // exceed the tolerance.
        return !(A[0] <= -halfPi + 0.001f || A[0] >= halfPi - 0.001f ||
                 h * tangent(std::fabs(A[0])) <= geometry::LengthTolerance);
    default:
        return true;
    }
}
