// Hole outlines: circle sampling, rectangles, abutting and merged holes, wall ranges, collision bodies
// and the sizes of the profiled walls.
#include "GeometryHelpers.h"
#include "GeometrySettings.h"
#include "MergedHole.h"
#include "MeshShape.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Calls update() before reading, so the same hole gives a fresh outline after a settings or
// profile change; the tessellation test relies on this. The result refers to the contour's own
// list, so it lasts no longer than the contour and can change at the next update.
const std::vector<Vector2>& pointsOf(Contour& c)
{
    c.update();
    return static_cast<const Contour&>(c).getPoints();
}
} // namespace

TEST(Hole, RoundHolePointCounts)
{
    const float t = GeometrySettings::getCurveTolerance();
    struct Case
    {
        float diameter;
        // At d = 4t the formula gives acos(0.5) = pi/3 and so just 3 points. At 3t it is
        // acos(1/3), about 1.23, and pi / 1.23 = 2.55 would floor to 2. At 0.5t the argument is
        // -3, outside the domain of acos. The last four cases therefore all expect the minimum of
        // 3.
        int expected;
    };
    // floor(pi / acos(1 - 2t/d)); small holes get at least three points and never a NaN count. A hole
    // below four tolerances once got fewer than three points, below one tolerance a NaN count.
    const Case cases[] = {
        {8.0f, int(std::floor(M_PI / std::acos(1.0 - 2.0 * t / 8.0)))},
        {35.0f, int(std::floor(M_PI / std::acos(1.0 - 2.0 * t / 35.0)))},
        {4.0f * t, 3},
        {3.0f * t, 3},
        {0.5f * t, 3},
        {0.0f, 3},
    };
    for (const Case& c : cases)
    {
        // The outline lies in the x-z plane: the centre (10, 0, 20) becomes (10, 20) in outline
        // coordinates, and y carries the depth.
        RoundHole hole(Vector3(10, 0, 20), c.diameter, 5);
        const auto& points = pointsOf(hole);
        EXPECT_EQ(int(points.size()), c.expected) << c.diameter;
        EXPECT_GE(points.size(), 3u);
        for (const Vector2& p : points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    RoundHole hole(Vector3(10, 0, 20), 8, 5);
    const auto& points = pointsOf(hole);
    // Centre (10, 20) plus radius 4 along x gives (14, 20).
    EXPECT_TRUE(points[0].positionEquals(Vector2(14, 20), 1e-5f)); // the first at angle 0
    // A positive area fixes the direction of travel: from +x towards +z, the same as the
    // rectangular outlines.
    EXPECT_GT(geometry::signedArea(points), 0.0f);
    EXPECT_EQ(hole.getDepthRange(), Vector2(0, 5));
}

TEST(Hole, RoundHoleWithAProfileGrowsButKeepsItsPointCount)
{
    RoundHole plain(Vector3(0, 0, 0), 10, 20);
    RoundHole profiled(Vector3(0, 0, 0), 10, 20);
    // The radius grows by 5 at the widest place, from 5 to 10. The point count must still follow
    // the plain diameter of 10, not the widened one.
    const float R[1] = {5}, V[1] = {15};
    profiled.setProfile(ProfileType::RoundOver, R, 1, V, 1, nullptr, 0, false, false);
    const auto& a = pointsOf(plain);
    const auto& b = pointsOf(profiled);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_NEAR(b[0].length(), 10.0f, 1e-4f);
    Ogre::AxisAlignedBox box;
    // The box must use the widened radius of 10 in x and z, while y still spans only the depth of
    // 20.
    profiled.getBoundingBox(box);
    EXPECT_EQ(box.getMinimum(), Vector3(-10, 0, -10));
    EXPECT_EQ(box.getMaximum(), Vector3(10, 20, 10));
}

TEST(Hole, NonRoundHoleOutlineAndBox)
{
    NonRoundHole slot(NonRoundHoleKind::Plain, Vector3(2, 1, 3), Vector3(10, 4, 6));
    // The offset is subtracted from the position: (2, 3) - (1, 1) puts the first corner at (1, 2),
    // and the size 10 by 6 puts the opposite one at (11, 8). Depth is not shifted; it runs from y
    // = 1 to 1 + 4 = 5.
    slot.setOffset(Vector2(1, 1));
    const std::vector<Vector2> expected{{1, 2}, {11, 2}, {11, 8}, {1, 8}};
    EXPECT_EQ(pointsOf(slot), expected);
    // Each point has two normals, one for the segment that starts there and one for the segment
    // that ends there. Point 1 is (11, 2): the side leaving it faces +x, and the side arriving
    // from (1, 2) faces -z.
    EXPECT_EQ(slot.getNormals()[1].leaving, Vector2(1, 0));
    EXPECT_EQ(slot.getNormals()[1].arriving, Vector2(0, -1));
    EXPECT_EQ(slot.getDepthRange(), Vector2(1, 5));
    Ogre::AxisAlignedBox box;
    slot.getBoundingBox(box);
    EXPECT_EQ(box.getMinimum(), Vector3(1, 1, 2));
    EXPECT_EQ(box.getMaximum(), Vector3(11, 5, 8));
}

TEST(Hole, Abutting)
{
    NonRoundHole a(NonRoundHoleKind::Alternative, Vector3(0, 0, 0), Vector3(10, 5, 10));
    NonRoundHole side(NonRoundHoleKind::Alternative, Vector3(10, 0, 0), Vector3(10, 5, 10));
    // Shares only the stretch z = 5 to 10 of the line x = 10 with the first hole; part of a side
    // is enough to abut.
    NonRoundHole shifted(NonRoundHoleKind::Alternative, Vector3(10, 0, 5), Vector3(10, 5, 10));
    // Covers x and z from 5 to 15, so it shares area with the first hole but no side lies on a
    // side.
    NonRoundHole overlapping(NonRoundHoleKind::Alternative, Vector3(5, 0, 5), Vector3(10, 5, 10));
    EXPECT_TRUE(a.abutsAlong(side));
    EXPECT_TRUE(a.abutsAlong(shifted));
    EXPECT_FALSE(a.abutsAlong(overlapping));
}

TEST(Hole, MergingRectanglesOfDifferentDepths)
{
    NonRoundHole shallow(NonRoundHoleKind::Alternative, Vector3(0, 0, 0), Vector3(10, 3, 10));
    NonRoundHole deep(NonRoundHoleKind::Alternative, Vector3(10, 0, 0), Vector3(10, 8, 10));
    // Declared after its members, so it is destroyed before them and can still reach them when it
    // releases them.
    MergedHole merged;
    ASSERT_TRUE(merged.tryAdd(&shallow));
    ASSERT_TRUE(merged.tryAdd(&deep));
    EXPECT_TRUE(shallow.isMerged());
    EXPECT_EQ(shallow.getMergedHole(), &merged);
    EXPECT_TRUE(merged.tryAdd(&deep)); // already a member
    const std::vector<Vector2> unionOutline{{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    // The points (10, 0) and (10, 10), where the two holes met, lie on straight sides of the union
    // and must not remain as corners.
    EXPECT_EQ(static_cast<const Contour&>(merged).getPoints(), unionOutline);

    // The shared side: no wall on the shallow hole, a partial wall below its depth on the deep one.
    const std::vector<int> shallowFlags{0, 1, 0, 0};
    EXPECT_EQ(shallow.getSegmentFlags(), shallowFlags);
    // Flags go by segment: 0 is a full wall, 1 no wall, 2 a wall over part of the depth. The
    // shared line x = 10 is segment 1 of the shallow hole, but segment 3 of the deep one, which
    // runs along it the other way.
    const std::vector<int> deepFlags{0, 0, 0, 2};
    EXPECT_EQ(deep.getSegmentFlags(), deepFlags);
    Vector2 range;
    EXPECT_FALSE(shallow.getWallRange(1, range));
    EXPECT_TRUE(deep.getWallRange(3, range));
    // The shallow hole opens the shared side from 0 to 3, so only 3 to 8 of the deep hole's wall
    // is left.
    EXPECT_EQ(range, Vector2(3, 8));
    EXPECT_TRUE(deep.getWallRange(0, range));
    EXPECT_EQ(range, Vector2(0, 8));
    EXPECT_FALSE(deep.getWallRange(9, range)); // beyond the flag list
    EXPECT_EQ(shallow.countWallSegments(), 3);

    // Starts from values that no hole here has, so the first check proves that the call wrote the
    // range.
    Vector2 depth(-1, -1);
    merged.depthRangeAt(Vector2(20, 0), depth);
    EXPECT_EQ(depth, Vector2(0, 8));
    // No member reaches (99, 99); the range of 0 to 8 from the call before must still be there
    // afterwards.
    merged.depthRangeAt(Vector2(99, 99), depth);
    EXPECT_EQ(depth, Vector2(0, 8));
    // The list has to contain every member; with the shallow hole left out the answer is false.
    EXPECT_TRUE(merged.allMembersIn({&shallow, &deep}));
    EXPECT_FALSE(merged.allMembersIn({&deep}));
}

TEST(Hole, MergingEqualDepthsRemovesBothWalls)
{
    NonRoundHole a(NonRoundHoleKind::Alternative, Vector3(0, 0, 0), Vector3(10, 5, 10));
    NonRoundHole b(NonRoundHoleKind::Alternative, Vector3(5, 0, 5), Vector3(10, 5, 10));
    {
        // The inner block ends the merged hole while both rectangles live on, so its effect on
        // them can be checked after the block.
        MergedHole merged;
        ASSERT_TRUE(merged.tryAdd(&a));
        ASSERT_TRUE(merged.tryAdd(&b));
        // Squares over 0 to 10 and 5 to 15 form a stepped union: three own corners from each, plus
        // the crossings at (10, 5) and (5, 10), make 8.
        EXPECT_EQ(static_cast<const Contour&>(merged).getPoints().size(), 8u);
        int noWall = 0;
        for (int flag : a.getSegmentFlags())
            noWall += flag == 1 ? 1 : 0;
        for (int flag : b.getSegmentFlags())
            noWall += flag == 1 ? 1 : 0;
        EXPECT_EQ(noWall, 2); // one side of each runs inside the other
        // Starts at 50 while the union ends at 15, so there is nothing to share and the merged
        // hole must refuse it.
        NonRoundHole far(NonRoundHoleKind::Alternative, Vector3(50, 0, 50), Vector3(1, 1, 1));
        EXPECT_FALSE(merged.tryAdd(&far));
    }
    EXPECT_FALSE(a.isMerged()); // the merged hole released its members
}

TEST(Hole, CollisionShapeSizes)
{
    NonRoundHole slot(NonRoundHoleKind::Alternative, Vector3(0, 2, 0), Vector3(10, 4, 6));
    // The caller owns the returned shape, so it goes straight into a unique_ptr.
    std::unique_ptr<MeshShape> body(slot.buildCollisionShape(true));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getVertexCount(), 8);
    // Each of the 4 sides takes two triangles, 6 indices, and each of the two end faces takes two
    // more triangles: 24 + 12 = 36.
    EXPECT_EQ(body->getIndexCount(), 6 * 4 + 2 * 6);
    EXPECT_EQ(body->getBoundingBox().getMinimum(), Vector3(0, 2, 0));
    EXPECT_EQ(body->getBoundingBox().getMaximum(), Vector3(10, 6, 6));
    // Both forms of the body must fill the same space, whatever their triangles are.
    std::unique_ptr<MeshShape> edgeForm(slot.buildCollisionShape(false));
    EXPECT_EQ(edgeForm->getBoundingBox().getMaximum(), Vector3(10, 6, 6));

    RoundHole drill(Vector3(0, 0, 0), 8, 10);
    std::unique_ptr<MeshShape> round(drill.buildCollisionShape(true));
    const int n = int(pointsOf(drill).size());
    // An end face with n corners splits into n - 2 triangles. With n = 4 this formula gives the 36
    // of the rectangular hole above.
    EXPECT_EQ(round->getIndexCount(), 6 * n + 2 * (n - 2) * 3);
}

TEST(Hole, WallMeshSizesMatchWhatIsWritten)
{
    // Builds the walls into scratch buffers and hands back the counts that the builder reported,
    // to be compared with the sizes promised by getWallMeshSize().
    const auto build = [](Hole& hole, int& vertices, int& indices)
    {
        // Eight floats and one colour for each of up to 20000 vertices. The request as filled in
        // here carries no buffer lengths, so holes used in this test must stay within these sizes.
        std::vector<float> v(8 * 20000);
        std::vector<uint32_t> c(20000);
        std::vector<uint16_t> i(60000);
        int vertexCount = 0, indexCount = 0;
        Ogre::AxisAlignedBox box;
        SweepSegmentRequest r;
        r.vertexCount = &vertexCount;
        r.indexCount = &indexCount;
        r.vertices = v.data();
        r.colours = c.data();
        r.indices = i.data();
        r.bounds = &box;
        const bool ok = hole.buildWallMesh(r, 18.0f);
        vertices = vertexCount;
        indices = indexCount;
        return ok;
    };
    const float R[1] = {2}, V[1] = {3};
    RoundHole drill(Vector3(0, 0, 0), 20, 5);
    int sizeV, sizeI, writtenV, writtenI;
    drill.getWallMeshSize(sizeV, sizeI);
    EXPECT_EQ(sizeV, 0);
    // Without a profile there is nothing to build: the size is 0 and the build reports false.
    EXPECT_FALSE(build(drill, writtenV, writtenI));
    drill.setProfile(ProfileType::RoundOver, R, 1, V, 1, nullptr, 0, false, false);
    drill.getWallMeshSize(sizeV, sizeI);
    ASSERT_TRUE(build(drill, writtenV, writtenI));
    EXPECT_EQ(writtenV, sizeV);
    EXPECT_EQ(writtenI, sizeI);
    const int n = int(pointsOf(drill).size());
    int ringV, ringI, m, k;
    drill.getProfile().getSweepSize(ringV, ringI, m, k);
    // The sweep size covers one segment with a ring of vertices at both ends, so ringV / 2 is one
    // ring. A closed chain of n segments needs n + 1 rings, as the first position is repeated at
    // the end.
    EXPECT_EQ(sizeV, ringV / 2 * (n + 1));
    EXPECT_EQ(sizeI, n * ringI);

    NonRoundHole pocket(NonRoundHoleKind::Alternative, Vector3(0, 0, 0), Vector3(30, 5, 20));
    const float A[1] = {0.5f};
    // Profiles on two neighbouring edges, so the sizes must also agree where two profiled walls
    // share a corner.
    pocket.setEdgeProfile(0, ProfileType::Chamfer, nullptr, 0, V, 1, A, 1, false, false);
    pocket.setEdgeProfile(1, ProfileType::Chamfer, nullptr, 0, V, 1, A, 1, false, false);
    pocket.getWallMeshSize(sizeV, sizeI);
    ASSERT_TRUE(build(pocket, writtenV, writtenI));
    // Two zero sizes would also match each other; this makes sure that walls were really built.
    EXPECT_GT(sizeV, 0);
    EXPECT_EQ(writtenV, sizeV);
    EXPECT_EQ(writtenI, sizeI);
}

TEST(Hole, CopiesKeepTheIdAndLeaveTheMergedHole)
{
    NonRoundHole a(NonRoundHoleKind::Alternative, Vector3(0, 0, 0), Vector3(10, 5, 10));
    NonRoundHole b(NonRoundHoleKind::Alternative, Vector3(10, 0, 0), Vector3(10, 5, 10));
    EXPECT_NE(a.getId(), b.getId());
    MergedHole merged;
    merged.tryAdd(&a);
    merged.tryAdd(&b);
    std::unique_ptr<Hole> copy(a.clone());
    // The id passes to the copy although separately made holes differ; membership in the merged
    // hole does not pass on.
    EXPECT_EQ(copy->getId(), a.getId());
    EXPECT_FALSE(copy->isMerged());
    {
        // Starts at x = 20, where the second hole ends, so it joins as the third member through a
        // shared side.
        NonRoundHole c(NonRoundHoleKind::Alternative, Vector3(20, 0, 0), Vector3(10, 5, 10));
        ASSERT_TRUE(merged.tryAdd(&c));
    } // c leaves the merged hole when it goes
    EXPECT_EQ(merged.getMembers().size(), 2u);
}

// Random pairs of rectangles: a merge builds the union (area of both less the overlap); holes that
// only touch at a corner, or lie one inside the other, are not merged (once they gave a union of one
// hole alone, or an empty one).
TEST(Hole, MergingRandomRectanglesBuildsTheirUnion)
{
    std::mt19937 rng(11);
    // The engine's sequence is fixed by its seed, but the standard leaves the mapping of
    // uniform_int_distribution open, so the pairs repeat only with the same library.
    std::uniform_int_distribution<int> u(0, 20);
    int merges = 0;
    for (int round = 0; round < 600; ++round)
    {
        // The halving is done in integers, so sizes are whole numbers from 2 to 12 and no
        // rectangle is empty. Whole coordinates also keep the comparisons below exact.
        const float ax = float(u(rng)), az = float(u(rng)), aw = 2.0f + float(u(rng) / 2),
                    ad = 2.0f + float(u(rng) / 2);
        const float bx = float(u(rng)), bz = float(u(rng)), bw = 2.0f + float(u(rng) / 2),
                    bd = 2.0f + float(u(rng) / 2);
        NonRoundHole a(NonRoundHoleKind::Alternative, Vector3(ax, 0, az), Vector3(aw, 5, ad));
        NonRoundHole b(NonRoundHoleKind::Alternative, Vector3(bx, 0, bz), Vector3(bw, 3, bd));
        MergedHole merged;
        ASSERT_TRUE(merged.tryAdd(&a));
        // Positive is the length of the overlap, zero means the edges touch, negative is a gap.
        // With a from 0 to 10 and b starting at 10, ox is 0.
        const float ox = std::min(ax + aw, bx + bw) - std::max(ax, bx);
        const float oz = std::min(az + ad, bz + bd) - std::max(az, bz);
        // Equal rectangles and ones that share sides from within count as contained too, hence the
        // inclusive comparisons.
        const bool contained = (ax >= bx && az >= bz && ax + aw <= bx + bw && az + ad <= bz + bd) ||
                               (bx >= ax && bz >= az && bx + bw <= ax + aw && bz + bd <= az + ad);
        // When ox and oz are both 0 the holes meet in a single point, which is not enough for a
        // merge.
        const bool shareSideOrArea = ox >= 0.0f && oz >= 0.0f && (ox > 0.0f || oz > 0.0f);
        const bool added = merged.tryAdd(&b);
        SCOPED_TRACE(round);
        EXPECT_EQ(added, shareSideOrArea && !contained);
        if (!added)
            continue;
        ++merges;
        // Two squares of side 10 shifted by (5, 5) give 100 + 100 - 25 = 175.
        const float expected = aw * ad + bw * bd - std::max(0.0f, ox) * std::max(0.0f, oz);
        EXPECT_NEAR(geometry::signedArea(static_cast<const Contour&>(merged).getPoints()), expected, 1e-3f);
    }
    // Guards against a run in which nearly all pairs are refused and the area check is hardly ever
    // reached.
    EXPECT_GT(merges, 100);
}

TEST(Hole, DisplayTessellationCutsCoarserOnlyWhileItLasts)
{
    const double exact = GeometrySettings::getCurveTolerance();
    const double display = GeometrySettings::getDisplayCurveTolerance();
    ASSERT_GT(display, exact);
    // The formula of the point count test for diameter 8, without the minimum of three, so both
    // tolerances must be small against the diameter.
    const auto count = [](double tolerance)
    { return int(std::floor(M_PI / std::acos(1.0 - 2.0 * tolerance / 8.0))); };
    RoundHole hole(Vector3(10, 0, 20), 8, 5);
    const float R[1] = {5}, V[1] = {15};
    EdgeProfile profile;
    profile.setProfileType(ProfileType::RoundOver);
    profile.setParameters(R, 1, V, 1, nullptr, 0, false, false);
    profile.buildCrossSection(20);
    // Kept as a number, because the cross-section is built again below in the same profile object.
    const size_t exactSection = profile.getPoints().size();
    EXPECT_EQ(int(pointsOf(hole).size()), count(exact));

    // This switch is global. Between begin and end there are only EXPECT checks, which do not
    // leave the test, so the end call is reached even when one fails.
    GeometrySettings::beginDisplayTessellation();
    EXPECT_EQ(int(pointsOf(hole).size()), count(display));
    // The section has to be built again to pick up the coarser tolerance; the profile's parameters
    // stay as they were.
    profile.buildCrossSection(20);
    EXPECT_LT(profile.getPoints().size(), exactSection);
    // Disabled (exports of the meshes): exact even inside.
    GeometrySettings::setDisplayTessellationEnabled(false);
    EXPECT_EQ(int(pointsOf(hole).size()), count(exact));
    GeometrySettings::setDisplayTessellationEnabled(true);
    EXPECT_EQ(int(pointsOf(hole).size()), count(display));
    GeometrySettings::endDisplayTessellation();

    // Afterwards the exact outlines come back.
    EXPECT_EQ(int(pointsOf(hole).size()), count(exact));
    profile.buildCrossSection(20);
    EXPECT_EQ(profile.getPoints().size(), exactSection);
}
