// The contour family: orientation, classification, cutting one outline by another, normals and the
// cached triangulation with holes.
#include "CachedContour.h"
#include "CombinedContour.h"
#include "GeometryHelpers.h"
#include "MergedHole.h"
#include "NonRoundHole.h"
#include "TextureSettings.h"

#include <gtest/gtest.h>

#include <random>

using Ogre::Vector2;

namespace
{
// Builds outlines from axis-parallel rectangles and checks turning, containment, cutting, normals,
// triangulation and texture mapping on them. The helper lists the corners counter-clockwise from
// (x0, y0), and the expected point orders, side numbers and outward normals all rest on that.
// Cutting changes both sides of the call: the pieces receive what is left of the first outline,
// while the second is itself reduced to the shared part. Triangles are cached in the contour, so a
// different hole list needs a fresh one.
CachedContour square(float x0, float y0, float x1, float y1, const Ogre::Vector2& heights = {0, 1})
{
    CachedContour c;
    c.getPoints() = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    c.setHeightRange(heights);
    return c;
}

// A piece with one unset normal pair per point, so that the base operations on normals apply.
CachedContour withNormals(CachedContour c)
{
    // Normals run parallel to the points, one pair for each, so both lists must keep the same
    // length.
    c.getNormals().assign(c.getPoints().size(), NormalPair());
    return c;
}
} // namespace

