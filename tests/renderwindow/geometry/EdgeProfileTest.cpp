// Edge profile records: validation limits, widths, cross-sections per type, mirrors and tilt, and
// copies that own their holes.
#include "EdgeProfile.h"
#include "codes/KindValue.h"

#include "GeometryHelpers.h"
#include "GeometrySettings.h"
#include "RoundHole.h"
#include "codes/ProfileType.h"

#include <gtest/gtest.h>

#include <cmath>

using Ogre::Vector2;

namespace
{
// Each count comes from its vector, so a test may give fewer values than a type can take. An empty
// list passes count 0 with a pointer that may be null. The returned record has no cross-section
// yet; a test calls buildCrossSection before it reads points.
EdgeProfile makeProfile(ProfileType type, std::vector<float> R, std::vector<float> V, std::vector<float> A,
                        bool mirrorH = false, bool mirrorV = false)
{
    EdgeProfile p;
    p.setProfileType(type);
    p.setParameters(R.data(), int(R.size()), V.data(), int(V.size()), A.data(), int(A.size()), mirrorH,
                    mirrorV);
    return p;
}

// isProfileValid receives bare pointers and no counts, so the lists are padded to 3 radii, 3 V
// values and 2 angles before the call. The vectors are taken by value, which keeps the resizing
// away from the case tables. A value left out of a row is therefore checked as 0.
bool valid(float h, ProfileType type, std::vector<float> R, std::vector<float> V, std::vector<float> A)
{
    R.resize(3, 0.0f);
    V.resize(3, 0.0f);
    A.resize(2, 0.0f);
    return EdgeProfile::isProfileValid(h, type, R.data(), V.data(), A.data());
}
} // namespace

