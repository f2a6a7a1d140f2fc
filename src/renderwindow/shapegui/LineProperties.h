// The straight edge being edited in the shape toolbar: its two ends, delta, length and angle kept in
// step. Setting an end or the delta recomputes length and angle; setting the length or the angle keeps
// the typed value and moves the second end.
#pragma once

#include <OGRE/OgreVector.h>

class LineProperties
{
  public:
    void setEnds(const Ogre::Vector2& first, const Ogre::Vector2& second);
    void setFirst(const Ogre::Vector2& first);
    void setSecond(const Ogre::Vector2& second);
    void setDelta(const Ogre::Vector2& delta);
    void setLength(double length);
    // Degrees.
    void setAngle(double angle);

    double length = 0.0;
    double angle = 0.0;
    Ogre::Vector2 first = Ogre::Vector2::ZERO;
    Ogre::Vector2 second = Ogre::Vector2::ZERO;
    Ogre::Vector2 delta = Ogre::Vector2::ZERO;

  private:
    void fromEnds();
    void fromLengthAndAngle();
};
