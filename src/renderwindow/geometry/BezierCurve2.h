// A cubic Bezier curve in the plane with position, derivatives, unit tangent, normal, curvature and
// arc length.
#pragma once

#include <OgreVector.h>

#include <array>

class BezierCurve2
{
  public:
    BezierCurve2(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                 const Ogre::Vector2& p3);

    const Ogre::Vector2& getControlPoint(int i) const { return m_points[size_t(i)]; }

    Ogre::Vector2 getPosition(float t) const;
    Ogre::Vector2 getFirstDerivative(float t) const;
    Ogre::Vector2 getSecondDerivative(float t) const;
    // Unit tangent; where the derivative vanishes (a handle on its end point) the direction the curve
    // leaves or enters in. Zero only for a curve that is a single point.
    Ogre::Vector2 getTangent(float t) const;
    // The tangent turned to (y, -x): the right-hand normal of the direction of travel.
    Ogre::Vector2 getNormal(float t) const;
    // Signed curvature, positive where the curve turns left; 0 where the derivative vanishes.
    float getCurvature(float t) const;
    // Arc length between two parameters in [0, 1].
    float getLength(float t0, float t1) const;
    float getTotalLength() const;

  private:
    std::array<Ogre::Vector2, 4> m_points;
};