TEST(EdgeProfile, ValidityLimits)
{
    // Values omitted from R, V and A reach the check as 0 through the padding in valid().
    struct Case
    {
        const char* name;
        float h;
        ProfileType type;
        std::vector<float> R, V, A;
        bool expected;
    };
    const float halfPi = Ogre::Math::HALF_PI;
    // Most limits are easiest to see as sums. A round-over needs radius plus V to equal the
    // height: 5 + 15.0005 misses 20 by 0.0005 and passes, while 5 + 15.002 misses by 0.002 and
    // fails. The V groove steps 10 + 10 exceed 18, and the bead steps 9 + 9 leave nothing of 18.
    // For the joinery block an angle of -1 passes but 0 does not, so the two are not
    // interchangeable.
    const Case cases[] = {
        {"height 0, no profile", 0, ProfileType::None, {}, {}, {}, false},
        {"height 0, round-over", 0, ProfileType::RoundOver, {5}, {15}, {}, false},
        {"no profile", 20, ProfileType::None, {}, {}, {}, true},
        {"unused code", 20, kindFromValue<ProfileType>(5), {}, {}, {}, true},
        {"round-over within 0.001", 20, ProfileType::RoundOver, {5}, {15.0005f}, {}, true},
        {"round-over off by 0.002", 20, ProfileType::RoundOver, {5}, {15.002f}, {}, false},
        {"round-over radius too small", 0.0005f, ProfileType::RoundOverCounter, {0.0005f}, {0}, {}, false},
        {"cove above the height", 10, ProfileType::Cove, {3}, {11}, {}, false},
        {"cove without radius", 10, ProfileType::CoveCounter, {0}, {5}, {}, false},
        {"chamfer", 18, ProfileType::Chamfer, {}, {6}, {0.5f}, true},
        {"chamfer at a right angle", 18, ProfileType::ChamferCounter, {}, {6}, {halfPi}, false},
        {"chamfer negative angle", 18, ProfileType::ChamferUpsideDown, {}, {6}, {-0.1f}, false},
        {"V groove", 18, ProfileType::VGroove, {}, {3, 3}, {1.0f}, true},
        {"V groove of nearly no angle", 18, ProfileType::VGroove, {}, {3, 3}, {0.0005f}, false},
        {"V groove steps above the height", 18, ProfileType::VGrooveUpsideDown, {}, {10, 10}, {1.0f}, false},
        {"bead", 18, ProfileType::Bead, {4}, {2, 2}, {}, true},
        {"bead steps fill the height", 18, ProfileType::BeadCounter, {4}, {9, 9}, {}, false},
        {"Roman", 18, ProfileType::RomanOgee, {3, 3, 2}, {2, 4}, {}, true},
        {"Roman without radii", 18, ProfileType::RomanOgeeCounter, {0, 0, 0}, {2, 4}, {}, false},
        {"tongue", 18, ProfileType::Tongue, {6}, {6, 6}, {}, true},
        {"tongue too shallow", 18, ProfileType::Channel, {0.0005f}, {6, 6}, {}, false},
        {"joinery without angle", 20, ProfileType::JoineryBlock, {10}, {8, -1}, {-1}, true},
        {"joinery with angle 0", 20, ProfileType::JoineryBlock, {10}, {8, -1}, {0}, false},
        {"joinery taller than the edge", 20, ProfileType::JoineryBlock, {10}, {21, -1}, {-1}, false},
        {"slanted wall", 10, ProfileType::SlantedWall, {}, {}, {0.2f}, true},
        {"slanted wall without slant", 10, ProfileType::SlantedWall, {}, {}, {0}, false},
        {"slanted wall at the vertical limit", 10, ProfileType::SlantedWall, {}, {}, {-halfPi}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valid(c.h, c.type, c.R, c.V, c.A), c.expected) << c.name;
}

// The plain shape and the two flags must agree for a code, since together they say which outline
// is meant and how it is turned. A code outside the families maps to itself with both flags false.
TEST(EdgeProfile, ProfileTypeFamilies)
{
    // code, its plain shape, counter-shape, upside down
    struct Case
    {
        ProfileType code, plain;
        bool counter, upsideDown;
    };
    const Case cases[] = {
        {ProfileType::RoundOver, ProfileType::RoundOver, false, false},
        {ProfileType::RoundOverCounter, ProfileType::RoundOver, true, false},
        {ProfileType::RoundOverUpsideDown, ProfileType::RoundOver, false, true},
        {ProfileType::CoveCounter, ProfileType::Cove, true, false},
        {ProfileType::CoveUpsideDown, ProfileType::Cove, false, true},
        {ProfileType::ChamferUpsideDown, ProfileType::Chamfer, false, true},
        {ProfileType::VGrooveCounter, ProfileType::VGroove, true, false},
        {ProfileType::BeadCounter, ProfileType::Bead, true, false},
        {ProfileType::BeadUpsideDown, ProfileType::Bead, false, true},
        {ProfileType::RomanOgeeCounter, ProfileType::RomanOgee, true, false},
        {ProfileType::RomanOgeeUpsideDown, ProfileType::RomanOgee, false, true},
        {ProfileType::Tongue, ProfileType::Tongue, false, false},
        {ProfileType::JoineryBlock, ProfileType::JoineryBlock, false, false},
        {ProfileType::SlantedWall, ProfileType::SlantedWall, false, false},
        // Unused codes belong to no family: 20 is not a Roman ogee, 17 not a bead.
        {kindFromValue<ProfileType>(5), kindFromValue<ProfileType>(5), false, false},
        {kindFromValue<ProfileType>(17), kindFromValue<ProfileType>(17), false, false},
        {kindFromValue<ProfileType>(20), kindFromValue<ProfileType>(20), false, false},
        {kindFromValue<ProfileType>(27), kindFromValue<ProfileType>(27), false, false},
    };
    for (const auto& c : cases)
    {
        // kindValue puts the numeric code in the failure message, which identifies rows whose code
        // has no enumerator name.
        EXPECT_EQ(profile::plainShape(c.code), c.plain) << kindValue(c.code);
        EXPECT_EQ(profile::isCounterShape(c.code), c.counter) << kindValue(c.code);
        EXPECT_EQ(profile::isUpsideDown(c.code), c.upsideDown) << kindValue(c.code);
    }
    // An unused code passes validation yet has width 0, so a valid result alone does not mean that
    // there is an outline to build.
    EXPECT_TRUE(valid(20, kindFromValue<ProfileType>(20), {}, {}, {}));
    EXPECT_FLOAT_EQ(
        makeProfile(kindFromValue<ProfileType>(20), {3, 3, 2}, {2, 4}, {}).getCrossSectionWidth(18), 0.0f);
}

TEST(EdgeProfile, WidthsAndDepth)
{
    // The width of a round-over is its radius. In the next check the parameters miss the height by
    // 0.002, and a profile that fails validation reports width 0 instead of its radius.
    EXPECT_FLOAT_EQ(makeProfile(ProfileType::RoundOver, {5}, {15}, {}).getCrossSectionWidth(20), 5.0f);
    EXPECT_FLOAT_EQ(makeProfile(ProfileType::RoundOver, {5}, {15.002f}, {}).getCrossSectionWidth(20), 0.0f);
    // The slope covers the height left above the straight part, 18 - 6 = 12, so the width is
    // tan(0.5) * 12, about 6.56.
    EXPECT_NEAR(makeProfile(ProfileType::Chamfer, {}, {6}, {0.5f}).getCrossSectionWidth(18),
                std::tan(0.5f) * 12.0f, 1e-4f);
    // A steep slant is limited to 0.95 of a right angle, about 1.492, before the tangent is taken.
    // The width is then about 127.1, where the given 1.5 would yield about 141. The tolerance is
    // wider here because the tangent is steep and the result large.
    EXPECT_NEAR(makeProfile(ProfileType::SlantedWall, {}, {}, {1.5f}).getCrossSectionWidth(10),
                std::tan(0.95f * Ogre::Math::HALF_PI) * 10.0f, 1e-2f);
    EXPECT_FLOAT_EQ(makeProfile(ProfileType::Tongue, {6}, {6, 6}, {}).getCrossSectionWidth(18), 6.0f);
    // The three Roman radii add up to the width: 3 + 3 + 2 = 8.
    EXPECT_FLOAT_EQ(makeProfile(ProfileType::RomanOgee, {3, 3, 2}, {2, 4}, {}).getCrossSectionWidth(18),
                    8.0f);
    // Width and depth are separate answers: the joinery block is 10 wide in cross-section but
    // reports depth 0.
    EdgeProfile joinery = makeProfile(ProfileType::JoineryBlock, {10}, {8, -1}, {-1});
    EXPECT_FLOAT_EQ(joinery.getCrossSectionWidth(20), 10.0f);
    EXPECT_FLOAT_EQ(joinery.getDepth(20), 0.0f);
    EdgeProfile cove = makeProfile(ProfileType::Cove, {4}, {6}, {});
    // The allowance is subtracted from the depth: radius 4 less 1 gives 3.
    cove.setDepthAllowance(1.0f);
    EXPECT_FLOAT_EQ(cove.getDepth(18), 3.0f);
}

TEST(EdgeProfile, CrossSectionPointCounts)
{
    // The sample counts below hold only for this curve tolerance, so the test stops here if it
    // differs. They fit an arc step of 2 * acos(1 - tolerance / radius), rounded up to whole
    // steps: radius 5 gives a step of about 0.0894, and a quarter turn of 1.5708 holds 17.6 of
    // them, hence 18 samples. Radius 20 gives 35.1, hence 36.
    ASSERT_FLOAT_EQ(GeometrySettings::getCurveTolerance(), 0.005f);
    struct Case
    {
        const char* name;
        ProfileType type;
        std::vector<float> R, V, A;
        float h;
        size_t points;
    };
    // An expected count is the flat corners plus the arc samples. The bead's radius comes from the
    // height left between its steps, (18 - 2 - 3) / 2 = 6.5. The rows with 0 points use parameters
    // that give no outline, and show that the build then yields nothing rather than part of a
    // shape.
    const Case cases[] = {
        {"round-over: two flats and 18 arc samples", ProfileType::RoundOver, {5}, {15}, {}, 20, 20},
        {"round-over as high as the edge", ProfileType::RoundOver, {20}, {0}, {}, 20, 1 + 36},
        {"counter round-over: a flat and 18 arc samples",
         ProfileType::RoundOverCounter,
         {5},
         {15},
         {},
         20,
         19},
        {"upside-down round-over: two flats and 18 samples",
         ProfileType::RoundOverUpsideDown,
         {5},
         {15},
         {},
         20,
         20},
        {"cove: three flats, 15 samples below -pi/2, the top", ProfileType::Cove, {4}, {6}, {}, 18, 19},
        {"counter cove: a flat and 16 samples", ProfileType::CoveCounter, {4}, {6}, {}, 18, 17},
        {"bead: 41 samples of a half circle of radius 6.5", ProfileType::Bead, {4}, {2, 3}, {}, 18, 41},
        {"counter bead: four flats and 41 samples", ProfileType::BeadCounter, {4}, {2, 3}, {}, 18, 45},
        {"Roman: three flats, 16 convex and 14 concave samples",
         ProfileType::RomanOgee,
         {3, 4, 2},
         {2, 4},
         {},
         15,
         33},
        {"Roman without fillet: the concave arc starts a step down",
         ProfileType::RomanOgee,
         {3, 4, 2},
         {0, 4},
         {},
         11,
         32},
        {"counter Roman", ProfileType::RomanOgeeCounter, {3, 4, 2}, {2, 4}, {}, 15, 32},
        {"upside-down Roman", ProfileType::RomanOgeeUpsideDown, {3, 4, 2}, {2, 4}, {}, 15, 33},
        {"chamfer with a straight part", ProfileType::Chamfer, {}, {6}, {0.5f}, 18, 4},
        {"counter chamfer", ProfileType::ChamferCounter, {}, {6}, {0.5f}, 18, 3},
        {"chamfer at a right angle is empty", ProfileType::Chamfer, {}, {6}, {Ogre::Math::HALF_PI}, 18, 0},
        {"V groove", ProfileType::VGroove, {}, {3, 3}, {1}, 18, 7},
        {"V groove steps above the height is empty", ProfileType::VGroove, {}, {10, 10}, {1}, 18, 0},
        {"counter V groove", ProfileType::VGrooveCounter, {}, {3, 3}, {1}, 18, 3},
        {"tongue with both cuts", ProfileType::Tongue, {6}, {4, 4}, {}, 18, 6},
        {"channel with both blocks", ProfileType::Channel, {6}, {4, 4}, {}, 18, 8},
        {"joinery block", ProfileType::JoineryBlock, {10}, {8, -1}, {-1}, 20, 4},
        {"slanted wall", ProfileType::SlantedWall, {}, {}, {-0.2f}, 10, 3},
        {"slanted wall without slant is empty", ProfileType::SlantedWall, {}, {}, {0}, 10, 0},
        {"unused code is empty", kindFromValue<ProfileType>(7), {1}, {1}, {1}, 10, 0},
    };
    for (const Case& c : cases)
    {
        EdgeProfile p = makeProfile(c.type, c.R, c.V, c.A);
        p.buildCrossSection(c.h);
        EXPECT_EQ(p.getPoints().size(), c.points) << c.name;
        // Points and normals are parallel lists, so an index into one must be good for the other.
        EXPECT_EQ(p.getNormals().size(), c.points) << c.name;
        if (c.points >= 3)
        {
            // An outline without mirrors runs counter-clockwise, which signedArea reports as
            // positive. This holds for the counter and upside-down shapes in the table too.
            EXPECT_GT(geometry::signedArea(p.getPoints()), 0.0f) << c.name;
            // A simple polygon of n points splits into n - 2 triangles with three indices each: 20
            // points give 18 triangles and 54 indices.
            EXPECT_EQ(p.getCapTriangles().size(), (c.points - 2) * 3) << c.name;
        }
        else
            EXPECT_TRUE(p.getCapTriangles().empty()) << c.name;
    }
}

TEST(EdgeProfile, RoundOverShapeAndCreases)
{
    EdgeProfile p = makeProfile(ProfileType::RoundOver, {5}, {15}, {});
    p.buildCrossSection(20);
    const auto& points = p.getPoints();
    // The checks below index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points[0], Vector2(0, 0));
    EXPECT_EQ(points[1], Vector2(5, 0));
    EXPECT_TRUE(points.back().positionEquals(Vector2(0, 20), 1e-4f));
    // Points 0 and 1 are the flat bottom. From index 2 on the points are samples of the arc around
    // (0, 15), where the straight part ends. Point 1, at (5, 0), is not on that arc.
    for (size_t i = 2; i < points.size(); ++i)
        EXPECT_NEAR(points[i].distance(Vector2(0, 15)), 5.0f, 1e-4f);
    // A point carries two normals, one for the side arriving at it and one for the side leaving
    // it; where they differ, the edge is a crease. Point 1 ends the bottom side, so its arriving
    // normal faces down. The last point's leaving normal belongs to the side that closes the
    // polygon along x = 0.
    EXPECT_EQ(p.getNormals()[1].arriving, Vector2(0, -1));
    EXPECT_TRUE(p.getNormals().back().leaving.positionEquals(Vector2(-1, 0), 1e-6f));
    EXPECT_TRUE(p.getNormals()[2].arriving.positionEquals(Vector2(1, 0), 1e-6f)); // smooth arc normal

    // As high as the edge: no (R, 0) point, the crease at the first arc sample.
    EdgeProfile full = makeProfile(ProfileType::RoundOver, {20}, {0}, {});
    // With radius 20 on height 20 the arc itself starts at (20, 0). A separate corner there would
    // be a duplicate point, so the first sample has to carry the bottom side's normal.
    full.buildCrossSection(20);
    EXPECT_TRUE(full.getPoints()[1].positionEquals(Vector2(20, 0), 1e-5f));
    EXPECT_EQ(full.getNormals()[1].arriving, Vector2(0, -1));
}

TEST(EdgeProfile, JoineryBlockAndSlantedWallPoints)
{
    // The block is 8 high on an edge of 20. With -1 as the second V value it sits in the middle,
    // from (20 - 8) / 2 = 6 up to 14.
    EdgeProfile tenon = makeProfile(ProfileType::JoineryBlock, {10}, {8, -1}, {0.3f});
    tenon.setJoineryType(JoineryType::Tenon); // a tenon ignores the angle
    tenon.buildCrossSection(20);
    std::vector<float> ys;
    for (const Vector2& p : tenon.getPoints())
        ys.push_back(p.y);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 6.0f);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 14.0f);
    // The minimum and maximum alone would let a slanted corner through; requiring one of the two
    // levels at each point proves that both sides are straight.
    for (const Vector2& p : tenon.getPoints())
        EXPECT_TRUE(p.y == 6.0f || p.y == 14.0f);

    // The parameters equal the tenon's, so the joinery type alone decides whether the angle of 0.3
    // takes effect.
    EdgeProfile dovetail = makeProfile(ProfileType::JoineryBlock, {10}, {8, -1}, {0.3f});
    dovetail.setJoineryType(JoineryType::ThroughDovetail);
    dovetail.buildCrossSection(20);
    bool narrowed = false;
    // A point at x = 0 strictly between the two levels shows that the block is narrower there than
    // its full 8.
    for (const Vector2& p : dovetail.getPoints())
        narrowed = narrowed || (p.x == 0.0f && p.y > 6.0f && p.y < 14.0f);
    EXPECT_TRUE(narrowed);

    // The sign of the slant does not reach these points: -0.2 gives a triangle with a positive
    // base of 10 * tan(0.2), about 2.03.
    EdgeProfile wall = makeProfile(ProfileType::SlantedWall, {}, {}, {-0.2f});
    wall.buildCrossSection(10);
    ASSERT_EQ(wall.getPoints().size(), 3u);
    const float d = 10.0f * std::tan(0.2f);
    std::vector<Vector2> expected{{0, 0}, {d, 0}, {0, 10}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(wall.getPoints()[i].positionEquals(expected[i], 1e-5f)) << i;
}

