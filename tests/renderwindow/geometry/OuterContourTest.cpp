// The board outline: building from control points, reversal, merging, self-intersection, editing
// operations and the profile insets.
#include "OuterContour.h"
#include "GeometryHelpers.h"
#include "GeometrySettings.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <gtest/gtest.h>

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Width and depth span the outline's plane and the middle value is the thickness. Each test gets
// an outline of its own and may change it freely.
OuterContour rectangle(float w = 600, float t = 18, float d = 400)
{
    OuterContour outline;
    outline.setRectangle(Vector3(w, t, d));
    return outline;
}

// Rebuilds the outline and returns a reference to its own list. A test that needs the old points
// after a further rebuild has to copy them first.
const std::vector<Vector2>& points(OuterContour& outline)
{
    outline.update();
    return static_cast<const Contour&>(outline).getPoints();
}

// Compares x and y separately against the tolerance, not the distance between the points.
bool near(const Vector2& a, const Vector2& b, float tolerance = 1e-3f)
{
    return a.positionEquals(b, tolerance);
}

// An empty list is passed on with count 0. The pointers lead into the by-value parameters, so they
// are good only for the duration of this call.
void setProfile(OuterContour& outline, int edge, ProfileType type, std::vector<float> R, std::vector<float> V,
                std::vector<float> A)
{
    outline.setEdgeContouring(edge, type, R.data(), int(R.size()), V.data(), int(V.size()), A.data(),
                              int(A.size()), false, false);
}
} // namespace