TEST(Contour, MakeCounterClockwiseKeepsTheFirstPoint)
{
    CachedContour c;
    c.getPoints() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The result tells whether the outline was turned. Point 0 stays in front and the others
    // follow in reverse, so a second call finds nothing to do.
    EXPECT_TRUE(c.makeCounterClockwise(true));
    const std::vector<Vector2> expected{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(c.getPoints(), expected);
    EXPECT_FALSE(c.makeCounterClockwise(true));
}

TEST(Contour, PointInPolygon)
{
    const CachedContour c = square(0, 0, 1, 1);
    // The point lies 0.0005 above the top side, within the tolerance, and so counts as on the
    // outline: 0, against 1 for inside and -1 for outside.
    EXPECT_EQ(c.pointInPolygon({0.5f, 1.0005f}), 0);
    EXPECT_EQ(c.pointInPolygon({1, 1}), 0);
    EXPECT_EQ(c.pointInPolygon({0.5f, 0.5f}), 1);
    EXPECT_EQ(c.pointInPolygon({1.5f, 0.5f}), -1);
    EXPECT_EQ(CachedContour().pointInPolygon({0, 0}), -1);
}

TEST(Contour, ContainsContour)
{
    CachedContour outer = square(0, 0, 10, 10);
    CachedContour inner = square(2, 2, 4, 4);
    CachedContour touching = square(0, 2, 4, 4);
    CachedContour far = square(20, 20, 30, 30);
    EXPECT_EQ(outer.containsContour(inner, true), 1);
    // The flag decides about contact: with true, an outline that shares part of a side is not
    // contained (-1); with false it is reported as touching (0).
    EXPECT_EQ(outer.containsContour(touching, true), -1);
    EXPECT_EQ(outer.containsContour(touching, false), 0);
    EXPECT_EQ(outer.containsContour(far, false), -1);
}

TEST(Contour, CutsASquareByAnOverlappingOne)
{
    CachedContour unit = square(0, 0, 1, 1);
    // Reaches past the unit square above, below and to the right, so only its left side at x = 0.5
    // does any cutting.
    CachedContour other = square(0.5f, -0.5f, 1.5f, 1.5f);
    std::vector<CachedContour> pieces;
    ASSERT_TRUE(unit.intersects(other, pieces, true));
    ASSERT_EQ(pieces.size(), 1u);
    const std::vector<Vector2> left{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    EXPECT_EQ(pieces[0].getPoints(), left);
    EXPECT_GT(geometry::signedArea(pieces[0].getPoints()), 0.0f);

    // The cutting outline has been clipped in place to the shared half.
    const std::vector<Vector2> right{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}};
    EXPECT_EQ(static_cast<const Contour&>(other).getPoints(), right);
    // One flag for each side, in point order: bottom, right and top lie on the unit square's
    // outline.
    const std::vector<int> onOutline{1, 1, 1, 0}; // the side at x = 0.5 runs inside the unit square
    EXPECT_EQ(other.getSegmentFlags(), onOutline);
}

TEST(Contour, SquaresMeetingAtOneCornerDoNotCut)
{
    CachedContour a = square(0, 0, 1, 1);
    CachedContour b = square(1, 1, 2, 2);
    std::vector<CachedContour> pieces;
    // The two share the point (1, 1) but no area, so there is no cut and the list of pieces stays
    // empty.
    EXPECT_FALSE(a.intersects(b, pieces, true));
    EXPECT_TRUE(pieces.empty());
    CachedContour apart = square(5, 5, 6, 6);
    EXPECT_FALSE(a.intersects(apart, pieces, false));
    EXPECT_FALSE(a.outlinesCross(apart));
}

TEST(Contour, CutsAHoleThroughTheMiddleIntoTwoPieces)
{
    CachedContour board = square(0, 0, 10, 4);
    // Sticks out beyond both long sides, so the board falls into two pieces of 4 by 4, 32
    // together, and the slot shrinks to 2 by 4, which is 8.
    CachedContour slot = square(4, -1, 6, 5);
    std::vector<CachedContour> pieces;
    ASSERT_TRUE(board.intersects(slot, pieces, true));
    ASSERT_EQ(pieces.size(), 2u);
    float area = 0.0f;
    for (const CachedContour& piece : pieces)
    {
        EXPECT_GT(geometry::signedArea(piece.getPoints()), 0.0f);
        area += geometry::signedArea(piece.getPoints());
    }
    EXPECT_FLOAT_EQ(area, 32.0f);
    EXPECT_FLOAT_EQ(geometry::signedArea(static_cast<const Contour&>(slot).getPoints()), 8.0f);
}

TEST(Contour, Normals)
{
    CachedContour c = withNormals(square(0, 0, 1, 1));
    c.computeSharpNormals();
    // Point 1 is the corner (1, 0): the side arriving there runs along +x with outward normal (0,
    // -1), the one leaving it along +y with (1, 0).
    EXPECT_EQ(c.getNormals()[1].leaving, Vector2(1, 0));
    EXPECT_EQ(c.getNormals()[1].arriving, Vector2(0, -1));
    // An already set normal stays.
    CachedContour smooth = withNormals(square(0, 0, 1, 1));
    smooth.getNormals()[0].leaving = Vector2(0, -1);
    smooth.computeSmoothNormals();
    EXPECT_EQ(smooth.getNormals()[0].leaving, Vector2(0, -1));
    // The unset normal of corner 0 becomes the mean direction of its two sides, (-1, 0) and (0,
    // -1), at unit length.
    EXPECT_TRUE(smooth.getNormals()[0].arriving.positionEquals(geometry::normalised(Vector2(-1, -1)), 1e-6f));
}

TEST(Contour, InsertPointOnTheClosingSideTakesItsNormal)
{
    // The base insertion keeps normals; a non-round hole is a contour with normals.
    NonRoundHole hole(NonRoundHoleKind::Alternative, Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 1, 1));
    // Builds the outline and its normals, which the next lines read.
    hole.update();
    Contour& c = hole;
    // Taken as a copy before the insertion, which may move the list. Side 3 runs from the last
    // point back to the first, along x = 0.
    const Vector2 closing = c.getNormals()[3].leaving;
    // Index 4 is the end of the list, so the new point falls on the closing side. It lies in the
    // middle of a straight side, hence the same normal for arriving and leaving.
    c.insertPoint(4, Vector2(0, 0.5f));
    ASSERT_EQ(c.getPoints().size(), 5u);
    EXPECT_EQ(c.getPoints()[4], Vector2(0, 0.5f));
    EXPECT_EQ(c.getNormals()[4].leaving, closing);
    EXPECT_EQ(c.getNormals()[4].arriving, closing);
    EXPECT_EQ(closing, Vector2(-1, 0));
}

TEST(Contour, RemoveDuplicatePointsKeepsTheArrivingNormal)
{
    CachedContour c = withNormals(square(0, 0, 1, 1));
    // A near copy of point 1, only 0.0005 away. A normal pair goes in at the same index to keep
    // both lists parallel.
    c.getPoints().insert(c.getPoints().begin() + 2, Vector2(1, 0.0005f));
    c.getNormals().insert(c.getNormals().begin() + 2, NormalPair());
    // Only the first of the two close points has an arriving normal, and the merged point must
    // keep it.
    c.getNormals()[1].arriving = Vector2(0, -1);
    c.removeDuplicatePoints();
    ASSERT_EQ(c.getPoints().size(), 4u);
    EXPECT_EQ(c.getNormals()[1].arriving, Vector2(0, -1));
}

