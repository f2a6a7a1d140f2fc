// A piece of a board face that holes have cut: fixed points over a height range, with the holes
// that lie inside it.
#include "CachedContour.h"

void CachedContour::getBoundingBox(Ogre::AxisAlignedBox& box)
{
    box.setNull();
    for (const Ogre::Vector2& p : m_points)
    {
        box.merge(Ogre::Vector3(p.x, m_heightRange.x, p.y));
        box.merge(Ogre::Vector3(p.x, m_heightRange.y, p.y));
    }
}

void CachedContour::insertPoint(unsigned index, const Ogre::Vector2& p)
{
    if (index > m_points.size())
        index = unsigned(m_points.size());
    m_points.insert(m_points.begin() + index, p);
}