TEST(EdgeProfile, MirrorsAndTilt)
{
    // One mirror turns the polygon clockwise; both together turn it back. It stays in [0, d] x [0, h].
    const float d = std::tan(0.5f) * 12.0f;
    for (const auto& flags :
         {std::make_pair(true, false), std::make_pair(false, true), std::make_pair(true, true)})
    {
        EdgeProfile mirrored = makeProfile(ProfileType::Chamfer, {}, {6}, {0.5f}, flags.first, flags.second);
        mirrored.buildCrossSection(18);
        // A plain sign flip would move the outline to negative coordinates. The mirrors have to
        // reflect within the profile's own box, about 6.56 by 18, so that the profile stays on its
        // edge.
        for (const Vector2& p : mirrored.getPoints())
        {
            EXPECT_GE(p.x, -1e-4f);
            EXPECT_LE(p.x, d + 1e-4f);
            EXPECT_GE(p.y, -1e-4f);
            EXPECT_LE(p.y, 18.0f + 1e-4f);
        }
        // True for exactly one mirror. A single reflection reverses the winding and makes the
        // signed area negative; a second one restores it.
        const bool once = flags.first != flags.second;
        EXPECT_EQ(geometry::signedArea(mirrored.getPoints()) < 0.0f, once);
    }

    // A quarter turn: the vertical mirror uses the cross-section width, not the height.
    EdgeProfile turned = makeProfile(ProfileType::SlantedWall, {}, {}, {0.2f}, false, true);
    // After the quarter turn the outline's extent in y is its former width, about 2.03, and no
    // longer the height of 10. Mirroring with the height would place it 10 - 2.03 = 7.97 too high,
    // which the check of minY would catch.
    turned.setTilt(Ogre::Math::HALF_PI);
    turned.buildCrossSection(10);
    const float width = turned.getCrossSectionWidth(10);
    float maxY = -1e9f, minY = 1e9f;
    for (const Vector2& p : turned.getPoints())
    {
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }
    EXPECT_NEAR(maxY - minY, width, 1e-4f);
    EXPECT_NEAR(minY, 0.0f, 1e-4f);
}