TEST(Contour, TrianglesAreCachedAndHolesOfAMergedHoleTriangulateTogether)
{
    CachedContour board = square(0, 0, 20, 10);
    // A hole's outline comes from the x and z of its position and size: a covers 2..6 both ways
    // and b covers 4..8, so they overlap in 4..6.
    NonRoundHole a(NonRoundHoleKind::Alternative, Ogre::Vector3(2, 0, 2), Ogre::Vector3(4, 1, 4));
    NonRoundHole b(NonRoundHoleKind::Alternative, Ogre::Vector3(4, 0, 4), Ogre::Vector3(4, 1, 4));
    NonRoundHole lone(NonRoundHoleKind::Alternative, Ogre::Vector3(14, 0, 2), Ogre::Vector3(2, 1, 2));
    a.update();
    b.update();
    lone.update();
    MergedHole merged;
    ASSERT_TRUE(merged.tryAdd(&a));
    ASSERT_TRUE(merged.tryAdd(&b));
    // The union of two squares overlapping at a corner has eight corners.
    ASSERT_EQ(static_cast<const Contour&>(merged).getPoints().size(), 8u);

    // Both members in the list: the merged outline replaces them.
    const std::vector<int> triangles = board.getTriangles({&a, &b, &lone});
    // A polygon with holes gives points + 2 * holes - 2 triangles: 4 + 8 + 4 points and two holes
    // make 18 triangles, 54 indices.
    EXPECT_EQ(triangles.size(), size_t(4 + 8 + 4 + 2 * 2 - 2) * 3);
    // Cached: another hole list changes nothing.
    EXPECT_EQ(board.getTriangles({}).size(), triangles.size());

    // Only one member in the list: it is a hole of its own.
    CachedContour other = square(0, 0, 20, 10);
    const std::vector<int> single = other.getTriangles({&a});
    // With one hole the same formula gives points + 2 - 2; four points in a would make 8
    // triangles.
    EXPECT_EQ(single.size(), size_t(4 + static_cast<const Contour&>(a).getPoints().size() + 2 - 2) * 3);
}

TEST(Contour, CombinedContourCutsOutAHoleAndTriangulatesItsPieces)
{
    CachedContour face = square(0, 0, 10, 4, {0, 18});
    CombinedContour combined(face);
    Ogre::AxisAlignedBox box;
    combined.getBoundingBox(box);
    // In the box, y is the height range and not the outline's second coordinate, so the maximum is
    // 18 rather than 4.
    EXPECT_EQ(box.getMaximum().y, 18.0f);
    ASSERT_EQ(combined.getPieces().size(), 1u);

    NonRoundHole slot(NonRoundHoleKind::Alternative, Ogre::Vector3(4, 0, -1), Ogre::Vector3(2, 5, 6));
    // The slot spans x 4..6 and crosses the whole face, leaving pieces at x 0..4 and 6..10.
    EXPECT_TRUE(combined.cutOut(slot));
    ASSERT_EQ(combined.getPieces().size(), 2u);
    EXPECT_EQ(combined.getPieces()[0].getHeightRange(), Vector2(0, 18));

    // Covers 1..2 both ways, wholly inside the first piece, so it takes part as a hole and not as
    // a further cut.
    NonRoundHole drill(NonRoundHoleKind::Alternative, Ogre::Vector3(1, 0, 1), Ogre::Vector3(1, 5, 1));
    drill.update();
    const std::vector<int>& triangles = combined.getTriangles({&drill});
    // The triangle indices count through this joint list of all pieces and holes, not through any
    // single piece.
    const std::vector<Vector2>& points = combined.getPoints();
    EXPECT_EQ(points.size(), 4u + 4u + 4u); // two pieces and the drill in the first
    double area = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3)
        area += geometry::signedTriangleArea(points[size_t(triangles[t])], points[size_t(triangles[t + 1])],
                                             points[size_t(triangles[t + 2])]);
    // Signed areas are summed, so a triangle turned the wrong way would lower the total. The face
    // of 40 loses 8 to the slot and 1 to the drill.
    EXPECT_NEAR(area, 40.0 - 8.0 - 1.0, 1e-4);
    NonRoundHole away(NonRoundHoleKind::Alternative, Ogre::Vector3(50, 0, 50), Ogre::Vector3(1, 1, 1));
    EXPECT_FALSE(combined.cutOut(away));
}

