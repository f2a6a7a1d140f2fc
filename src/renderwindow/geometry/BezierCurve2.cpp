// A cubic Bezier curve in the plane with position, derivatives, unit tangent, normal, curvature and
// arc length.
#include "BezierCurve2.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>

BezierCurve2::BezierCurve2(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                           const Ogre::Vector2& p3)
    : m_points{p0, p1, p2, p3}
{
}

Ogre::Vector2 BezierCurve2::getPosition(float t) const
{
    const float s = 1.0f - t;
    return m_points[0] * (s * s * s) + m_points[1] * (3.0f * s * s * t) + m_points[2] * (3.0f * s * t * t) +
           m_points[3] * (t * t * t);
}

Ogre::Vector2 BezierCurve2::getFirstDerivative(float t) const
{
    const float s = 1.0f - t;
    return (m_points[1] - m_points[0]) * (3.0f * s * s) + (m_points[2] - m_points[1]) * (6.0f * s * t) +
           (m_points[3] - m_points[2]) * (3.0f * t * t);
}

Ogre::Vector2 BezierCurve2::getSecondDerivative(float t) const
{
    const float s = 1.0f - t;
    return (m_points[2] - m_points[1] * 2.0f + m_points[0]) * (6.0f * s) +
           (m_points[3] - m_points[2] * 2.0f + m_points[1]) * (6.0f * t);
}

Ogre::Vector2 BezierCurve2::getTangent(float t) const
{
    Ogre::Vector2 d = getFirstDerivative(t);
    if (d.squaredLength() < 1e-12f)
    {
        // A handle sits on its end point: the curve leaves along the second derivative, or failing
        // that along its chord.
        d = getSecondDerivative(t);
        if (t > 0.5f)
            d = -d;
        if (d.squaredLength() < 1e-12f)
            d = m_points[3] - m_points[0];
    }
    const float length = d.length();
    return length > 0.0f ? d / length : Ogre::Vector2::ZERO;
}

Ogre::Vector2 BezierCurve2::getNormal(float t) const
{
    const Ogre::Vector2 tangent = getTangent(t);
    return Ogre::Vector2(tangent.y, -tangent.x);
}

float BezierCurve2::getCurvature(float t) const
{
    const Ogre::Vector2 d1 = getFirstDerivative(t);
    const Ogre::Vector2 d2 = getSecondDerivative(t);
    const float speed = d1.length();
    if (speed < 1e-6f)
        return 0.0f;
    return (d1.x * d2.y - d1.y * d2.x) / (speed * speed * speed);
}

float BezierCurve2::getLength(float t0, float t1) const
{
    if (t1 <= t0)
        return 0.0f;
    const auto speed = [this](double t) { return double(getFirstDerivative(float(t)).length()); };
    return float(boost::math::quadrature::gauss_kronrod<double, 15>::integrate(speed, t0, t1, 8, 1e-7));
}

float BezierCurve2::getTotalLength() const
{
    return getLength(0.0f, 1.0f);
}
