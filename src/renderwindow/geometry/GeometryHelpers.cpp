// Plane and space geometry shared by outlines, profiles, holes, meshes and the in-view editors.
#include "GeometryHelpers.h"

#include "LengthTolerance.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>

#include <cmath>

namespace geometry
{
namespace
{
// The shared crossing formula: den, the parameter ua along a1-a2 and ub along b1-b2.
struct Crossing
{
    // Cross product of the two directions: zero for parallel lines or a line without length, and
    // otherwise growing with both lengths as well as the angle.
    float den = 0.0f;
    // Runs from 0 at a1 to 1 at a2, as ub does from b1 to b2. Both stay 0 when den is 0, so den
    // has to be tested before they are used.
    float ua = 0.0f;
    float ub = 0.0f;
};

// For (0, 0)-(4, 0) and (1, -1)-(1, 1), den is 8, ua is 2 / 8 = 0.25 and ub is 4 / 8 = 0.5, which
// puts the crossing at (1, 0). Only an exact zero is caught here; each caller applies its own
// tolerance and ranges.
Crossing crossing(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                  const Ogre::Vector2& b2)
{
    Crossing c;
    c.den = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    if (c.den != 0.0f)
    {
        c.ua = ((b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x)) / c.den;
        c.ub = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / c.den;
    }
    return c;
}

// A zero vector comes back unchanged, so a triangle without area ends up with a zero normal
// instead of NaN.
Ogre::Vector3 normalised3(const Ogre::Vector3& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : v;
}
} // namespace

// A zero vector is returned as it is. The distance functions rely on this: when a and b coincide,
// their projection collapses to a.
Ogre::Vector2 normalised(const Ogre::Vector2& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : v;
}

// Shoelace sum, positive for counter-clockwise order with y up: the unit square gives 1, and -1
// when reversed. Summing in double limits rounding loss when coordinates are large compared with
// the area. An empty list gives 0.
float signedArea(const std::vector<Ogre::Vector2>& points)
{
    double sum = 0.0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
    {
        const Ogre::Vector2& a = points[i];
        const Ogre::Vector2& b = points[(i + 1) % n];
        sum += double(a.x) * b.y - double(a.y) * b.x;
    }
    return float(sum * 0.5);
}

// Compares each axis separately, so points up to about 1.41 times the tolerance apart diagonally
// still count as equal.
bool pointsEqual(const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance)
{
    return Ogre::Math::RealEqual(a.x, b.x, tolerance) && Ogre::Math::RealEqual(a.y, b.y, tolerance);
}

// Measures to the endless line, so foot may lie beyond a or b. If a equals b, foot is a.
float distanceToLine(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                     Ogre::Vector2& foot)
{
    const Ogre::Vector2 d = normalised(b - a);
    const float t = d.dotProduct(p - a);
    foot = a + d * t;
    return (foot - p).length();
}

bool isPointOnLine(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance)
{
    Ogre::Vector2 foot;
    return Ogre::Math::RealEqual(distanceToLine(p, a, b, foot), 0.0f, tolerance);
}

// The tolerance argument governs only the sideways distance; overshoot past the ends is limited by
// LengthTolerance.
bool isPointOnSegment(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance)
{
    const float length = (b - a).length();
    const Ogre::Vector2 d = normalised(b - a);
    const float t = d.dotProduct(p - a);
    if (t < -geometry::LengthTolerance || t > length + geometry::LengthTolerance)
        return false;
    return Ogre::Math::RealEqual((a + d * t - p).length(), 0.0f, tolerance);
}

// Parallel segments give false even when they overlap. On a false result out may hold either a1 or
// a rejected crossing, so use it only after true.
bool segmentsIntersect(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                       const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    if (std::fabs(c.den) < 0.0001f)
        return false;
    // These limits are fractions of the length: on a segment 100 long they allow 0.1 of overshoot.
    // The end checks below cut that back to a fixed distance.
    const float low = -0.001f;
    const float high = 1.001f;
    if (c.ua < low || c.ua > high || c.ub < low || c.ub > high)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    // Just beyond an end counts only when the crossing is within 0.001 of that end.
    const auto nearEnd = [&out](const Ogre::Vector2& end) { return out.squaredDistance(end) <= 1e-6f; };
    if (c.ua < 0.0f && !nearEnd(a1))
        return false;
    if (c.ua > 1.0f && !nearEnd(a2))
        return false;
    if (c.ub < 0.0f && !nearEnd(b1))
        return false;
    if (c.ub > 1.0f && !nearEnd(b2))
        return false;
    return true;
}

// Treats a1-a2 as an endless line and b1-b2 as a segment with both ends included. On failure out
// is a1, as in the four variants that follow.
bool intersectLineSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                          const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    // Since den grows with both lengths, the parallel test does too: two perpendicular pairs of
    // points, each 0.03 apart, give 0.0009 and count as parallel.
    if (std::fabs(c.den) < 0.001f || c.ub < 0.0f || c.ub > 1.0f)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    return true;
}

