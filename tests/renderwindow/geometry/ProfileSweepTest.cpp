// The sweep of a profile cross-section along one segment into mesh buffers.
#include "EdgeProfile.h"

#include <gtest/gtest.h>

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// A 2 x 2 square cross-section: the tongue profile keeps the strip between its two cuts.
EdgeProfile squareProfile(bool mirrorVertical = false)
{
    EdgeProfile p;
    p.setProfileType(ProfileType::SlantedWall); // slanted wall: a triangle; replaced below by a block
    p.setProfileType(ProfileType::JoineryBlock);
    const float R[1] = {2}, V[2] = {2, 0}, A[1] = {-1};
    p.setParameters(R, 1, V, 2, A, 1, false, mirrorVertical);
    p.buildCrossSection(2);
    return p;
}

struct Buffers
{
    std::vector<float> vertices = std::vector<float>(8 * 200, -999.0f);
    std::vector<uint32_t> colours = std::vector<uint32_t>(200, 0);
    std::vector<uint16_t> indices = std::vector<uint16_t>(600, 0);
    int vertexCount = 0;
    int indexCount = 0;
    Ogre::AxisAlignedBox box;

    SweepSegmentRequest request(const Vector2& start, const Vector2& end)
    {
        SweepSegmentRequest r;
        r.vertexCount = &vertexCount;
        r.indexCount = &indexCount;
        r.start = start;
        r.end = end;
        const Vector2 c = (end - start).normalisedCopy();
        const Vector2 e(c.y, -c.x);
        r.startNormal = r.endNormal = e;
        r.startCut = r.endCut = e;
        r.vertices = vertices.data();
        r.colours = colours.data();
        r.indices = indices.data();
        r.bounds = &box;
        return r;
    }
    Vector3 position(int v) const
    {
        return Vector3(vertices[size_t(v) * 8], vertices[size_t(v) * 8 + 1], vertices[size_t(v) * 8 + 2]);
    }
};
} // namespace

TEST(ProfileSweep, SizesOfASquareCrossSection)
{
    EdgeProfile p = squareProfile();
    int vertices, indices, points, capIndices;
    p.getSweepSize(vertices, indices, points, capIndices);
    EXPECT_EQ(points, 4);
    EXPECT_EQ(capIndices, 6);
    EXPECT_EQ(vertices, 16);
    EXPECT_EQ(indices, 24);

    Buffers b;
    ASSERT_TRUE(p.buildSweepSegment(b.request({0, 0}, {10, 0})));
    EXPECT_EQ(b.vertexCount, 4 + 8 + 8 + 4);
    EXPECT_EQ(b.indexCount, 6 + 24 + 6);
    for (int i = 0; i < b.indexCount; ++i)
        EXPECT_LT(b.indices[size_t(i)], 24);
    EXPECT_EQ(b.colours[0], 0xFFFFFFFFu);
    EXPECT_EQ(b.colours[23], 0xFFFFFFFFu);
    EXPECT_FALSE(b.box.isNull());
}

TEST(ProfileSweep, JoinedInteriorSegmentReusesThePreviousRing)
{
    EdgeProfile p = squareProfile();
    Buffers b;
    b.vertexCount = 20;
    b.indexCount = 30;
    SweepSegmentRequest r = b.request({10, 0}, {20, 0});
    r.joinStart = r.joinEnd = r.interiorStart = 1;
    ASSERT_TRUE(p.buildSweepSegment(r));
    EXPECT_EQ(b.vertexCount, 28);
    EXPECT_EQ(b.indexCount, 54);
    int below = 0;
    for (int i = 30; i < 54; ++i)
    {
        EXPECT_LT(b.indices[size_t(i)], 28);
        EXPECT_GE(b.indices[size_t(i)], 12);
        below += b.indices[size_t(i)] < 20 ? 1 : 0;
    }
    EXPECT_GT(below, 0); // the side triangles refer to the 8 vertices before base
}