TEST(Contour, TextureCoordinatesAndMaterialLookup)
{
    TextureSettings mapping;
    mapping.setScale(Vector2(2, 4));
    mapping.setOffset(Vector2(1, 1));
    mapping.setRotation(Ogre::Radian(Ogre::Math::HALF_PI));
    // (3, 1) turns about (1, 1) to (1, 3), then divides by the scale.
    EXPECT_TRUE(mapping.mapPoint(Vector2(3, 1)).positionEquals(Vector2(0.5f, 0.75f), 1e-5f));
    CachedContour c = square(0, 0, 2, 2);
    c.computeTextureCoordinates(TextureSettings());
    EXPECT_EQ(c.getTextureCoordinates().size(), 4u);
    // Default settings map a point to itself.
    EXPECT_EQ(c.getTextureCoordinates()[2], Vector2(2, 2));

    EXPECT_EQ(TextureSettings::findMaterial("Oak"), nullptr); // no engine: no material
    mapping.setMaterialByName("Oak");
    // A name that the lookup cannot resolve is not kept.
    EXPECT_TRUE(mapping.getMaterialName().empty());
    // Only supplies a distinct address to compare with; there is no real material behind the
    // pointer.
    static int token = 0;
    auto* oak = reinterpret_cast<EngineMaterial*>(&token);
    TextureSettings::setMaterialLookup([oak](const std::string& name)
                                       { return name == "Oak" ? oak : nullptr; });
    mapping.setMaterialByName("Oak");
    EXPECT_EQ(mapping.getMaterial(), oak);
    EXPECT_EQ(mapping.getMaterialName(), "Oak");
    // The lookup is shared by the whole program, so it is taken out again for tests that expect no
    // material.
    TextureSettings::setMaterialLookup(nullptr);
}

// Random rectangles cut out of a board face: the pieces and the clipped rectangle together keep the
// face's area (a walk that once chose its direction by a visited point joined two pieces into one).
TEST(Contour, CuttingRandomRectanglesKeepsTheArea)
{
    // The fixed seed repeats the same rectangles on each run, so a failing round can be found
    // again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-5, 15);
    int cuts = 0;
    for (int round = 0; round < 600; ++round)
    {
        CachedContour board = square(0, 0, 10, 6);
        // x falls in -5..15 around the board's 0..10 and y, scaled by 0.6, in -3..9 around its
        // 0..6, so rectangles stick out on all sides.
        float x0 = u(rng), x1 = u(rng), y0 = u(rng) * 0.6f, y1 = u(rng) * 0.6f;
        if (x0 > x1)
            std::swap(x0, x1);
        if (y0 > y1)
            std::swap(y0, y1);
        // Rectangles thinner than 0.5 either way are left out.
        if (x1 - x0 < 0.5f || y1 - y0 < 0.5f)
            continue;
        CachedContour hole = square(x0, y0, x1, y1);
        std::vector<CachedContour> pieces;
        if (!board.intersects(hole, pieces, true))
            continue;
        ++cuts;
        // A rectangle x 3..12, y -1..2 overlaps in (10 - 3) * (2 - 0) = 14, so the pieces must add
        // up to 46.
        const float overlap =
            (std::min(10.0f, x1) - std::max(0.0f, x0)) * (std::min(6.0f, y1) - std::max(0.0f, y0));
        float area = 0.0f;
        for (const CachedContour& piece : pieces)
        {
            EXPECT_GT(geometry::signedArea(piece.getPoints()), 0.0f);
            area += geometry::signedArea(piece.getPoints());
        }
        SCOPED_TRACE(round);
        EXPECT_NEAR(area, 60.0f - overlap, 1e-2f);
        EXPECT_NEAR(geometry::signedArea(static_cast<const Contour&>(hole).getPoints()), overlap, 1e-2f);
    }
    // Rounds without a cut are skipped, so this makes sure that enough of the 600 really tested
    // something.
    EXPECT_GT(cuts, 200);
}
