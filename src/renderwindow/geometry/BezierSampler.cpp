// Adaptive sampling of a cubic Bezier edge of a board outline, and the parameter nearest to a point.
#include "BezierSampler.h"

#include <cmath>
#include <limits>

namespace
{
struct Point
{
    double x, y;
};

// The curve point in double precision, so that chords of straight stretches measure no noise.
Point positionAt(const BezierCurve2& curve, double t)
{
    const double s = 1.0 - t;
    const double w[4] = {s * s * s, 3.0 * s * s * t, 3.0 * s * t * t, t * t * t};
    Point p{0.0, 0.0};
    for (int i = 0; i < 4; ++i)
    {
        p.x += w[i] * curve.getControlPoint(i).x;
        p.y += w[i] * curve.getControlPoint(i).y;
    }
    return p;
}

double squaredDistance(const Point& a, const Point& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Distance of mid from the line through start and candidate, divided by the chord's length.
double chordDeviation(const Point& start, const Point& candidate, const Point& mid)
{
    const double a = squaredDistance(candidate, start);
    const double b = squaredDistance(candidate, mid);
    const double c = squaredDistance(start, mid);
    if (a <= 0.0 || b <= 0.0)
        return 0.0;
    const double half = (a + b - c) / 2.0;
    double k = half * half / (a * b);
    if (k > 1.0)
        k = 1.0;
    return std::sqrt((1.0 - k) * b / a);
}
} // namespace

BezierSampler::BezierSampler(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                             const Ogre::Vector2& p3)
    : m_curve(std::make_unique<BezierCurve2>(p0, p1, p2, p3))
{
    const float length = m_curve->getTotalLength();
    m_step = length > 0.0f ? 0.1f / length : std::numeric_limits<float>::infinity();
}

BezierSampler::~BezierSampler() = default;

void BezierSampler::output(float t, Ogre::Vector2& point, Ogre::Vector2& normal, float& curvature) const
{
    point = m_curve->getPosition(t);
    normal = m_curve->getNormal(t);
    curvature = m_curve->getCurvature(t);
}

bool BezierSampler::nextPoint(Ogre::Vector2& point, Ogre::Vector2& normal, float tolerance, float& curvature)
{
    if (m_t < 0.0f)
    {
        m_t = 0.0f;
        output(m_t, point, normal, curvature);
        return true;
    }
    if (m_t >= 1.0f)
    {
        m_t = 1.0f;
        return false;
    }
    float next = m_t + m_step;
    if (next >= 1.0f)
    {
        m_t = 1.0f;
        output(m_t, point, normal, curvature);
        return true;
    }
    const Point start = positionAt(*m_curve, m_t);
    const float t0 = m_t;
    double deviation = 0.0;
    do
    {
        const Point candidate = positionAt(*m_curve, next);
        m_t = next;
        next += m_step;
        if (next >= 1.0f)
        {
            m_t = 1.0f;
            output(m_t, point, normal, curvature);
            return true;
        }
        const Point mid = positionAt(*m_curve, (double(t0) + m_t) / 2.0);
        deviation = chordDeviation(start, candidate, mid);
    } while (deviation < tolerance);
    output(m_t, point, normal, curvature);
    return true;
}

bool BezierSampler::findNearestParameter(const Ogre::Vector2& point, float& t) const
{
    float best = 10000.0f;
    float bestT = 0.0f;
    const auto consider = [&](float parameter)
    {
        const float d = m_curve->getPosition(parameter).squaredDistance(point);
        if (d < best)
        {
            best = d;
            bestT = parameter;
        }
    };
    const float increment = m_step / 10.0f;
    consider(0.0f);
    if (std::isfinite(increment) && increment > 0.0f)
    {
        for (float s = increment; s < 1.0f; s += increment)
            consider(s);
    }
    consider(1.0f);
    t = bestT;
    // Distances are compared with distances: the nearest sample must lie within half the arc length.
    const float halfLength = 0.05f / m_step;
    return best < halfLength * halfLength;
}
