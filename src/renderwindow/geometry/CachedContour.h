// A piece of a board face that holes have cut: fixed points over a height range, with the holes
// that lie inside it.
#pragma once

#include "Contour.h"

class CachedContour : public Contour
{
  public:
    void getBoundingBox(Ogre::AxisAlignedBox& box) override;
    void update() override {}
    bool isBoundary() override { return true; }
    void insertPoint(unsigned index, const Ogre::Vector2& p) override;
    ContourClass getContourType() override { return ContourClass::Cached; }

    const Ogre::Vector2& getHeightRange() const { return m_heightRange; }
    void setHeightRange(const Ogre::Vector2& range) { m_heightRange = range; }
    // Holes placed strictly inside this piece; not owned.
    std::vector<Hole*>& getHoles() { return m_holes; }
    const std::vector<Hole*>& getHoles() const { return m_holes; }

  private:
    Ogre::Vector2 m_heightRange = Ogre::Vector2::ZERO; // lowest, highest
    std::vector<Hole*> m_holes;
};
