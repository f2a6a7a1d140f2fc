// A rectangular pocket or slot, with a profile round its rim and one along a single side.
#pragma once

#include "EdgeProfile.h"
#include "Hole.h"
#include "codes/EdgeDirection.h"

class NonRoundHole : public Hole
{
  public:
    // position: the corner with the smallest X and Z; size: X extent, depth, Z extent.
    NonRoundHole(NonRoundHoleKind kind, const Ogre::Vector3& position, const Ogre::Vector3& size);
    NonRoundHole(NonRoundHoleKind kind, HoleQuadrant quadrant, const Ogre::Vector3& position,
                 const Ogre::Vector3& size);

    Hole* clone() const override { return new NonRoundHole(*this); }
    void getBoundingBox(Ogre::AxisAlignedBox& box) override;
    void update() override;
    ContourClass getContourType() override { return ContourClass::NonRoundHole; }
    Ogre::Vector2 getDepthRange() override;
    void getWallMeshSize(int& vertices, int& indices) override;
    bool buildWallMesh(const SweepSegmentRequest& buffers, float thickness) override;
    void setProfileMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                           const Ogre::Vector2& offset) override;
    TextureSettings getProfileMapping() override { return m_profiles[0].getTextureMapping(); }
    Ogre::Vector3 getPosition() const override { return m_position; }
    float getDepth() const override { return m_size.y; }

    void setPosition(const Ogre::Vector3& position);
    void setSize(const Ogre::Vector3& size);
    const Ogre::Vector3& getSize() const { return m_size; }
    void setKind(NonRoundHoleKind kind);
    NonRoundHoleKind getKind() const { return m_kind; }
    // The direction of the edge that holds the hole; none for a hole on a surface.
    void setQuadrant(EdgeDirection quadrant) { m_quadrant = quadrant; }
    HoleQuadrant getQuadrant() const { return m_quadrant; }
    // Profile 0 runs round the whole rectangle, profile 1 along one side.
    EdgeProfile& getProfile(int index) { return m_profiles[index == 1 ? 1 : 0]; }
    // Resets that profile to a new record (dropping its texture mapping), then sets type and parameters.
    void setEdgeProfile(int index, ProfileType type, const float* R, int countR, const float* V, int countV,
                        const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical);

    // The two rectangles share exactly two points on each other's outline and neither reaches inside.
    bool abutsAlong(NonRoundHole& other);

  private:
    float rimWidth();

    Ogre::Vector3 m_position;
    Ogre::Vector3 m_size;
    NonRoundHoleKind m_kind;
    HoleQuadrant m_quadrant;
    EdgeProfile m_profiles[2];
};
