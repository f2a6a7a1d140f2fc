// The outline of a board face with holes cut out of it: a list of pieces, each triangulated with the
// holes that lie inside it.
#pragma once

#include "CachedContour.h"

class CombinedContour : public Contour
{
  public:
    CombinedContour() = default;
    // One piece holding a copy of the source's points over the height range of its box.
    explicit CombinedContour(Contour& source);

    void getBoundingBox(Ogre::AxisAlignedBox& box) override { box = m_box; }
    void update() override {}
    bool isBoundary() override { return true; }
    using Contour::getPoints;
    // The points of every piece followed by the points of its holes (a merged hole's once).
    std::vector<Ogre::Vector2>& getPoints() override;
    // Every piece triangulated with the holes it contains strictly, indices offset to getPoints.
    const std::vector<int>& getTriangles(const std::vector<Hole*>& holes) override;
    ContourClass getContourType() override { return ContourClass::Combined; }

    // Cuts other out of the first piece it crosses; other is left clipped to the overlap.
    bool cutOut(Contour& other);

    std::vector<CachedContour>& getPieces() { return m_pieces; }

  private:
    std::vector<CachedContour> m_pieces;
    Ogre::AxisAlignedBox m_box;
};