// The built outline is cached behind the dirty flag. Setters that change something raise the flag
// and buildCrossSection clears it, so a new height alone does not cause a rebuild.
TEST(EdgeProfile, RebuildsOnlyWhenDirty)
{
    EdgeProfile p = makeProfile(ProfileType::RoundOver, {5}, {15}, {});
    p.buildCrossSection(20);
    EXPECT_FALSE(p.isDirty());
    p.buildCrossSection(40); // no parameter change: the first result stays
    EXPECT_EQ(p.getLastHeight(), 20.0f);
    EXPECT_EQ(p.getPoints().size(), 20u);
    // Setting the type it already has leaves the flag down; only a real change raises it.
    p.setProfileType(ProfileType::RoundOver);
    EXPECT_FALSE(p.isDirty());
    p.setProfileType(ProfileType::Cove);
    EXPECT_TRUE(p.isDirty());
    // Parameters that stop fitting empty all three lists.
    EdgeProfile q = makeProfile(ProfileType::RoundOver, {5}, {15}, {});
    // This first build fills the lists, so finding them empty later proves that the second build
    // cleared them.
    q.buildCrossSection(20);
    // 5 + 30 does not equal the height of 20, so this round-over fails validation. The angles go
    // in as a null pointer with count 0.
    const float R[1] = {5}, V[1] = {30};
    q.setParameters(R, 1, V, 1, nullptr, 0, false, false);
    q.buildCrossSection(20);
    EXPECT_TRUE(q.getPoints().empty());
    EXPECT_TRUE(q.getNormals().empty());
    EXPECT_TRUE(q.getCapTriangles().empty());
}

