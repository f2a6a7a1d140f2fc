// Adaptive sampling of a cubic Bezier edge of a board outline, and the parameter nearest to a point.
#pragma once

#include "BezierCurve2.h"

#include <memory>

class BezierSampler
{
  public:
    BezierSampler(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                  const Ogre::Vector2& p3);
    ~BezierSampler();
    BezierSampler(const BezierSampler&) = delete;
    BezierSampler& operator=(const BezierSampler&) = delete;

    // The next point of a polyline that follows the curve within the relative chord tolerance, with the
    // curve normal and curvature there; false once the end point has been returned.
    bool nextPoint(Ogre::Vector2& point, Ogre::Vector2& normal, float tolerance, float& curvature);
    // The sampled parameter nearest to point; true when it lies closer than half the arc length.
    bool findNearestParameter(const Ogre::Vector2& point, float& t) const;

    Ogre::Vector2 getPosition(float t) const { return m_curve->getPosition(t); }
    Ogre::Vector2 getTangent(float t) const { return m_curve->getTangent(t); }
    // The parameter of the sample returned last; -1 before the first.
    float getParameter() const { return m_t; }
    // Parameter step worth about 0.1 length units.
    float getStep() const { return m_step; }
    const BezierCurve2& getCurve() const { return *m_curve; }

  private:
    void output(float t, Ogre::Vector2& point, Ogre::Vector2& normal, float& curvature) const;

    std::unique_ptr<BezierCurve2> m_curve;
    float m_t = -1.0f;
    float m_step = 0.0f;
};
