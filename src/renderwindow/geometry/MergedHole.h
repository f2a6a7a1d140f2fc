// The union outline of overlapping rectangular holes of one face; merging rewrites the members so
// that their common part is not walled twice.
#pragma once

#include "Contour.h"

class Hole;

class MergedHole : public Contour
{
  public:
    MergedHole() = default;
    MergedHole(const MergedHole&) = delete;
    MergedHole& operator=(const MergedHole&) = delete;
    // Releases the members (they belong to no merged hole any more).
    ~MergedHole() override;

    // The union of the members' boxes.
    void getBoundingBox(Ogre::AxisAlignedBox& box) override;
    void update() override {}
    bool isBoundary() override { return false; }
    ContourClass getContourType() override { return ContourClass::MergedHole; }

    // Adds the hole when it merges with a member (or is the first); true when it is a member then.
    bool tryAdd(Hole* hole);
    // Unites a and b into this outline and rewrites both so that shared sides carry no double wall.
    bool mergePair(Hole* a, Hole* b);
    bool allMembersIn(const std::vector<Hole*>& holes) const;
    // Copies the non-zero side flags of this outline to the members at the same points.
    void copyFlagsToMembers();
    // The depth range of the first member that has the point as a corner; out is left alone otherwise.
    void depthRangeAt(const Ogre::Vector2& point, Ogre::Vector2& out);
    const std::vector<Hole*>& getMembers() const { return m_members; }

  private:
    friend class Hole;
    void removeMember(Hole* hole);

    std::vector<Hole*> m_members; // not owned
};