// The comparison covers shape: type and parameter values count, while the mirrors and the stretch
// along the edge do not. A caller that cares about those has to compare them separately.
TEST(EdgeProfile, DiffersFromIgnoresMirrorsAndStretch)
{
    EdgeProfile a = makeProfile(ProfileType::Chamfer, {}, {6}, {0.5f});
    EdgeProfile b = makeProfile(ProfileType::Chamfer, {}, {6}, {0.5f}, false, true);
    // This record now differs in both its vertical mirror and its stretch, and must still compare
    // as equal.
    b.setStretch(10, 20);
    EXPECT_FALSE(a.differsFrom(b));
    EXPECT_TRUE(a.differsFrom(makeProfile(ProfileType::Chamfer, {}, {6}, {0.6f})));
    // The numbers are identical here; the type code alone makes the difference.
    EXPECT_TRUE(a.differsFrom(makeProfile(ProfileType::ChamferUpsideDown, {}, {6}, {0.5f})));
    EdgeProfile stretch;
    stretch.setEdgeLength(600);
    stretch.setStretch(100, 200);
    EXPECT_TRUE(stretch.stopsShort(true));
    EXPECT_TRUE(stretch.stopsShort(false));
    // A stretch of (0, 0) stands for no limit, so neither value of the flag reports a profile that
    // stops short.
    stretch.setStretch(0, 0);
    EXPECT_FALSE(stretch.stopsShort(true));
    EXPECT_FALSE(stretch.stopsShort(false));
}

