// A drilled hole: a circle sampled within the curve tolerance, optionally with a profile round its rim.
#pragma once

#include "EdgeProfile.h"
#include "Hole.h"

class RoundHole : public Hole
{
  public:
    RoundHole(const Ogre::Vector3& position, float diameter, float depth);

    Hole* clone() const override { return new RoundHole(*this); }
    void getBoundingBox(Ogre::AxisAlignedBox& box) override;
    void update() override;
    ContourClass getContourType() override { return ContourClass::RoundHole; }
    Ogre::Vector2 getDepthRange() override;
    void getWallMeshSize(int& vertices, int& indices) override;
    bool buildWallMesh(const SweepSegmentRequest& buffers, float thickness) override;
    void setProfileMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                           const Ogre::Vector2& offset) override;
    TextureSettings getProfileMapping() override { return m_profile.getTextureMapping(); }
    Ogre::Vector3 getPosition() const override { return m_position; }
    float getDepth() const override { return m_depth; }

    void setPosition(const Ogre::Vector3& position);
    void setDiameter(float diameter);
    float getDiameter() const { return m_diameter; }
    void setDepth(float depth);
    EdgeProfile& getProfile() { return m_profile; }
    void setProfile(ProfileType type, const float* R, int countR, const float* V, int countV, const float* A,
                    int countA, bool mirrorHorizontal, bool mirrorVertical);

    // Points of a circle of this diameter: floor(pi / acos(1 - 2t/d)) for the curve tolerance t, and at
    // least three (a hole smaller than four tolerances would otherwise get fewer, or none).
    static int circlePointCount(float diameter, float tolerance);

  private:
    // The rim profile's width at the hole depth, 0 without an active profile.
    float profileWidth();

    Ogre::Vector3 m_position;
    float m_diameter;
    float m_depth;
    EdgeProfile m_profile;
    // The tolerance the points were cut at.
    float m_pointsTolerance = 0.0f;
};
