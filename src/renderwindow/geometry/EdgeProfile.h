// What happens along one edge of a board or hole outline: the profile cut or added there, its
// cross-section and sweep, the stretch it covers, its texture and the holes drilled into the edge.
#pragma once

#include "CombinedContour.h"
#include "NormalPair.h"
#include "SweepSegmentRequest.h"
#include "TextureSettings.h"
#include "codes/EdgeDirection.h"
#include "codes/JoineryType.h"
#include "codes/ProfileType.h"

#include <OgreMath.h>
#include <OgreVector.h>

#include <map>
#include <string>
#include <vector>

class Hole;

class EdgeProfile
{
  public:
    EdgeProfile();
    // Copies are independent: each holds its own copies of the holes (same ids), so every hole is
    // owned and deleted by exactly one record.
    EdgeProfile(const EdgeProfile& other);
    EdgeProfile& operator=(const EdgeProfile& other);
    EdgeProfile(EdgeProfile&& other) noexcept;
    EdgeProfile& operator=(EdgeProfile&& other) noexcept;
    ~EdgeProfile();

    // Profile definition; the setters that change the cross-section mark it dirty.
    void setProfileType(ProfileType code);
    ProfileType getProfileType() const { return m_profileType; }
    // Counts up to 3, 3 and 2; the rest of each group becomes 0. A count of 0 allows a null pointer.
    void setParameters(const float* R, int countR, const float* V, int countV, const float* A, int countA,
                       bool mirrorHorizontal, bool mirrorVertical);
    float getR(int i) const;
    float getV(int i) const;
    float getA(int i) const;
    bool isMirroredHorizontally() const { return m_mirrorHorizontal; }
    bool isMirroredVertically() const { return m_mirrorVertical; }
    void setTilt(float radians);
    float getTilt() const { return m_tilt; }
    void setStretch(float offset, float length);
    float getOffset() const { return m_offset; }
    float getLength() const { return m_length; }
    void setDepthAllowance(float allowance) { m_depthAllowance = allowance; }
    void setVerticalShift(float shift) { m_verticalShift = shift; }
    float getVerticalShift() const { return m_verticalShift; }
    void setEdgeLength(float length) { m_edgeLength = length; }
    float getEdgeLength() const { return m_edgeLength; }
    void setJoineryType(JoineryType type) { m_joineryType = type; }
    JoineryType getJoineryType() const { return m_joineryType; }
    void setValid(bool valid) { m_valid = valid; }
    bool isValid() const { return m_valid; }
    bool hasProfileType() const { return m_profileType != ProfileType::None; }
    bool hasProfile() const { return m_profileType != ProfileType::None && m_valid; }
    bool isDirty() const { return m_dirty; }
    // atEnd: the profile ends before the edge does; otherwise: it starts after the edge does.
    bool stopsShort(bool atEnd) const;
    // Type or parameters differ (exactly); mirrors, stretch and texture are not compared.
    bool differsFrom(const EdgeProfile& other) const;
    float getLastHeight() const { return m_lastHeight; }

    // The edge's own texture; looks the material up by name.
    void setTextureMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                           const Ogre::Vector2& offset);
    TextureSettings& getTextureMapping() { return m_textureMapping; }
    const TextureSettings& getTextureMapping() const { return m_textureMapping; }

    // Holes drilled into the edge face; a position (x, y) is the hole position (x, 0, y).
    int addRoundHole(const Ogre::Vector2& position, const Ogre::Vector2& offset, float diameter, float depth,
                     bool valid);
    void updateRoundHole(int id, const Ogre::Vector2& position, const Ogre::Vector2& offset, float diameter,
                         float depth, bool valid);
    int addNonRoundHole(NonRoundHoleKind kind, EdgeDirection quadrant, const Ogre::Vector2& position,
                        const Ogre::Vector2& offset, const Ogre::Vector3& size, bool valid);
    void updateNonRoundHole(int id, NonRoundHoleKind kind, EdgeDirection quadrant, const Ogre::Vector2& position,
                            const Ogre::Vector2& offset, const Ogre::Vector3& size, bool valid);
    void removeHole(int id);
    Hole* findHole(int id) const;
    int getHoleCount() const { return int(m_holes.size()); }
    const std::map<int, Hole*>& getHoles() const { return m_holes; }

    CombinedContour& getFaceContour() { return m_faceContour; }

    // Cross-section for an edge of the given height; rebuilt only while dirty.
    void buildCrossSection(float height);
    // Width of the profile across the edge; 0 when the parameters do not fit.
    float getCrossSectionWidth(float height);
    // How far the profile cuts the board back: 0 for a joinery block.
    float getDepth(float height);
    const std::vector<Ogre::Vector2>& getPoints() const { return m_points; }
    const std::vector<NormalPair>& getNormals() const { return m_normals; }
    const std::vector<int>& getCapTriangles() const { return m_capTriangles; }

    // Sizes of a two-ring segment without caps (4n vertices, 6n indices), n points and t cap indices.
    void getSweepSize(int& vertices, int& indices, int& points, int& capIndices) const;
    // Extrudes the cross-section along one segment into the request's buffers.
    bool buildSweepSegment(const SweepSegmentRequest& request);

    static bool isProfileValid(float height, ProfileType type, const float* R, const float* V,
                               const float* A);

  private:
    void copyFrom(const EdgeProfile& other);
    void deleteHoles();
    float widthForType(float height) const;
    bool buildPoints(float height);
    void mirrorHeights(float extent);

    std::vector<int> m_capTriangles;
    std::vector<Ogre::Vector2> m_points;
    std::vector<NormalPair> m_normals;
    std::map<int, Hole*> m_holes; // owned
    float m_lastHeight = 0.0f;
    CombinedContour m_faceContour;
    float m_offset = 0.0f;
    float m_length = 0.0f;
    float m_depthAllowance = 0.0f;
    float m_verticalShift = 0.0f;
    float m_tilt = 0.0f;
    float m_edgeLength = 0.0f;
    TextureSettings m_textureMapping;
    JoineryType m_joineryType = JoineryType::None;
    ProfileType m_profileType = ProfileType::None;
    float m_R[3] = {0, 0, 0};
    float m_V[3] = {0, 0, 0};
    float m_A[2] = {0, 0};
    bool m_mirrorHorizontal = false;
    bool m_mirrorVertical = false;
    bool m_valid = true;
    bool m_dirty = true;
    // The tolerance the cross-section was cut at.
    float m_crossSectionTolerance = 0.0f;
};
