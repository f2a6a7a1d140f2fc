// Plane and space helpers: the intersection family, point classification and distances.
#include "GeometryHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry;
using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Corners run counter-clockwise and the first is not repeated at the end; the closing side is
// implied.
const std::vector<Vector2> unitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

TEST(GeometryHelpers, SegmentsIntersectTable)
{
    struct Case
    {
        const char* name;
        Vector2 a1, a2, b1, b2;
        bool expected;
    };
    // A crossing must pass two limits: a slightly widened parameter range, and a distance of at
    // most 0.001 from the segment's end. On a segment of length 1 both measure the same, so 1.0005
    // passes and 1.01 fails. Collinear segments count as parallel and give false even when they
    // overlap.
    const Case cases[] = {
        {"plain crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"meets at an end", {0, 0}, {1, 0}, {1, -1}, {1, 1}, true},
        {"0.0005 beyond the end, near it", {0, 0}, {1, 0}, {1.0005f, -1}, {1.0005f, 1}, true},
        {"beyond the widened range", {0, 0}, {1, 0}, {1.01f, -1}, {1.01f, 1}, false},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
        {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
        {"apart", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
    };
    for (const Case& c : cases)
    {
        Vector2 out;
        EXPECT_EQ(segmentsIntersect(c.a1, c.a2, c.b1, c.b2, out), c.expected) << c.name;
    }
    // Within the widened range but farther than 0.001 from the end: false, the crossing is still written.
    Vector2 out;
    const float length = 1000.0f; // parameter 1.0005 along a long segment is 0.5 beyond its end
    // The long segment separates the two limits: parameter 1.0005 is within the widened range, but
    // the point is 0.5 past the end. A caller may not take a written point as proof of a hit; the
    // return value decides.
    EXPECT_FALSE(segmentsIntersect({0, 0}, {length, 0}, {length * 1.0005f, -1}, {length * 1.0005f, 1}, out));
    EXPECT_NEAR(out.x, length * 1.0005f, 0.01f);
    // Parallel: out is a1.
    EXPECT_FALSE(segmentsIntersect({3, 4}, {5, 4}, {3, 5}, {5, 5}, out));
    EXPECT_EQ(out, Vector2(3, 4));
}

TEST(GeometryHelpers, LineAndRayIntersections)
{
    Vector2 out;
    // Lines have no ends, so a crossing at x = 5 counts although the first line is given by points
    // at 0 and 1.
    EXPECT_TRUE(intersectLines({0, 0}, {1, 0}, {5, -1}, {5, 1}, out));
    EXPECT_EQ(out, Vector2(5, 0));
    // Parallel lines overwrite the previous result with the first line's first point.
    EXPECT_FALSE(intersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1}, out));
    EXPECT_EQ(out, Vector2(0, 0));
    // The line comes first and the segment second; only the segment is bounded. Its y range of -1
    // to 1 reaches the line, the range of 1 to 2 does not.
    EXPECT_TRUE(intersectLineSegment({0, 0}, {1, 0}, {5, -1}, {5, 1}, out));
    EXPECT_FALSE(intersectLineSegment({0, 0}, {1, 0}, {5, 1}, {5, 2}, out));
    // A ray starts at its first point and runs on through the second, so the crossing may lie
    // beyond the second point but not before the first.
    EXPECT_TRUE(intersectRays({0, 0}, {1, 0}, {5, -1}, {5, 1}, out));
    EXPECT_FALSE(intersectRays({0, 0}, {1, 0}, {-5, -1}, {-5, 1}, out)); // behind the first ray
    EXPECT_FALSE(intersectRays({0, 0}, {1, 0}, {5, 1}, {5, 2}, out));    // behind the second ray
    EXPECT_TRUE(intersectRaySegment({0, 0}, {1, 0}, {5, -1}, {5, 1}, out));
    EXPECT_FALSE(intersectRaySegment({0, 0}, {1, 0}, {5, 1}, {5, 2}, out));
    // The crossing at x = -5 lies before the first point of the line, which is allowed for a line;
    // the same input fails for two rays.
    EXPECT_TRUE(intersectLineRay({0, 0}, {1, 0}, {-5, -1}, {-5, 1}, out));
    EXPECT_EQ(out, Vector2(-5, 0));
    EXPECT_FALSE(intersectLineRay({0, 0}, {1, 0}, {-5, 1}, {-5, 2}, out));
}

TEST(GeometryHelpers, ClassifyPointInPolygon)
{
    EXPECT_EQ(classifyPointInPolygon({0.5f, 0.5f}, unitSquare), 1);
    // The result is 1 inside, 0 on the boundary and -1 outside. A point 0.0005 past the top side
    // still counts as on the boundary.
    EXPECT_EQ(classifyPointInPolygon({0.5f, 1.0005f}, unitSquare), 0);
    EXPECT_EQ(classifyPointInPolygon({1, 1}, unitSquare), 0);
    EXPECT_EQ(classifyPointInPolygon({1.5f, 1.5f}, unitSquare), -1);
    EXPECT_EQ(classifyPointInPolygon({1.5f, 0.5f}, unitSquare), -1);
    // A point level with a vertex counts that vertex's sides once: diamond, left of its right corner.
    const std::vector<Vector2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Looking right from here, two sides meet at the corner (1, 0). Counting both would give an
    // even number and call the point outside. From (-2, 0) the same level passes two corners, one
    // crossing each, and the even total is correct.
    EXPECT_EQ(classifyPointInPolygon({0.5f, 0}, diamond), 1);
    EXPECT_EQ(classifyPointInPolygon({-2, 0}, diamond), -1);
    EXPECT_EQ(classifyPointInPolygon({0, 0}, {}), -1);
}

TEST(GeometryHelpers, Distances)
{
    Vector2 closest;
    // The nearest point is clamped to the end (2, 0), so the distance is that of a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(pointToSegmentDistance({5, 4}, {0, 0}, {2, 0}, closest), 5.0f);
    EXPECT_EQ(closest, Vector2(2, 0));
    EXPECT_FLOAT_EQ(squaredPointToSegmentDistance({1, 3}, {0, 0}, {2, 0}, closest), 9.0f);
    EXPECT_EQ(closest, Vector2(1, 0));
    Vector2 foot;
    // For a line the foot is not clamped: it lands at x = 7, far past the second point.
    EXPECT_FLOAT_EQ(distanceToLine({7, 2}, {0, 0}, {1, 0}, foot), 2.0f);
    EXPECT_EQ(foot, Vector2(7, 0));
    EXPECT_TRUE(isPointOnLine({7, 0.0005f}, {0, 0}, {1, 0}, 0.001f));
    EXPECT_FALSE(isPointOnSegment({7, 0}, {0, 0}, {1, 0}, 0.001f));
    // The tolerance also extends the segment past its ends, so 0.0005 beyond still counts.
    EXPECT_TRUE(isPointOnSegment({1.0005f, 0}, {0, 0}, {1, 0}, 0.001f));
    Vector3 closest3;
    EXPECT_FLOAT_EQ(pointToSegmentDistance3D({0, 0, -3}, {0, 0, 0}, {0, 0, 5}, closest3), 3.0f);
    // Half of 2 * 2, positive for counter-clockwise corners; swapping two corners flips the sign.
    EXPECT_FLOAT_EQ(signedTriangleArea({0, 0}, {2, 0}, {0, 2}), 2.0f);
    EXPECT_FLOAT_EQ(signedTriangleArea({0, 0}, {0, 2}, {2, 0}), -2.0f);
}

TEST(GeometryHelpers, DistanceToTriangleRegions)
{
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    struct Case
    {
        Vector3 p;
        float expected;
    };
    // The rows cover the inside, the three corners and the three sides, since the nearest feature
    // differs by region. For (3, 3, 0) the hypotenuse is the line x + y = 4, which gives (3 + 3 -
    // 4) / sqrt(2) = sqrt(2).
    const Case cases[] = {
        {{1, 1, 3}, 3.0f},              // above the inside
        {{-2, -2, 0}, std::sqrt(8.0f)}, // beyond corner a
        {{6, -1, 0}, std::sqrt(5.0f)},  // beyond corner b
        {{2, -3, 0}, 3.0f},             // below side ab
        {{-1, 2, 0}, 1.0f},             // left of side ac
        {{3, 3, 0}, std::sqrt(2.0f)},   // beyond the hypotenuse
        {{-1, 6, 0}, std::sqrt(5.0f)},  // beyond corner c
        {{2, 2, 0}, 0.0f},              // on the hypotenuse
    };
    for (const Case& k : cases)
        EXPECT_NEAR(distanceToTriangle(k.p, a, b, c), k.expected, 1e-4f) << k.p;
}

TEST(GeometryHelpers, SegmentCrossesTriangle)
{
    // Only a passage through the interior counts. Contact with a corner, a path within the plane,
    // or a hit closer than the tolerance to a side gives false, so neighbours that merely touch do
    // not register as crossing.
    const Vector3 a(0, 0, 0), b(3, 0, 0), c(0, 3, 0);
    EXPECT_TRUE(segmentCrossesTriangle({1, 1, -1}, {1, 1, 1}, a, b, c, 0.001f));  // through the centroid
    EXPECT_FALSE(segmentCrossesTriangle({0, 0, -1}, {0, 0, 1}, a, b, c, 0.001f)); // through a corner
    EXPECT_FALSE(segmentCrossesTriangle({0.5f, 0.5f, 0}, {2, 0.5f, 0}, a, b, c, 0.001f)); // in the plane
    EXPECT_FALSE(segmentCrossesTriangle({1, 1, 0.5f}, {1, 1, 2}, a, b, c, 0.001f));       // stops short
    EXPECT_FALSE(
        segmentCrossesTriangle({1, 0.0005f, -1}, {1, 0.0005f, 1}, a, b, c, 0.001f)); // within tolerance
}

TEST(GeometryHelpers, PlaneAndPolygonProjection)
{
    Vector3 out;
    const Ogre::Plane ground(Vector3::UNIT_Y, 0.0f);
    EXPECT_TRUE(intersectLinePlane({1, 5, 2}, {0, -1, 0}, ground, out));
    EXPECT_EQ(out, Vector3(1, 0, 2));
    // A direction that drops only 0.0005 per unit counts as parallel to the plane, and the output
    // falls back to the start point.
    EXPECT_FALSE(intersectLinePlane({1, 5, 2}, {1, 0.0005f, 0}, ground, out));
    EXPECT_EQ(out, Vector3(1, 5, 2));

    const std::vector<Vector3> square{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    EXPECT_EQ(projectOntoPolygon({2, 0, 2}, {0, 1, 0}, square, out), -1); // already in the plane
    // The point drops along the direction onto the polygon's plane and is classified there: (2, 0,
    // 2) is inside. From x = 9 it lands outside.
    EXPECT_EQ(projectOntoPolygon({2, 3, 2}, {0, -1, 0}, square, out), 1);
    EXPECT_TRUE(out.positionEquals(Vector3(2, 0, 2), 1e-5f));
    EXPECT_EQ(projectOntoPolygon({9, 3, 2}, {0, -1, 0}, square, out), -1);
    EXPECT_EQ(classifyPointInPolygon3D({4, 0, 4}, square), 0);
    // Two points span no plane, so the answer is -1.
    EXPECT_EQ(projectOntoPolygon({1, 1, 1}, {0, 1, 0}, {square[0], square[1]}, out), -1);
}

TEST(GeometryHelpers, Rotations)
{
    // A plane vector (x, y) corresponds to (x, 0, y) in space, so direction (0, 1) has to turn the
    // X axis onto +Z.
    const Ogre::Quaternion quarter = rotationFromDirection({0, 1});
    EXPECT_TRUE((quarter * Vector3::UNIT_X).positionEquals(Vector3(0, 0, 1), 1e-5f));
    const Ogre::Quaternion identity = rotationFromDirection({1, 0});
    EXPECT_TRUE(identity.equals(Ogre::Quaternion::IDENTITY, Ogre::Radian(1e-5f)));
    // Gives (0.6, -0.8). Both axes are checked because X alone would not fix the roll: Z must land
    // on (0.8, 0, 0.6).
    const Vector2 d = normalised(Vector2(3, -4));
    const Ogre::Quaternion q = rotationFromDirection(d);
    EXPECT_TRUE((q * Vector3::UNIT_X).positionEquals(Vector3(d.x, 0, d.y), 1e-5f));
    EXPECT_TRUE((q * Vector3::UNIT_Z).positionEquals(Vector3(-d.y, 0, d.x), 1e-5f));

    EXPECT_TRUE(rotateVector2({1, 0}, float(M_PI / 2)).positionEquals(Vector2(0, 1), 1e-6f));
    EXPECT_TRUE(rotateAboutVertical({1, 7, 0}, float(M_PI / 2)).positionEquals(Vector3(0, 7, 1), 1e-6f));
    // The offset from the pivot is what turns: (2, 0, 0) is (1, 0, 0) away from it, which becomes
    // (0, 1, 0), and adding the pivot gives (1, 1, 0).
    const Ogre::Matrix4 m = rotationAboutPoint({1, 0, 0}, Vector3::UNIT_Z, float(M_PI / 2));
    EXPECT_TRUE((m * Vector3(2, 0, 0)).positionEquals(Vector3(1, 1, 0), 1e-5f));
    // Rounding can push a cosine just above 1, where the standard acos returns NaN; the argument
    // is limited so that the angle becomes 0.
    EXPECT_FLOAT_EQ(arcCosine(1.0000001f), 0.0f);
}