TEST(OuterContour, Rectangle)
{
    OuterContour outline = rectangle();
    const std::vector<Vector2> expected{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    EXPECT_EQ(points(outline), expected);
    EXPECT_EQ(outline.getThickness(), 18.0f);
    const auto& normals = outline.getNormals();
    // At corner (0, 0) the bottom side leaves, facing -y, and the left side arrives, facing -x.
    EXPECT_EQ(normals[0].leaving, Vector2(0, -1));
    EXPECT_EQ(normals[0].arriving, Vector2(-1, 0));
    EXPECT_EQ(normals[2].leaving, Vector2(0, 1));
    Ogre::AxisAlignedBox box;
    outline.getBoundingBox(box);
    // By default the box is flat, with both ends at the thickness of 18; only the full-height
    // setting brings its lower end down to 0.
    EXPECT_EQ(box.getMinimum(), Vector3(0, 18, 0));
    EXPECT_EQ(box.getMaximum(), Vector3(600, 18, 400));
    outline.setFullHeightBox(true);
    outline.getBoundingBox(box);
    EXPECT_EQ(box.getMinimum(), Vector3(0, 0, 0));
    // Four corners make two triangles with three entries each.
    EXPECT_EQ(outline.getTriangles({}).size(), 6u);
    EXPECT_FLOAT_EQ(outline.getControlPolygonArea(), 240000.0f);
    EXPECT_TRUE(outline.isOutlineValid());
}

TEST(OuterContour, ClockwiseControlPointsAreReversedWithoutProfiles)
{
    OuterContour outline;
    outline.setThickness(18);
    // These points go up the left side first, which is the reverse of the order the built outline
    // must have.
    for (const Vector2& p : {Vector2(0, 0), Vector2(0, 400), Vector2(600, 400), Vector2(600, 0)})
        outline.addEdge(p, nullptr, nullptr);
    // The points expected below are plain corners, so this chamfer must leave no inset on an
    // outline entered clockwise.
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    const std::vector<Vector2> expected{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    EXPECT_EQ(points(outline), expected);
    // Stretches renumbered as first := n - old end, end := n - old first.
    EXPECT_EQ(outline.getControlPoint(1)->firstIndex, 2);
    // Control point 1 ran from old index 1 to 2; with n = 4 it now runs from 4 - 2 = 2 to 4 - 1 =
    // 3. Its side is still the one between (0, 400) and (600, 400).
    EXPECT_EQ(outline.getControlPoint(1)->endIndex, 3);
    EXPECT_EQ(outline.getControlPoint(0)->firstIndex, 3);
    EXPECT_EQ(outline.getNormals()[1].leaving, Vector2(1, 0)); // still outward
}

TEST(OuterContour, CloseLeftPointsMergeAndSelfIntersectingOutlinesGetNoTriangles)
{
    OuterContour outline;
    outline.setThickness(18);
    // The second and third points are only about 0.054 apart, closer than the merge distance of
    // 0.1, yet both must stay.
    for (const Vector2& p :
         {Vector2(0, 0), Vector2(100, 0), Vector2(100.05f, 0.02f), Vector2(100, 100), Vector2(0, 100)})
        outline.addEdge(p, nullptr, nullptr);
    EXPECT_EQ(points(outline).size(), 5u); // stretches of a single point are left alone

    // A joinery mark 0.05 from the corner falls within 0.1 of it and is merged away.
    OuterContour marked = rectangle();
    const float R[1] = {10}, V[2] = {8, -1}, A[1] = {-1};
    marked.setEdgeJoinery(0, JoineryType::Tenon, R, 1, V, 2, A, 1);
    // The arguments are start and length, so the marks fall at 0.05 and 200.05. Four corners and
    // two marks would be 6 points; the first mark merges with the corner and leaves 5.
    marked.setEdgeProfileRange(0, 0.05f, 200);
    const auto& p = points(marked);
    EXPECT_EQ(p.size(), 5u);
    // The modulo also checks the closing side from the last point back to the first.
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_GE(p[i].distance(p[(i + 1) % p.size()]), 0.1f) << i;
    // Only the corner and the mark at 200.05 come before it.
    EXPECT_EQ(marked.getControlPoint(1)->firstIndex, 2);

    OuterContour bowTie;
    bowTie.setThickness(18);
    // The sides (0, 0) to (100, 100) and (100, 0) to (0, 100) cross at (50, 50).
    for (const Vector2& p : {Vector2(0, 0), Vector2(100, 100), Vector2(100, 0), Vector2(0, 100)})
        bowTie.addEdge(p, nullptr, nullptr);
    EXPECT_EQ(points(bowTie).size(), 4u);
    // The points are kept, but an outline that crosses itself has no clear inside, so it gets
    // neither normals nor triangles.
    EXPECT_TRUE(bowTie.getNormals().empty());
    EXPECT_TRUE(bowTie.getTriangles({}).empty());
    EXPECT_FALSE(bowTie.isOutlineValid());
    EXPECT_TRUE(bowTie.isSelfIntersecting(false));
}

TEST(OuterContour, GetEdgeOutsideTheListIsNull)
{
    OuterContour outline = rectangle();
    EXPECT_EQ(outline.getEdge(-1), nullptr);
    EXPECT_EQ(outline.getEdge(4), nullptr);
    EXPECT_NE(outline.getEdge(3), nullptr);
    // Neighbours wrap round the closed list: after 3 comes 0, and before 0 comes 3.
    EXPECT_EQ(outline.nextEdgeIndex(3), 0);
    EXPECT_EQ(outline.previousEdgeIndex(0), 3);
    EXPECT_EQ(outline.findEdgeIndex(outline.getControlPoint(2)), 2);
    // The outline is 600 wide, so a limit of 500 is exceeded; in the next check it fits a 600 by
    // 400 rectangle exactly, and touching the limit does not count as outside.
    EXPECT_TRUE(outline.isOutsideRectangle(Vector2(0, 0), Vector2(500, 500), true));
    EXPECT_FALSE(outline.isOutsideRectangle(Vector2(0, 0), Vector2(600, 400), false));
}

TEST(OuterContour, CurvedEdgesAreSampledWithTheOutlineTolerance)
{
    OuterContour outline = rectangle(100, 18, 100);
    ASSERT_TRUE(outline.convertEdgeToCurve(0));
    // Tangents are stored as absolute positions, not as directions. They lie 40 percent of the
    // edge length from each end: 40 and 100 - 40 = 60.
    EXPECT_EQ(outline.getControlPoint(0)->tangent2, Vector2(40, 0));
    EXPECT_EQ(outline.getControlPoint(1)->tangent1, Vector2(60, 0));
    // The edge is a curve already, so a second conversion is refused.
    EXPECT_FALSE(outline.convertEdgeToCurve(0));
    // A straight curve: the sampler gives only its start point before the next control point.
    EXPECT_EQ(points(outline).size(), 4u);
    int indices[2];
    ShapePoint copies[2];
    // Hands back the indices of the two control points it changes along with copies of their
    // former values, which is enough to put them back.
    ASSERT_TRUE(outline.convertEdgeToSegment(0, indices, copies));
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 1);
    EXPECT_TRUE(copies[0].hasFlagBit1()); // the values before the change
    EXPECT_FALSE(outline.getControlPoint(0)->hasFlagBit1());
    EXPECT_FALSE(outline.convertEdgeToSegment(0));

    // A bulging curve: many points, all between the two control points, first stretch from 0.
    const Vector2 t2(30, -40), t1(70, -40);
    // A null tangent means that the side next to it is straight; here only edge 0 between these
    // two points is curved.
    outline.setControlPoint(0, Vector2(0, 0), nullptr, &t2);
    outline.setControlPoint(1, Vector2(100, 0), &t1, nullptr);
    const auto& sampled = points(outline);
    EXPECT_GT(sampled.size(), 10u);
    EXPECT_EQ(outline.getControlPoint(0)->firstIndex, 0);
    // Behind the curve only the corners 1, 2 and 3 follow, so corner 1 sits three places before
    // the end.
    EXPECT_EQ(outline.getControlPoint(1)->firstIndex, int(sampled.size()) - 3);
    // Starts at 1 because the curve begins on y = 0 itself; endIndex belongs to the next control
    // point, also on y = 0, and is left out.
    for (int i = 1; i < outline.getControlPoint(0)->endIndex; ++i)
        EXPECT_LT(sampled[size_t(i)].y, 0.0f);
    EXPECT_TRUE(outline.isOutlineValid());
}

TEST(OuterContour, InsertCurvePointOnAStraightEdge)
{
    OuterContour outline = rectangle(100, 18, 100);
    int indices[2];
    ShapePoint copies[2];
    // Edge 0 is split into two curves of length 50, each with its tangents 40 percent from its
    // ends: 20 and 30 on the first half, 70 and 80 on the second.
    outline.insertCurvePointOnEdge(1, Vector2(50, 0), indices, copies);
    ASSERT_EQ(outline.getControlPointCount(), 5);
    EXPECT_TRUE(near(outline.getControlPoint(0)->tangent2, Vector2(20, 0)));
    EXPECT_TRUE(near(outline.getControlPoint(2)->tangent1, Vector2(80, 0)));
    EXPECT_TRUE(near(outline.getControlPoint(1)->tangent1, Vector2(30, 0)));
    EXPECT_TRUE(near(outline.getControlPoint(1)->tangent2, Vector2(70, 0)));
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 1);
    // The copy was taken before the edge became a curve.
    EXPECT_FALSE(copies[0].hasFlagBit1());

    // Splitting that curve keeps it a curve through the nearest point.
    outline.insertCurvePointOnEdge(1, Vector2(15, 3));
    EXPECT_EQ(outline.getControlPointCount(), 6);
    // The curve runs along y = 0, so the new point lands there and not at the given y = 3.
    EXPECT_NEAR(outline.getControlPoint(1)->point.y, 0.0f, 1e-3f);
}