// Each ray starts at its first point and passes through its second without stopping there. From
// (0, 0) through (1, 0) and from (5, -3) through (5, -2), ua is 5 and ub is 3, giving (5, 0).
bool intersectRays(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                   const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    if (std::fabs(c.den) < 0.001f || c.ua < 0.0f || c.ub < 0.0f)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    return true;
}

// The first pair is a ray and the second a segment, so ua has no upper limit while ub must lie
// within 0 to 1.
bool intersectRaySegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                         const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    if (std::fabs(c.den) < 0.001f || c.ua < 0.0f || c.ub < 0.0f || c.ub > 1.0f)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    return true;
}

// The first pair is an endless line, so ua is not checked and the crossing may lie behind a1. Only
// the ray must not be met behind b1.
bool intersectLineRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                      const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    if (std::fabs(c.den) < 0.001f || c.ub < 0.0f)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    return true;
}

// Neither parameter is limited, so the crossing may be far outside both pairs. Coincident lines
// fail like other parallel ones.
bool intersectLines(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                    const Ogre::Vector2& b2, Ogre::Vector2& out)
{
    out = a1;
    const Crossing c = crossing(a1, a2, b1, b2);
    if (std::fabs(c.den) < 0.001f)
        return false;
    out = a1 + (a2 - a1) * c.ua;
    return true;
}

// Returns 1 inside, 0 on the border and -1 outside or for an empty polygon.
int classifyPointInPolygon(const Ogre::Vector2& p, const std::vector<Ogre::Vector2>& points)
{
    const size_t n = points.size();
    if (n == 0)
        return -1;
    // The border is settled first because the crossing count below could fall either way there.
    // Starting j at the last point includes the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        if (isPointOnSegment(p, points[i], points[j], geometry::LengthTolerance))
            return 0;
    }
    bool inside = false;
    // Counts edges crossed by a ray towards +x; an odd count is inside. In a square from 0 to 4,
    // point (1, 2) meets only the edge at x = 4.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const Ogre::Vector2& qi = points[i];
        const Ogre::Vector2& qj = points[j];
        // Ordering the ends by height makes the result independent of the direction in which the
        // edge is listed.
        const Ogre::Vector2& lower = qi.y <= qj.y ? qi : qj;
        const Ogre::Vector2& upper = qi.y <= qj.y ? qj : qi;
        // The upper end is excluded, so a corner where the outline passes through the ray's height
        // counts once. Level edges never qualify, which also keeps the division below from having
        // a zero divisor.
        if (p.y >= lower.y && p.y < upper.y)
        {
            const float x = lower.x + (p.y - lower.y) * (upper.x - lower.x) / (upper.y - lower.y);
            if (x > p.x)
                inside = !inside;
        }
    }
    return inside ? 1 : -1;
}

