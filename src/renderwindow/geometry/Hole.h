// The outline of a hole in a board face or edge: a contour in the XZ plane with a depth along Y,
// per-side wall flags, and the profiled wall mesh and collision body built from it.
#pragma once

#include "Contour.h"
#include "SweepSegmentRequest.h"
#include "TextureSettings.h"

#include <OgreMath.h>

#include <map>
#include <string>

class MergedHole;
class MeshShape;

class Hole : public Contour
{
  public:
    Hole();
    // A copy takes the same id and belongs to no merged hole.
    Hole(const Hole& other);
    Hole& operator=(const Hole&) = delete;
    ~Hole() override;

    // A copy of the concrete hole (same id, not merged).
    virtual Hole* clone() const = 0;
    bool isBoundary() override { return false; }
    virtual Ogre::Vector2 getDepthRange() = 0;
    // Buffer sizes of the profiled walls, exactly what buildWallMesh writes.
    virtual void getWallMeshSize(int& vertices, int& indices) = 0;
    // Sweeps the profiled walls into the request's buffers (the segment fields are ignored; bounds is
    // grown); thickness is the board thickness used when heights are flipped. False without a profile.
    virtual bool buildWallMesh(const SweepSegmentRequest& buffers, float thickness) = 0;
    virtual void setProfileMapping(const std::string& materialName, float scale, Ogre::Radian rotation,
                                   const Ogre::Vector2& offset) = 0;
    virtual TextureSettings getProfileMapping() = 0;
    virtual Ogre::Vector3 getPosition() const = 0;
    virtual float getDepth() const = 0;

    int getId() const { return m_id; }
    const Ogre::Vector2& getOffset() const { return m_offset; }
    void setOffset(const Ogre::Vector2& offset);
    // The valid flag that the board's hole checks leave (Contour::isValid is about the outline).
    void setValid(bool valid) { m_valid = valid; }
    bool isHoleValid() const { return m_valid; }
    void setInvalid() { m_valid = false; }
    void setDirty() { m_pointsDirty = true; }
    bool isMerged() const { return m_mergedHole != nullptr; }
    MergedHole* getMergedHole() const { return m_mergedHole; }

    // The depth range of the wall of a side: the hole's own, or the range kept for a partial wall. False
    // when the side has no wall or lies beyond the flag list.
    bool getWallRange(int segment, Ogre::Vector2& range);
    // Sides that get a wall.
    int countWallSegments() const;
    std::map<int, Ogre::Vector2>& getWallRanges() { return m_wallRanges; }

    // The closed body of the hole over its depth range (surfaceForm: depth along Y, else along Z);
    // the caller owns it. Null when the outline cannot be triangulated.
    MeshShape* buildCollisionShape(bool surfaceForm);

  protected:
    // Sharp outward normals of the current points.
    void computeOutlineNormals();
    // Sweeps every wall side of the outline with the profile, walking it backwards.
    bool sweepWalls(class EdgeProfile& profile, const SweepSegmentRequest& buffers, bool interiorJoins);
    // Wall sizes of sweepWalls for a profile with the given sweep sizes.
    void countWalls(const class EdgeProfile& profile, bool interiorJoins, int& vertices, int& indices) const;
    bool isSideSwept(int segment) const;

  private:
    friend class MergedHole;

    int m_id = 0;
    bool m_valid = true;
    Ogre::Vector2 m_offset = Ogre::Vector2::ZERO;
    std::map<int, Ogre::Vector2> m_wallRanges;
    MergedHole* m_mergedHole = nullptr;
};