TEST(OuterContour, PointInsertionAndRemoval)
{
    OuterContour outline = rectangle(100, 18, 100);
    // Index 4 is the end of the list, so the new point splits the closing side from (0, 100) back
    // to (0, 0).
    outline.insertPointOnEdge(4, Vector2(-10, 50));
    EXPECT_EQ(outline.getControlPointCount(), 5);
    EXPECT_EQ(points(outline).back(), Vector2(-10, 50));
    int index = -1;
    ShapePoint copy;
    EXPECT_TRUE(outline.removeControlPoint(4, &index, &copy));
    EXPECT_EQ(outline.getControlPointCount(), 4);
    EXPECT_TRUE(outline.removeControlPoint(0));
    // A closed outline needs three points, so a triangle gives none up.
    EXPECT_FALSE(outline.removeControlPoint(0)); // three left

    OuterContour spline = rectangle(100, 18, 100);
    // With no tangents given, they are placed halfway to the neighbours: (25, -5) towards (0, 0)
    // and (75, -5) towards (100, 0). The neighbours receive the same positions on their facing
    // sides.
    spline.insertSplinePoint(1, Vector2(50, -10), nullptr, nullptr);
    EXPECT_EQ(spline.getControlPoint(1)->tangent1, Vector2(25, -5));
    EXPECT_EQ(spline.getControlPoint(0)->tangent2, Vector2(25, -5));
    EXPECT_EQ(spline.getControlPoint(2)->tangent1, Vector2(75, -5));

    OuterContour curved = rectangle(100, 18, 100);
    // Both sides that meet at the point become curves, so the flags change on its neighbours 0 and
    // 2 as well.
    EXPECT_TRUE(curved.convertPointToCurve(1));
    EXPECT_TRUE(curved.getControlPoint(0)->hasFlagBit1());
    EXPECT_TRUE(curved.getControlPoint(2)->hasFlagBit0());
    EXPECT_FALSE(curved.convertPointToCurve(1));
}