// Positive when a, b, c run counter-clockwise with y up, zero when they are in line: (0, 0), (2,
// 0), (0, 2) give 2.
float signedTriangleArea(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

float squaredPointToSegmentDistance(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                                    Ogre::Vector2& closest)
{
    const float length = (b - a).length();
    const Ogre::Vector2 d = normalised(b - a);
    // With d of unit length, t is a distance from a and can be compared with length. For a = (0,
    // 0), b = (4, 0) and p = (6, 3), t is 6, so closest becomes (4, 0) and the result 13.
    const float t = d.dotProduct(p - a);
    if (t <= 0.0f)
        closest = a;
    else if (t >= length)
        closest = a + d * length;
    else
        closest = a + d * t;
    return (closest - p).squaredLength();
}

float pointToSegmentDistance(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                             Ogre::Vector2& closest)
{
    return std::sqrt(squaredPointToSegmentDistance(p, a, b, closest));
}

// Works as in the plane: t is clamped to the segment, and a segment without length yields a.
float squaredPointToSegmentDistance3D(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                                      Ogre::Vector3& closest)
{
    const float length = (b - a).length();
    const Ogre::Vector3 d = normalised3(b - a);
    const float t = d.dotProduct(p - a);
    if (t <= 0.0f)
        closest = a;
    else if (t >= length)
        closest = a + d * length;
    else
        closest = a + d * t;
    return (closest - p).squaredLength();
}

float pointToSegmentDistance3D(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                               Ogre::Vector3& closest)
{
    return std::sqrt(squaredPointToSegmentDistance3D(p, a, b, closest));
}

// Angles are in radians, and a positive one turns +x towards +y: (1, 0) by half pi gives (0, 1).
Ogre::Vector2 rotateVector2(const Ogre::Vector2& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Ogre::Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// A positive angle turns +x towards +z, the opposite sense to a positive Ogre rotation about
// UNIT_Y.
Ogre::Vector3 rotateAboutVertical(const Ogre::Vector3& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Ogre::Vector3(v.x * c - v.z * s, v.y, v.x * s + v.z * c);
}

// Builds the rotation that takes UNIT_X to (d.x, 0, d.y). It expects a unit vector, because the
// angle comes from d.x alone.
Ogre::Quaternion rotationFromDirection(const Ogre::Vector2& d)
{
    float angle = arcCosine(d.x);
    // The arc cosine cannot tell d.y from -d.y, so the sign is chosen here. For d = (0, 1) the
    // angle is minus half pi, which turns +x to +z.
    if (d.y > 0.0f)
        angle = -angle;
    Ogre::Quaternion q;
    q.FromAngleAxis(Ogre::Radian(angle), Ogre::Vector3::UNIT_Y);
    return q;
}

float arcCosine(float x)
{
    // Clamped so that rounding just past +-1 gives 0 or pi rather than NaN.
    return std::acos(std::max(-1.0f, std::min(1.0f, x)));
}

// Direction is not limited to forward: t may be negative, so a plane behind p is met too. When dir
// is nearly parallel to the plane, out is p and the result false.
bool intersectLinePlane(const Ogre::Vector3& p, const Ogre::Vector3& dir, const Ogre::Plane& plane,
                        Ogre::Vector3& out)
{
    const float den = plane.normal.dotProduct(dir);
    if (std::fabs(den) < 0.001f)
    {
        out = p;
        return false;
    }
    // For the plane y = 2 (normal +y, d = -2), p = (0, 5, 0) and dir = (0, -1, 0), den is -1 and t
    // is 3, so out is (0, 2, 0).
    const float t = -(plane.normal.dotProduct(p) + plane.d) / den;
    out = p + dir * t;
    return true;
}

int projectOntoPolygon(const Ogre::Vector3& p, const Ogre::Vector3& dir,
                       const std::vector<Ogre::Vector3>& polygon, Ogre::Vector3& out)
{
    if (polygon.size() < 3)
        return -1;
    const Ogre::Vector3& q0 = polygon[0];
    // The plane comes from the first three corners alone. If they are in line, n is zero, s
    // becomes 0 and the next test returns -1.
    const Ogre::Vector3 n = normalised3((polygon[1] - q0).crossProduct(polygon[2] - q0));
    const float s = (p - q0).dotProduct(n);
    // A point already on the plane returns -1 with out untouched, as does a polygon with fewer
    // than three corners.
    if (std::fabs(s) < geometry::LengthTolerance)
        return -1;
    // With s = 3, n = (0, 1, 0) and dir = (0, -1, 0), the factor is 3 and the point moves three
    // units down onto the plane.
    out = p + dir * ((-n * s).dotProduct(normalised3(dir)));
    return classifyPointInPolygon3D(out, polygon);
}

// Adds the angles under which p sees each edge. In the plane of a convex polygon they total 2 pi
// for a point inside, as with four right angles at a square's centre, and less outside. A point
// off the plane also falls short.
int classifyPointInPolygon3D(const Ogre::Vector3& p, const std::vector<Ogre::Vector3>& polygon)
{
    const size_t n = polygon.size();
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const Ogre::Vector3 a = polygon[i] - p;
        const Ogre::Vector3 b = polygon[(i + 1) % n] - p;
        const float lengths = a.length() * b.length();
        // A result of 0 means p is practically at a corner; leaving here also avoids dividing by a
        // zero length.
        if (lengths <= 1e-6f)
            return 0;
        sum += arcCosine(a.dotProduct(b) / lengths);
    }
    return std::fabs(sum - 2.0 * M_PI) <= 0.001 ? 1 : -1;
}

bool segmentCrossesTriangle(const Ogre::Vector3& p0, const Ogre::Vector3& p1, const Ogre::Vector3& a,
                            const Ogre::Vector3& b, const Ogre::Vector3& c, float tolerance)
{
    return segmentCrossesTriangle(p0, p1, a, b, c, triangleNormal(a, b, c), tolerance);
}

// Follows the right-hand rule: (0, 0, 0), (1, 0, 0), (0, 1, 0) give +z. Reversing the corner order
// negates it.
Ogre::Vector3 triangleNormal(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c)
{
    return normalised3((b - a).crossProduct(c - a));
}

// The normal n must match the order a, b, c, because the edge tests derive their inward directions
// from it.
bool segmentCrossesTriangle(const Ogre::Vector3& p0, const Ogre::Vector3& p1, const Ogre::Vector3& a,
                            const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& n,
                            float tolerance)
{
    const float d0 = (p0 - a).dotProduct(n);
    const float d1 = (p1 - a).dotProduct(n);
    // Ends clearly on one side give a positive product and are rejected; the small allowance lets
    // an end resting on the plane pass. The second test drops segments parallel to the plane and
    // keeps the divisor below away from zero.
    if (d0 * d1 >= 0.001f || std::fabs(d0 - d1) <= geometry::LengthTolerance)
        return false;
    // Distances of 2 and -2 give -2 / -4 = 0.5, the middle of the segment.
    const Ogre::Vector3 x = p0 + (p1 - p0) * (-d0 / (d1 - d0));
    // The cross product points from the edge into the triangle, so the dot product is the depth
    // inside it. A positive tolerance shrinks the accepted area and a negative one widens it.
    if (normalised3(n.crossProduct(b - a)).dotProduct(x - a) < tolerance)
        return false;
    if (normalised3(n.crossProduct(c - b)).dotProduct(x - b) < tolerance)
        return false;
    if (normalised3(n.crossProduct(a - c)).dotProduct(x - a) < tolerance)
        return false;
    return true;
}

float squaredDistanceToTriangle(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                                const Ogre::Vector3& c)
{
    // Region method for the point-triangle distance over the parameters (s, t) of a + s E0 + t E1.
    const Ogre::Vector3 e0 = b - a;
    const Ogre::Vector3 e1 = c - a;
    const Ogre::Vector3 d = a - p;
    const double A = e0.dotProduct(e0);
    const double B = e0.dotProduct(e1);
    const double C = e1.dotProduct(e1);
    const double D = e0.dotProduct(d);
    const double E = e1.dotProduct(d);
    const double F = d.dotProduct(d);
    const double det = std::fabs(A * C - B * B);
    // Both parameters are still multiplied by det here, so the region can be chosen by comparing
    // with det, and only the interior case has to divide.
    double s = B * E - C * D;
    double t = B * D - A * E;
    double sq = 0.0;

    if (s + t <= det)
    {
        if (s < 0.0)
        {
            if (t < 0.0) // region 4
            {
                // A negative D means the distance falls when leaving a towards b, so the nearest
                // point is on edge a-b. Otherwise edge a-c is searched.
                if (D < 0.0)
                {
                    t = 0.0;
                    // The minimum along the edge is at s = -D / A; once that reaches 1, corner b
                    // is nearest.
                    if (-D >= A)
                    {
                        s = 1.0;
                        sq = A + 2.0 * D + F;
                    }
                    else
                    {
                        s = -D / A;
                        sq = D * s + F;
                    }
                }
                else
                {
                    s = 0.0;
                    if (E >= 0.0)
                    {
                        t = 0.0;
                        sq = F;
                    }
                    else if (-E >= C)
                    {
                        t = 1.0;
                        sq = C + 2.0 * E + F;
                    }
                    else
                    {
                        t = -E / C;
                        sq = E * t + F;
                    }
                }
            }
            else // region 3
            {
                s = 0.0;
                if (E >= 0.0)
                {
                    t = 0.0;
                    sq = F;
                }
                else if (-E >= C)
                {
                    t = 1.0;
                    sq = C + 2.0 * E + F;
                }
                else
                {
                    t = -E / C;
                    sq = E * t + F;
                }
            }
        }
        else if (t < 0.0) // region 5
        {
            // Beyond edge a-b. With a at the origin, b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2,
            // 0), D is -4 and A is 16, so s is 0.25 and sq is -1 + 5 = 4.
            t = 0.0;
            if (D >= 0.0)
            {
                s = 0.0;
                sq = F;
            }
            else if (-D >= A)
            {
                s = 1.0;
                sq = A + 2.0 * D + F;
            }
            else
            {
                s = -D / A;
                sq = D * s + F;
            }
        }
        else // region 0: inside
        {
            const double inv = det > 0.0 ? 1.0 / det : 0.0;
            s *= inv;
            t *= inv;
            // For the same triangle and p = (1, 1, 3), s and t are both 64 / 256 = 0.25 and sq
            // comes to 9, the squared height above the plane.
            sq = s * (A * s + B * t + 2.0 * D) + t * (B * s + C * t + 2.0 * E) + F;
        }
    }
    else
    {
        if (s < 0.0) // region 2
        {
            const double tmp0 = B + D;
            const double tmp1 = C + E;
            // Beyond corner c the nearest point may be on either edge meeting there. This
            // comparison selects edge b-c; the other branch takes a-c.
            if (tmp1 > tmp0)
            {
                const double numer = tmp1 - tmp0;
                const double denom = A - 2.0 * B + C;
                if (numer >= denom)
                {
                    s = 1.0;
                    t = 0.0;
                    sq = A + 2.0 * D + F;
                }
                else
                {
                    s = numer / denom;
                    t = 1.0 - s;
                    sq = s * (A * s + B * t + 2.0 * D) + t * (B * s + C * t + 2.0 * E) + F;
                }
            }
            else
            {
                s = 0.0;
                if (tmp1 <= 0.0)
                {
                    t = 1.0;
                    sq = C + 2.0 * E + F;
                }
                else if (E >= 0.0)
                {
                    t = 0.0;
                    sq = F;
                }
                else
                {
                    t = -E / C;
                    sq = E * t + F;
                }
            }
        }
        else if (t < 0.0) // region 6
        {
            const double tmp0 = B + E;
            const double tmp1 = A + D;
            // Mirrors region 2 about corner b: the choice is between edge b-c and edge a-b, with s
            // and t exchanging roles.
            if (tmp1 > tmp0)
            {
                const double numer = tmp1 - tmp0;
                const double denom = A - 2.0 * B + C;
                if (numer >= denom)
                {
                    t = 1.0;
                    s = 0.0;
                    sq = C + 2.0 * E + F;
                }
                else
                {
                    t = numer / denom;
                    s = 1.0 - t;
                    sq = s * (A * s + B * t + 2.0 * D) + t * (B * s + C * t + 2.0 * E) + F;
                }
            }
            else
            {
                t = 0.0;
                if (tmp1 <= 0.0)
                {
                    s = 1.0;
                    sq = A + 2.0 * D + F;
                }
                else if (D >= 0.0)
                {
                    s = 0.0;
                    sq = F;
                }
                else
                {
                    s = -D / A;
                    sq = D * s + F;
                }
            }
        }
        else // region 1
        {
            // Beyond edge b-c, where s + t = 1. For p = (4, 4, 0) in that triangle, numer is 16
            // and denom, the squared edge length, is 32; s = 0.5 gives the point (2, 2, 0) and sq
            // = 8.
            const double numer = C + E - B - D;
            if (numer <= 0.0)
            {
                s = 0.0;
                t = 1.0;
                sq = C + 2.0 * E + F;
            }
            else
            {
                const double denom = A - 2.0 * B + C;
                if (numer >= denom)
                {
                    s = 1.0;
                    t = 0.0;
                    sq = A + 2.0 * D + F;
                }
                else
                {
                    s = numer / denom;
                    t = 1.0 - s;
                    sq = s * (A * s + B * t + 2.0 * D) + t * (B * s + C * t + 2.0 * E) + F;
                }
            }
        }
    }
    // Rounding can push a distance near zero slightly below it; clamping keeps the square root in
    // distanceToTriangle from giving NaN.
    return sq < 0.0 ? 0.0f : float(sq);
}

float distanceToTriangle(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                         const Ogre::Vector3& c)
{
    return std::sqrt(squaredDistanceToTriangle(p, a, b, c));
}

// The angle is in radians and axis should be a unit vector, as the Ogre matrix builder expects.
Ogre::Matrix4 rotationAboutPoint(const Ogre::Vector3& point, const Ogre::Vector3& axis, float angle)
{
    Ogre::Matrix3 r;
    r.FromAngleAxis(axis, Ogre::Radian(angle));
    Ogre::Matrix4 rotation(r);
    Ogre::Matrix4 to;
    to.makeTrans(point);
    Ogre::Matrix4 back;
    back.makeTrans(-point);
    // Read from right to left: point moves to the origin, the rotation is applied, and the shift
    // is undone, so point stays fixed. Turning the origin by half pi about +z through (1, 0, 0)
    // gives (1, -1, 0).
    return to * rotation * back;
}
} // namespace geometry
