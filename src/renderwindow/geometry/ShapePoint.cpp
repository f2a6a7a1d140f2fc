// One control point of a board outline with its curve handles and the stretch of outline points
// built for the edge that starts at it.
#include "ShapePoint.h"

ShapePoint::ShapePoint(const Ogre::Vector2& p, const Ogre::Vector2* t1, const Ogre::Vector2* t2) : point(p)
{
    setTangent1(t1);
    setTangent2(t2);
}

void ShapePoint::setTangent1(const Ogre::Vector2* tangent)
{
    if (tangent)
    {
        tangent1 = *tangent;
        flags |= outlinePointBit(OutlinePointFlag::Tangent1);
    }
    else
        flags &= ~outlinePointBit(OutlinePointFlag::Tangent1);
}

void ShapePoint::setTangent2(const Ogre::Vector2* tangent)
{
    if (tangent)
    {
        tangent2 = *tangent;
        flags |= outlinePointBit(OutlinePointFlag::Tangent2);
    }
    else
        flags &= ~outlinePointBit(OutlinePointFlag::Tangent2);
}

bool ShapePoint::equals(const ShapePoint& other) const
{
    if (point != other.point || flags != other.flags)
        return false;
    if (hasFlagBit1() && tangent2 != other.tangent2)
        return false;
    if (hasFlagBit0() && tangent1 != other.tangent1)
        return false;
    return true;
}