TEST(OuterContour, InscribedOval)
{
    OuterContour outline = rectangle(600, 18, 400);
    // With true the result is a circle over the shorter side: diameter 400, centre (200, 200),
    // starting at the bottom point (200, 0).
    ASSERT_TRUE(outline.convertToInscribedOval(true));
    ASSERT_EQ(outline.getControlPointCount(), 4);
    const ShapePoint& first = *outline.getControlPoint(0);
    EXPECT_TRUE(near(first.point, Vector2(200, 0)));
    // 110.3568 is 0.551784 times the radius of 200, the tangent length with which a cubic curve
    // comes close to a quarter circle.
    EXPECT_TRUE(near(first.tangent1, Vector2(200 - 110.3568f, 0)));
    EXPECT_TRUE(near(first.tangent2, Vector2(200 + 110.3568f, 0)));
    EXPECT_TRUE(near(outline.getControlPoint(1)->point, Vector2(400, 200)));
    // The tolerance of 0.2 takes in both the curve's deviation from a true circle and the
    // sampling.
    for (const Vector2& p : points(outline))
        EXPECT_NEAR(p.distance(Vector2(200, 200)), 200.0f, 0.2f);

    OuterContour oval = rectangle(600, 18, 400);
    // The extra point widens the outline to x = 650, and the oval must fill that whole extent, so
    // its rightmost point lies at (650, 200). The five control points are replaced by four.
    oval.insertPointOnEdge(2, Vector2(650, 200));
    ASSERT_TRUE(oval.convertToInscribedOval(false));
    EXPECT_EQ(oval.getControlPointCount(), 4);
    EXPECT_TRUE(near(oval.getControlPoint(1)->point, Vector2(650, 200)));
}

