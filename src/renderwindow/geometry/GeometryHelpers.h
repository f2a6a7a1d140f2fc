// Plane and space geometry shared by outlines, profiles, holes, meshes and the in-view editors.
// All tolerances are absolute distances in the model's length unit unless stated otherwise.
#pragma once

#include <OgreMatrix4.h>
#include <OgrePlane.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <vector>

namespace geometry
{
// Both coordinates equal within the tolerance.
bool pointsEqual(const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance);

// Distance from p to the infinite line through a and b; foot receives the foot point.
float distanceToLine(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                     Ogre::Vector2& foot);
bool isPointOnLine(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b, float tolerance);
bool isPointOnSegment(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                      float tolerance);

// Line intersections. The first line runs through a1 and a2, the second through b1 and b2. Every
// function writes out in all cases: the crossing when it returns true, a1 otherwise (segmentsIntersect
// keeps the crossing when it lies just beyond an end by more than 0.001).
bool segmentsIntersect(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                       const Ogre::Vector2& b2, Ogre::Vector2& out);
bool intersectLineSegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                          const Ogre::Vector2& b2, Ogre::Vector2& out);
bool intersectRays(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                   const Ogre::Vector2& b2, Ogre::Vector2& out);
bool intersectRaySegment(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                         const Ogre::Vector2& b2, Ogre::Vector2& out);
bool intersectLineRay(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                      const Ogre::Vector2& b2, Ogre::Vector2& out);
bool intersectLines(const Ogre::Vector2& a1, const Ogre::Vector2& a2, const Ogre::Vector2& b1,
                    const Ogre::Vector2& b2, Ogre::Vector2& out);

// 1 inside, 0 on a side (within 0.001), -1 outside.
int classifyPointInPolygon(const Ogre::Vector2& p, const std::vector<Ogre::Vector2>& points);

// Positive when a, b, c run counter-clockwise.
float signedTriangleArea(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c);

float squaredPointToSegmentDistance(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                                    Ogre::Vector2& closest);
float pointToSegmentDistance(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b,
                             Ogre::Vector2& closest);
float squaredPointToSegmentDistance3D(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                                      Ogre::Vector3& closest);
float pointToSegmentDistance3D(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                               Ogre::Vector3& closest);

// Counter-clockwise by angle radians.
Ogre::Vector2 rotateVector2(const Ogre::Vector2& v, float angle);
Ogre::Vector3 rotateAboutVertical(const Ogre::Vector3& v, float angle);
// The rotation about +y that turns +x into (d.x, 0, d.y) for a unit plane direction d.
Ogre::Quaternion rotationFromDirection(const Ogre::Vector2& d);
float arcCosine(float x);

bool intersectLinePlane(const Ogre::Vector3& p, const Ogre::Vector3& dir, const Ogre::Plane& plane,
                        Ogre::Vector3& out);
// Moves p along dir onto the plane of the polygon and classifies it there; -1 when p already lies in the
// plane or the polygon has fewer than three points.
int projectOntoPolygon(const Ogre::Vector3& p, const Ogre::Vector3& dir,
                       const std::vector<Ogre::Vector3>& polygon, Ogre::Vector3& out);
// 1 when the angles seen from p sum to a full turn, 0 on a corner, -1 otherwise.
int classifyPointInPolygon3D(const Ogre::Vector3& p, const std::vector<Ogre::Vector3>& polygon);
// True when the segment p0-p1 pierces the triangle a, b, c farther than tolerance from its sides.
bool segmentCrossesTriangle(const Ogre::Vector3& p0, const Ogre::Vector3& p1, const Ogre::Vector3& a,
                            const Ogre::Vector3& b, const Ogre::Vector3& c, float tolerance);
// The same test against a triangle whose unit normal, triangleNormal(a, b, c), is known: for the many
// segments tested against one triangle.
Ogre::Vector3 triangleNormal(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c);
bool segmentCrossesTriangle(const Ogre::Vector3& p0, const Ogre::Vector3& p1, const Ogre::Vector3& a,
                            const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& n,
                            float tolerance);
float squaredDistanceToTriangle(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                                const Ogre::Vector3& c);
float distanceToTriangle(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b,
                         const Ogre::Vector3& c);
Ogre::Matrix4 rotationAboutPoint(const Ogre::Vector3& point, const Ogre::Vector3& axis, float angle);

// perp(v) = (-v.y, v.x); for a counter-clockwise outline perp(p[i] - p[i+1]) points outward.
inline Ogre::Vector2 perp(const Ogre::Vector2& v)
{
    return Ogre::Vector2(-v.y, v.x);
}
// Normalised copy; the zero vector stays zero.
Ogre::Vector2 normalised(const Ogre::Vector2& v);
inline float cross(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return a.x * b.y - a.y * b.x;
}
// Half the sum of cross(p[i], p[i+1]) over the closed polygon; positive when counter-clockwise.
float signedArea(const std::vector<Ogre::Vector2>& points);
} // namespace geometry
