// One control point of a board outline with its curve handles and the stretch of outline points
// built for the edge that starts at it.
#pragma once

#include "codes/OutlinePointFlags.h"

#include <OgreVector.h>

#include <vector>

// A stretch of an edge's outline points that lies inside a hole crossing the edge.
struct Opening
{
    int firstIndex = 0;
    int lastIndex = 0;
    Ogre::Vector2 heightRange = Ogre::Vector2::ZERO; // lowest, highest
};

class ShapePoint
{
  public:
    ShapePoint() = default;
    ShapePoint(const Ogre::Vector2& point, const Ogre::Vector2* tangent1, const Ogre::Vector2* tangent2);

    // Tangent 1 (the handle before the point) is present.
    bool hasFlagBit0() const { return hasOutlinePointFlag(flags, OutlinePointFlag::Tangent1); }
    // Tangent 2 (the handle after the point) is present: the edge starting here is a curve.
    bool hasFlagBit1() const { return hasOutlinePointFlag(flags, OutlinePointFlag::Tangent2); }
    void setTangent1(const Ogre::Vector2* tangent);
    void setTangent2(const Ogre::Vector2* tangent);
    // Same point, same flags and the same present tangents (exact comparisons).
    bool equals(const ShapePoint& other) const;

    // The profile marks' value while the edge's profile has no start or end point.
    static constexpr int NoProfileMark = -1;
    bool hasProfileStart() const { return profileStart > NoProfileMark; }
    bool hasProfileEnd() const { return profileEnd > NoProfileMark; }
    // The marks as indices of the outline's points; NoProfileMark where unset.
    int profileStartPoint() const { return hasProfileStart() ? firstIndex + profileStart : NoProfileMark; }
    int profileEndPoint() const { return hasProfileEnd() ? firstIndex + profileEnd : NoProfileMark; }

    Ogre::Vector2 point = Ogre::Vector2::ZERO;
    Ogre::Vector2 tangent1 = Ogre::Vector2::ZERO;
    Ogre::Vector2 tangent2 = Ogre::Vector2::ZERO;
    int flags = 0;
    int firstIndex = 0; // [firstIndex, endIndex) of the outline's points built for this edge
    int endIndex = 0;
    int profileStart = NoProfileMark; // relative to firstIndex
    int profileEnd = NoProfileMark;
    int reserved = 0; // copied, not read by the outline
    std::vector<Opening> openings;
};