TEST(OuterContour, Slant)
{
    OuterContour outline = rectangle(600, 18, 400);
    float angle = 0;
    Vector2 pivot, offset;
    const Vector2 size = outline.slant(2, 50, Vector2(600, 400), angle, pivot, offset);
    // A shift of 50 over the depth of 400 gives an angle of about 0.124 radians.
    EXPECT_FLOAT_EQ(angle, std::atan2(50.0f, 400.0f));
    EXPECT_EQ(pivot, Vector2(0, 0));
    // (0, 400) is sheared to (50, 400) and then turned about the origin.
    const Vector2 sheared = geometry::rotateVector2(Vector2(50, 400), angle) + offset;
    // The order matters: shear first, then turn about the pivot, then move by the offset that
    // slant() returned.
    EXPECT_TRUE(near(outline.getControlPoint(3)->point, sheared));
    EXPECT_GT(size.x, 0.0f);
    EXPECT_EQ(outline.getReferenceCorners().size(), 4u);

    std::vector<ShapePoint> list{ShapePoint(Vector2(0, 400), nullptr, nullptr)};
    // Unlike slant(), this only shears the listed points: (0, 400) moves by the full 50 in x and
    // is not turned.
    slantShapePoints(2, 50, Vector2(600, 400), list);
    EXPECT_EQ(list[0].point, Vector2(50, 400));
    // A slant of 0 must leave the list as it is, rather than undo the earlier shear.
    slantShapePoints(2, 0, Vector2(600, 400), list);
    EXPECT_EQ(list[0].point, Vector2(50, 400));
}

TEST(OuterContour, SavedStateAndCopiesKeepEdgeHolesSafe)
{
    OuterContour outline = rectangle();
    const int id = outline.addRoundEdgeHole(0, Vector2(100, 9), Vector2::ZERO, 8, 20, true);
    ASSERT_NE(outline.findEdgeHole(0, id), nullptr);
    // Must come before the removal, since restoring returns to what the outline held at this
    // moment.
    outline.saveState();
    outline.removeEdgeHole(0, id);
    EXPECT_EQ(outline.findEdgeHole(0, id), nullptr);
    ASSERT_TRUE(outline.restoreSavedState());
    EXPECT_NE(outline.findEdgeHole(0, id), nullptr);

    std::unique_ptr<OuterContour> clone(outline.clone());
    EXPECT_EQ(clone->getControlPointCount(), 4);
    // The clone has a hole object of its own under the same id, so destroying the clone below
    // cannot take the original's hole with it.
    EXPECT_NE(clone->findEdgeHole(0, id), outline.findEdgeHole(0, id));
    clone.reset();
    EXPECT_NE(outline.findEdgeHole(0, id), nullptr);

    OuterContour empty;
    // With no saved state there is nothing to go back to, and the call says so.
    EXPECT_FALSE(empty.restoreSavedState());
}

TEST(OuterContour, FullEdgeProfileInsetsTheEdgeBetweenItsCorners)
{
    OuterContour outline = rectangle();
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f}); // chamfer of depth tan(0.5) * 12
    const float depth = std::tan(0.5f) * 12.0f;
    const auto& p = points(outline);
    ASSERT_EQ(p.size(), 4u);
    // The edge moves in by about 6.56 and its ends slide along the left and right sides, so no
    // points are added and its length stays 600.
    EXPECT_TRUE(near(p[0], Vector2(0, depth)));
    EXPECT_TRUE(near(p[1], Vector2(600, depth)));
    EXPECT_TRUE(near(p[2], Vector2(600, 400)));
    EXPECT_TRUE(outline.getEdge(0)->isValid());
    EXPECT_FLOAT_EQ(outline.getEdge(0)->getEdgeLength(), 600.0f);
    EXPECT_EQ(outline.getNormals()[0].leaving, Vector2(0, -1));
    EXPECT_EQ(outline.getNormals()[0].arriving, Vector2(-1, 0));

    outline.setProfilesSuppressed(true);
    // Suppressing keeps the profile on the edge but rebuilds the outline with its plain corners.
    EXPECT_TRUE(near(points(outline)[0], Vector2(0, 0)));
}