// Copies of a record once shared its hole pointers, and both destructors deleted them.
TEST(EdgeProfile, CopiesOwnTheirHoles)
{
    // Held by pointer so that the original can be destroyed midway while its copies live on.
    auto original = std::make_unique<EdgeProfile>();
    const int round = original->addRoundHole({10, 5}, {0, 0}, 8, 12, true);
    const int slot =
        original->addNonRoundHole(NonRoundHoleKind::Alternative, EdgeDirection::PlusY, {30, 5}, {0, 0}, {10, 4, 6}, true);
    EXPECT_EQ(original->getHoleCount(), 2);

    EdgeProfile copy(*original);
    // Declared first and assigned afterwards, so that the assignment operator runs; initialising
    // it from the original would run the copy constructor again.
    EdgeProfile assigned;
    assigned = *original;
    ASSERT_NE(copy.findHole(round), nullptr);
    // The hole is a different object but keeps its id, so ids handed out by the original still
    // find the matching hole in a copy. These comparisons need the original and must come before
    // the reset.
    EXPECT_NE(copy.findHole(round), original->findHole(round));
    EXPECT_EQ(copy.findHole(round)->getId(), round);
    EXPECT_NE(assigned.findHole(slot), original->findHole(slot));
    original.reset(); // the copies' holes outlive the original
    // The cast relies on the id: it was returned by addRoundHole, so the object found is a
    // RoundHole. Its diameter is still the 8 given there.
    EXPECT_EQ(static_cast<RoundHole*>(copy.findHole(round))->getDiameter(), 8.0f);

    // Removing an unknown id changes nothing.
    copy.removeHole(12345);
    EXPECT_EQ(copy.getHoleCount(), 2);
    copy.updateRoundHole(slot, {0, 0}, {0, 0}, 5, 5, true); // wrong kind: nothing happens
    EXPECT_EQ(copy.findHole(slot)->getContourType(), ContourClass::NonRoundHole);
    copy.removeHole(round);
    EXPECT_EQ(copy.findHole(round), nullptr);
    // One of the two holes was removed above, so the move hands over a single one. The source is
    // not used afterwards.
    EdgeProfile moved(std::move(copy));
    EXPECT_EQ(moved.getHoleCount(), 1);
}