TEST(ProfileSweep, CutDirectionsPlaceTheRing)
{
    EdgeProfile p = squareProfile();
    // Square cut: the ring point of profile x lies at start + x e.
    Buffers square;
    ASSERT_TRUE(p.buildSweepSegment(square.request({0, 0}, {10, 0})));
    // Vertex 0 is the start cap's first point; e = (0, -1) for a segment along +x.
    for (int v = 0; v < 4; ++v)
    {
        const float x = p.getPoints()[size_t(v)].x;
        EXPECT_TRUE(square.position(v).positionEquals(Vector3(0, p.getPoints()[size_t(v)].y, -x), 1e-5f))
            << v;
    }
    // A 45 degree cut: start + x (e - c).
    Buffers mitre;
    SweepSegmentRequest r = mitre.request({0, 0}, {10, 0});
    r.startCut = Vector2(-1, -1).normalisedCopy();
    ASSERT_TRUE(p.buildSweepSegment(r));
    for (int v = 0; v < 4; ++v)
    {
        const float x = p.getPoints()[size_t(v)].x;
        EXPECT_TRUE(mitre.position(v).positionEquals(Vector3(-x, p.getPoints()[size_t(v)].y, -x), 1e-5f))
            << v;
    }
    // A cut along the segment meets no ring line: nothing advances.
    Buffers parallel;
    SweepSegmentRequest bad = parallel.request({0, 0}, {10, 0});
    bad.endCut = Vector2(1, 0);
    EXPECT_FALSE(p.buildSweepSegment(bad));
    EXPECT_EQ(parallel.vertexCount, 0);
    EXPECT_EQ(parallel.indexCount, 0);
}

TEST(ProfileSweep, FlipRestoresTheCrossSectionAndSetsTheWinding)
{
    EdgeProfile plain = squareProfile();
    EdgeProfile mirrored = squareProfile(true);
    const std::vector<Vector2> before = mirrored.getPoints();

    Buffers a, b;
    SweepSegmentRequest ra = a.request({0, 0}, {10, 0});
    SweepSegmentRequest rb = b.request({0, 0}, {10, 0});
    rb.flipHeights = 1;
    ASSERT_TRUE(plain.buildSweepSegment(ra));
    ASSERT_TRUE(mirrored.buildSweepSegment(rb));
    EXPECT_EQ(mirrored.getPoints(), before);
    // flipHeights on a vertically mirrored profile gives the unflipped winding.
    for (int i = 0; i < 6 + 24; ++i)
        EXPECT_EQ(a.indices[size_t(i)], b.indices[size_t(i)]) << i;

    // A failed call restores the points too, also with a quarter-turn tilt.
    EdgeProfile turned = squareProfile(true);
    turned.setTilt(Ogre::Math::HALF_PI);
    turned.buildCrossSection(2);
    const std::vector<Vector2> turnedBefore = turned.getPoints();
    Buffers c;
    SweepSegmentRequest rc = c.request({0, 0}, {10, 0});
    rc.flipHeights = 1;
    rc.startCut = Vector2(1, 0);
    EXPECT_FALSE(turned.buildSweepSegment(rc));
    EXPECT_EQ(turned.getPoints(), turnedBefore);
}

TEST(ProfileSweep, HeightToTheThirdComponentWithoutYUp)
{
    EdgeProfile p = squareProfile();
    p.setVerticalShift(1.0f); // profile heights 0 and 2 become 1 and 3
    Buffers b;
    SweepSegmentRequest r = b.request({0, 5}, {10, 5});
    r.yUp = 0;
    ASSERT_TRUE(p.buildSweepSegment(r));
    bool sawThree = false;
    for (int v = 0; v < 4; ++v)
    {
        const Vector3 pos = b.position(v);
        EXPECT_NEAR(pos.y, 5.0f - p.getPoints()[size_t(v)].x, 1e-5f); // the plan's second coordinate
        sawThree = sawThree || std::fabs(pos.z - 3.0f) < 1e-5f;
    }
    EXPECT_TRUE(sawThree);
}

TEST(ProfileSweep, EmptyCrossSectionWritesNothing)
{
    EdgeProfile none;
    none.buildCrossSection(10);
    Buffers b;
    EXPECT_TRUE(none.buildSweepSegment(b.request({0, 0}, {10, 0})));
    EXPECT_EQ(b.vertexCount, 0);
    EXPECT_EQ(b.indexCount, 0);
}

TEST(ProfileSweep, VerticalFacesGetTwoTexturePoints)
{
    EdgeProfile p = squareProfile();
    Buffers b;
    ASSERT_TRUE(p.buildSweepSegment(b.request({0, 0}, {10, 0})));
    // The start ring follows the start cap; its vertices 2o and 2o + 1 belong to the side o -> o + 1.
    const auto texture = [&b](int v)
    { return Vector2(b.vertices[size_t(v) * 8 + 6], b.vertices[size_t(v) * 8 + 7]); };
    for (int o = 0; o < 4; ++o)
    {
        const Vector2& from = p.getPoints()[size_t(o)];
        const Vector2& to = p.getPoints()[size_t((o + 1) % 4)];
        if (from.x != to.x)
            continue; // a face lying flat maps its two plan points
        EXPECT_GT(texture(4 + 2 * o).distance(texture(4 + 2 * o + 1)), 1.0f) << o;
    }
}