TEST(OuterContour, PartialProfileInsertsSteps)
{
    OuterContour outline = rectangle();
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    // Start 100 and length 200 cover the edge from 100 to 300. Each end adds two points, one on
    // the edge and one at the profile's depth, so 4 corners become 8 points.
    outline.setEdgeProfileRange(0, 100, 200);
    const float depth = std::tan(0.5f) * 12.0f;
    const auto& p = points(outline);
    ASSERT_EQ(p.size(), 8u);
    const std::vector<Vector2> expected{{0, 0}, {100, 0}, {100, depth}, {300, depth}, {300, 0}, {600, 0}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(near(p[i], expected[i])) << i;
    const ShapePoint& cp = *outline.getControlPoint(0);
    // Start and end index the inset points (100, depth) and (300, depth), not the ones on the edge
    // before and after them.
    EXPECT_EQ(cp.profileStart, 2);
    EXPECT_EQ(cp.profileEnd, 3);
    // The stretch of the edge closes at the next corner, (600, 0), which the four inserted points
    // have pushed from index 1 to 5.
    EXPECT_EQ(cp.endIndex, 5);
    EXPECT_EQ(outline.getControlPoint(1)->firstIndex, 5);

    // Joinery: depth 0, the points at 100 and 300 only mark the stretch.
    OuterContour joined = rectangle();
    const float R[1] = {10}, V[2] = {8, -1}, A[1] = {-1};
    joined.setEdgeJoinery(0, JoineryType::Tenon, R, 1, V, 2, A, 1);
    joined.setEdgeProfileRange(0, 100, 200);
    const auto& q = points(joined);
    ASSERT_EQ(q.size(), 6u);
    EXPECT_TRUE(near(q[1], Vector2(100, 0)));
    EXPECT_TRUE(near(q[2], Vector2(300, 0)));
    // With no depth there is no step, so each end is a single point and the stretch runs from
    // index 1 to 2.
    EXPECT_EQ(joined.getControlPoint(0)->profileStart, 1);
    EXPECT_EQ(joined.getControlPoint(0)->profileEnd, 2);
}

TEST(OuterContour, ProfilesOnNeighbouringEdgesMeetAtTheCorner)
{
    OuterContour outline = rectangle();
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    setProfile(outline, 1, ProfileType::Chamfer, {}, {6}, {0.5f});
    const float depth = std::tan(0.5f) * 12.0f;
    const auto& p = points(outline);
    ASSERT_EQ(p.size(), 4u);
    // The two inset sides cross at about (593.44, 6.56), and this one point replaces the corner.
    EXPECT_TRUE(near(p[1], Vector2(600 - depth, depth)));
    EXPECT_TRUE(outline.isOutlineValid());
}

TEST(OuterContour, ProfileTooDeepForACurveLeavesTheOutlineAlone)
{
    // A convex arc of radius 50 as one edge, and a profile 60 deep.
    OuterContour outline;
    outline.setThickness(60);
    const float k = 0.551784f * 50.0f;
    // The tangents lie along the straight sides that adjoin, about 27.59 from each end: (77.59, 0)
    // and (100, 22.41). Together they round the corner at (100, 0) about the centre (50, 50).
    const Vector2 t2(50 + k, 0), t1(100, 50 - k);
    outline.addEdge(Vector2(50, 0), nullptr, &t2);
    outline.addEdge(Vector2(100, 50), &t1, nullptr);
    outline.addEdge(Vector2(100, 100), nullptr, nullptr);
    outline.addEdge(Vector2(0, 100), nullptr, nullptr);
    outline.addEdge(Vector2(0, 0), nullptr, nullptr);
    outline.setProfilesSuppressed(true);
    // A copy, since the list behind points() is filled again by the next build.
    const std::vector<Vector2> plain = points(outline);
    // Moving an arc of radius 50 inwards by 60 would pass its centre, so no inset curve exists.
    setProfile(outline, 0, ProfileType::Cove, {60}, {0}, {}); // a cove of radius 60 cuts 60 deep
    outline.setProfilesSuppressed(false);
    const auto& built = points(outline);
    EXPECT_FALSE(outline.getEdge(0)->isValid());
    // The build falls back to exactly the plain points, but the edge and the outline both report
    // themselves invalid, which is how a caller notices the refused profile.
    EXPECT_EQ(built, plain);
    EXPECT_FALSE(outline.isOutlineValid());
}

TEST(OuterContour, ProfileMeshSize)
{
    OuterContour outline = rectangle();
    for (int k = 0; k < 4; ++k)
        setProfile(outline, k, ProfileType::Chamfer, {}, {6}, {0.5f});
    // The mesh size depends on the built stretches and on the neighbours, so the outline must be
    // up to date before it is asked for.
    outline.update();
    int vertices = 0, indices = 0;
    outline.getProfileMeshSize(0, vertices, indices);
    // Continuing unchanged into both neighbours: no caps; one segment, a = 4 points.
    EXPECT_EQ(vertices, 2 * 4 * 2);
    // Each of the 4 sides of the cross-section takes two triangles along the single segment.
    EXPECT_EQ(indices, 6 * 4);

    OuterContour single = rectangle();
    setProfile(single, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    single.update();
    single.getProfileMeshSize(0, vertices, indices);
    // With plain neighbours both ends need a cap: 4 more vertices each, 16 + 8 = 24, and two
    // triangles each, 24 + 12 = 36 indices.
    EXPECT_EQ(vertices, 2 * 4 * 2 + 2 * 4);
    EXPECT_EQ(indices, 6 * 4 + 2 * 6);
    single.getProfileMeshSize(1, vertices, indices);
    EXPECT_EQ(vertices, 0);
}

TEST(OuterContour, OpeningsOfAHoleAcrossAnEdge)
{
    OuterContour outline = rectangle();
    // Covers x from 100 to 150 and z from -10 to 20, so it cuts the bottom side at 100 and 150; in
    // height it spans 2 to 2 + 6 = 8.
    NonRoundHole notch(NonRoundHoleKind::Alternative, Vector3(100, 2, -10), Vector3(50, 6, 30));
    outline.markOpenings(notch);
    const auto& p = points(outline);
    EXPECT_EQ(p.size(), 6u);
    const ShapePoint& cp = *outline.getControlPoint(0);
    ASSERT_EQ(cp.openings.size(), 1u);
    EXPECT_EQ(cp.openings[0].firstIndex, 1);
    EXPECT_EQ(cp.openings[0].lastIndex, 2);
    EXPECT_EQ(cp.openings[0].heightRange, Vector2(2, 8));
    EXPECT_EQ(cp.endIndex, 3);
    // The two cut points come before the corner and move it from index 1 to 3.
    EXPECT_EQ(outline.getControlPoint(1)->firstIndex, 3);
}

TEST(OuterContour, SmoothCornerGetsAStepFace)
{
    // A straight control point splits the bottom side; only its first half is profiled.
    OuterContour outline;
    outline.setThickness(18);
    // At (300, 0) the outline runs straight on, so the inset side and the plain one are parallel
    // and never cross; a step has to join them.
    for (const Vector2& p :
         {Vector2(0, 0), Vector2(300, 0), Vector2(600, 0), Vector2(600, 400), Vector2(0, 400)})
        outline.addEdge(p, nullptr, nullptr);
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    const float depth = std::tan(0.5f) * 12.0f;
    const auto& p = points(outline);
    const std::vector<Vector2> expected{{0, depth}, {300, depth}, {300, 0}, {600, 0}, {600, 400}, {0, 400}};
    // Stops here on a wrong count, because the loop below indexes by the expected list.
    ASSERT_EQ(p.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(near(p[i], expected[i])) << i;
    EXPECT_TRUE(outline.getEdge(0)->isValid());
    // Point 1 is (300, depth) and its segment drops to (300, 0); the material is on the right of
    // it, so it faces -x.
    EXPECT_TRUE(near(outline.getNormals()[1].leaving, Vector2(-1, 0))); // the step faces the cut-away side
}

TEST(OuterContour, ProfileStartingWithinThePreviousDepthStartsAtTheCorner)
{
    OuterContour outline = rectangle();
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    setProfile(outline, 1, ProfileType::Chamfer, {}, {6}, {0.5f});
    const float depth = std::tan(0.5f) * 12.0f;
    // Starts about 6.06 along the edge, inside the 6.56 that the profile of edge 0 already takes
    // away, so no room is left for a step.
    outline.setEdgeProfileRange(1, depth - 0.5f, 100);
    const auto& p = points(outline);
    EXPECT_TRUE(near(p[1], Vector2(600 - depth, depth)));
    // -1 means that there is no separate start point: the profile begins at the shared corner. Its
    // far end still has an index of its own.
    EXPECT_EQ(outline.getControlPoint(1)->profileStart, -1);
    EXPECT_GE(outline.getControlPoint(1)->profileEnd, 0);
    EXPECT_TRUE(outline.getEdge(1)->isValid());
}

TEST(OuterContour, GentleCurveIsInset)
{
    OuterContour outline;
    outline.setThickness(18);
    const Vector2 t2(200, -30), t1(400, -30);
    outline.addEdge(Vector2(0, 0), nullptr, &t2);
    outline.addEdge(Vector2(600, 0), &t1, nullptr);
    outline.addEdge(Vector2(600, 400), nullptr, nullptr);
    outline.addEdge(Vector2(0, 400), nullptr, nullptr);
    outline.setProfilesSuppressed(true);
    // Copied while the profile is suppressed, so the areas with and without the inset can be
    // compared at the end.
    const std::vector<Vector2> plain = points(outline);
    setProfile(outline, 0, ProfileType::Chamfer, {}, {6}, {0.5f});
    outline.setProfilesSuppressed(false);
    const auto& inset = points(outline);
    EXPECT_TRUE(outline.getEdge(0)->isValid());
    EXPECT_TRUE(outline.isOutlineValid());
    // Every point of the curved edge moved inward (up) from the plain curve.
    const ShapePoint& cp = *outline.getControlPoint(0);
    // The plain curve is lowest at its middle, 0.75 * -30 = -22.5. Inset points must all lie above
    // that; the first one belongs to the corner and is skipped.
    for (int i = cp.firstIndex + 1; i < cp.endIndex; ++i)
        EXPECT_GT(inset[size_t(i)].y, -22.5f);
    EXPECT_GT(geometry::signedArea(inset), 0.0f);
    EXPECT_LT(geometry::signedArea(inset), geometry::signedArea(plain));
}

TEST(OuterContour, CurvedEdgesFollowTheOutlineToleranceNotTheProfileOne)
{
    // Builds a new outline on every call, so each count comes from the tolerances in force at that
    // moment.
    const auto count = []
    {
        OuterContour outline = rectangle(100, 18, 100);
        const Vector2 t2(30, -40), t1(70, -40);
        outline.setControlPoint(0, Vector2(0, 0), nullptr, &t2);
        outline.setControlPoint(1, Vector2(100, 0), &t1, nullptr);
        return points(outline).size();
    };
    const size_t usual = count();
    // The tolerances are global and outlast the test, so the old value is kept and put back before
    // the outline tolerance is tried.
    const float curveTolerance = GeometrySettings::getCurveTolerance();
    GeometrySettings::setCurveTolerance(0.5f);
    EXPECT_EQ(count(), usual);
    GeometrySettings::setCurveTolerance(curveTolerance);
    GeometrySettings::setOutlineCurveTolerance(0.001f);
    // A finer outline tolerance must add points, which shows that this is the setting the curve
    // follows.
    EXPECT_GT(count(), usual);
    GeometrySettings::setOutlineCurveTolerance(0.01f);
}
