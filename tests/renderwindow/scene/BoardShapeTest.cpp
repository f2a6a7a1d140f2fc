// The display-free board: size by orientation, slanting (outline, local transform, corners, trim
// offsets) and hole validation, all without an engine.
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/boardshape/BoardMaterials.h"

#include "CombinedShape.h"
#include "MeshShape.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <cmath>

using Ogre::Vector3;

namespace
{
// 600 wide, 18 thick, 400 deep, orientation 0.
void makeShelf(BoardShape& shape, int orientation = 0)
{
    // The setter expects a model size, so the local size is converted first. The board therefore
    // measures 600 x 18 x 400 in its own axes whichever orientation is passed.
    shape.setModelSizeAndOrientation(BoardShape::modelFromLocal(Vector3(600.0f, 18.0f, 400.0f), orientation),
                                     orientation, true);
}

// Takes a point of the board's own box, with the stretched size if there is one, to where the
// slanting puts it.
Vector3 transformed(const BoardShape& shape, const Vector3& p)
{
    return shape.getLocalTransform() * p;
}

// The default tolerance suits expected values that are rounded to two decimals, such as 97.01.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST(BoardShape, OrientationKeepsTheModelSize)
{
    BoardShape shape;
    EXPECT_EQ(shape.getOrientation(), 0);
    EXPECT_FALSE(shape.isGeometrySet());
    // A side of -1 stands for no trimmed side.
    EXPECT_EQ(shape.getTrimSide().side, -1);
    shape.setOrientation(1, false); // nothing set yet: only the orientation changes
    EXPECT_EQ(shape.getLocalSize(), Vector3::ZERO);

    BoardShape board;
    board.setModelSize(Vector3(10.0f, 20.0f, 30.0f), true); // (w, h, d) as model x, y, z
    // In orientation 0 the local axes are model x, z, y, so the thickness is the model z of 30.
    EXPECT_EQ(board.getLocalSize(), Vector3(10.0f, 30.0f, 20.0f));
    board.setOrientation(1, true);
    EXPECT_EQ(board.getModelSize(), Vector3(10.0f, 20.0f, 30.0f));
    // The model size is what stays fixed. Orientation 1 reads it as z, x, y, so the same board now
    // has local width 30, thickness 10 and depth 20.
    EXPECT_EQ(board.getLocalSize(), Vector3(30.0f, 10.0f, 20.0f));
}

TEST(BoardShape, RiseOnTheNearEdgeStretchesTheDepthAndLiftsTheEdge)
{
    BoardShape shape;
    makeShelf(shape);
    // Lifts edge 0, the side z = 0, by 100. The depth becomes the hypotenuse over the old plan
    // depth: sqrt(400 * 400 + 100 * 100) = 412.31.
    shape.applySlanting(0, false, false, false, 100.0f, 0.0f, 0.0f);
    EXPECT_NEAR(shape.getLocalSize().z, std::sqrt(400.0f * 400.0f + 100.0f * 100.0f), 0.01f);
    expectNear(transformed(shape, Vector3(0.0f, 0.0f, 0.0f)), Vector3(0.0f, 100.0f, 0.0f));
    // The far edge is the pivot: local z = 412.31 still lands at plan depth 400 and height 0.
    expectNear(transformed(shape, Vector3(0.0f, 0.0f, shape.getLocalSize().z)), Vector3(0.0f, 0.0f, 400.0f));
    EXPECT_EQ(shape.getTrimOffset(0), Ogre::Vector2::ZERO);
    EXPECT_EQ(shape.getTrimOffset(1), Ogre::Vector2::ZERO);
    // The outline follows the stretch; the corners of the box show the lifted near edge.
    EXPECT_NEAR(shape.getOuterContour().getControlPoint(2)->point.y, 412.31f, 0.01f);
    std::vector<Vector3> face0, face1;
    shape.getSlantedBoxCorners(face0, face1);
    // Corners follow the outline's points, so 0 is on the lifted near edge and 2 is diagonally
    // opposite on the resting far edge.
    expectNear(face0[0], Vector3(0.0f, 100.0f, 0.0f));
    expectNear(face0[2], Vector3(600.0f, 0.0f, 400.0f));
    EXPECT_TRUE(shape.isSlanted(false));
}

TEST(BoardShape, ArcKeepsTheLengthAndTrimEdgesWriteAnOffset)
{
    BoardShape arc;
    makeShelf(arc);
    // With the arc flag the board turns without stretching. The angle has the tangent 100 / 400,
    // so the near edge rises by 400 * 0.2425 = 97.01 and moves inwards by 400 - 400 * 0.9701 =
    // 11.94.
    arc.applySlanting(0, true, false, false, 100.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(arc.getLocalSize().z, 400.0f);
    expectNear(transformed(arc, Vector3::ZERO), Vector3(0.0f, 97.01f, 11.94f));

    BoardShape trimmed;
    makeShelf(trimmed);
    trimmed.applySlanting(0, false, true, true, 100.0f, 0.0f, 0.0f);
    EXPECT_NEAR(trimmed.getTrimOffset(1).x, 0.0f, 1e-5f);
    // The offset is the thickness times the slope, 18 * 100 / 400 = 4.5, here with a negative
    // sign.
    EXPECT_NEAR(trimmed.getTrimOffset(1).y, -4.5f, 1e-5f);
    EXPECT_EQ(trimmed.getTrimSide().side, 1);

    // A negative rise pivots on the top face and writes the other offset.
    BoardShape down;
    makeShelf(down);
    down.applySlanting(0, false, true, false, -100.0f, 0.0f, 0.0f);
    EXPECT_NEAR(down.getTrimOffset(0).y, -4.5f, 1e-5f);
    EXPECT_EQ(down.getTrimOffset(1), Ogre::Vector2::ZERO);
    // The point is on the top face, so it drops by the full 100 with no sideways shift. Pivoting
    // on the bottom face would move it along z as well.
    expectNear(transformed(down, Vector3(0.0f, 18.0f, 0.0f)), Vector3(0.0f, 18.0f - 100.0f, 0.0f));
}

TEST(BoardShape, OrientationTwoTurnsTheOtherWay)
{
    BoardShape shape;
    makeShelf(shape, 2);
    // Same arc as in orientation 0, so the edge moves by 97.01 rather than 100; starting from
    // local y = 18 it ends at -79.01.
    shape.applySlanting(0, true, false, false, 100.0f, 0.0f, 0.0f);
    // The local y is the thickness; in orientation 2 the rise turns towards negative local y, which the
    // node turn maps onto the positive thickness axis.
    EXPECT_NEAR(transformed(shape, Vector3(0.0f, 18.0f, 0.0f)).y, 18.0f - 97.01f, 0.01f);
}

TEST(BoardShape, SlantingTwiceEqualsOnceAndThirdIsOnlyCounted)
{
    BoardShape once, twice;
    makeShelf(once);
    makeShelf(twice);
    // A call states the slant measured from the flat board and does not add to the one already
    // there. Repeating it must leave size, outline and transform alone, otherwise the board would
    // grow with each rebuild.
    once.applySlanting(1, false, false, false, 50.0f, 0.0f, 0.0f);
    twice.applySlanting(1, false, false, false, 50.0f, 0.0f, 0.0f);
    twice.applySlanting(1, false, false, false, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(once.getLocalSize(), twice.getLocalSize());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(once.getOuterContour().getControlPoint(k)->point,
                  twice.getOuterContour().getControlPoint(k)->point);
    expectNear(transformed(once, Vector3(600.0f, 0.0f, 0.0f)),
               transformed(twice, Vector3(600.0f, 0.0f, 0.0f)), 1e-3f);

    BoardShape third;
    makeShelf(third);
    // The last value alone leaves the board flat as far as isSlanted(false) is concerned; passing
    // true includes it in the answer.
    third.applySlanting(0, false, false, false, 0.0f, 0.0f, 5.0f);
    EXPECT_FALSE(third.isSlanted(false));
    EXPECT_TRUE(third.isSlanted(true));
}

TEST(BoardShape, UnslantedBoxesInTheirTwoAxisOrders)
{
    BoardShape shape;
    shape.setModelSizeAndOrientation(Vector3(600.0f, 400.0f, 18.0f), 0, true);
    shape.setPosition(Vector3(1.0f, 2.0f, 3.0f));
    // With false the box is in model axis order: the position plus the model size (600, 400, 18).
    const Ogre::AxisAlignedBox model = shape.getBoundingBox(false);
    EXPECT_EQ(model.getMinimum(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(model.getMaximum(), Vector3(601.0f, 402.0f, 21.0f));
    // With true y and z change places in the position as well as in the size, so y runs from 3 to
    // 3 + 18 and z from 2 to 2 + 400.
    const Ogre::AxisAlignedBox scene = shape.getBoundingBox(true);
    EXPECT_EQ(scene.getMinimum(), Vector3(1.0f, 3.0f, 2.0f));
    EXPECT_EQ(scene.getMaximum(), Vector3(601.0f, 21.0f, 402.0f));
}

TEST(BoardShape, SurfaceHoleMessages)
{
    BoardShape shape;
    makeShelf(shape);
    std::string text;
    // Through the whole thickness and touching the outline: the board would fall apart.
    NonRoundHole through(NonRoundHoleKind::Plain, Vector3(0.0f, 0.0f, 200.0f),
                         Vector3(20.0f, 18.0f, 20.0f));
    // The hole is 18 deep, as thick as the board, and its corner position puts one side exactly on
    // the outline at x = 0.
    EXPECT_FALSE(shape.validateHole(&through, nullptr, -1, &text));
    EXPECT_EQ(text, "Board is cut in two");
    text.clear();
    // A round hole is placed by its centre and sized by its diameter, so this one covers x from
    // -60 to -40 and misses the board altogether.
    RoundHole away(Vector3(-50.0f, 0.0f, 200.0f), 20.0f, 16.0f);
    EXPECT_FALSE(shape.validateHole(&away, nullptr, -1, &text));
    EXPECT_EQ(text, "Hole is outside board");
    // Clearing the text before each trial keeps an earlier message from passing for a new one.
    text.clear();
    // Partly outside, it cuts through the side face first.
    RoundHole blind(Vector3(-5.0f, 0.0f, 200.0f), 20.0f, 16.0f);
    EXPECT_FALSE(shape.validateHole(&blind, nullptr, -1, &text));
    EXPECT_EQ(text, "Hole intersects an edge or hole on edge");
    text.clear();
    // Covers x from 290 to 310, far from all sides. An accepted hole leaves the text empty.
    RoundHole inside(Vector3(300.0f, 0.0f, 200.0f), 20.0f, 10.0f);
    EXPECT_TRUE(shape.validateHole(&inside, nullptr, -1, &text));
    EXPECT_TRUE(text.empty());
}

TEST(BoardShape, RectangularHolesMayShareASideButNotOverlap)
{
    BoardShape shape;
    makeShelf(shape);
    // Placed by its corner, the pocket covers 100 to 150 in both x and z.
    shape.addSurfaceRectHole(true, Vector3(100.0f, 0.0f, 100.0f), Vector3(50.0f, 10.0f, 50.0f), 0.0f);
    std::string text;
    // Starts at x = 150, exactly where the pocket ends. A shared side is no overlap.
    NonRoundHole beside(NonRoundHoleKind::Plain, Vector3(150.0f, 0.0f, 100.0f),
                        Vector3(50.0f, 10.0f, 50.0f));
    EXPECT_TRUE(shape.validateHole(&beside, nullptr, -1, &text)) << text;
    // Starts at x = 140 and so covers the last 10 of the pocket's width.
    NonRoundHole overlapping(NonRoundHoleKind::Plain, Vector3(140.0f, 0.0f, 100.0f),
                             Vector3(50.0f, 10.0f, 50.0f));
    EXPECT_FALSE(shape.validateHole(&overlapping, nullptr, -1, &text));
    EXPECT_EQ(text, "Hole intersects another hole");
}

TEST(BoardShape, AHoleAmongManyMeetsOnlyTheOnesItTouches)
{
    // A grid of drilled holes 20 apart and a pocket at its end: a trial is refused by whichever one it
    // meets, wherever that one stands in the board's list, and passes in a gap or beside the pocket.
    BoardShape shape;
    makeShelf(shape);
    // 25 columns at x = 20 to 500 and 8 rows at z = 20 to 160. With a diameter of 8, neighbouring
    // holes leave 12 between them.
    for (int i = 0; i < 200; ++i)
        shape.addSurfaceRoundHole(Vector3(20.0f + 20.0f * float(i % 25), 0.0f, 20.0f + 20.0f * float(i / 25)),
                                  8.0f, 10.0f);
    // Covers x from 540 to 580 and z from 300 to 340, clear of the grid.
    shape.addSurfaceRectHole(true, Vector3(540.0f, 0.0f, 300.0f), Vector3(40.0f, 10.0f, 40.0f), 0.0f);
    struct Case
    {
        const char* name;
        // Held through the base class because round and rectangular trials are mixed. The case
        // owns its trial, which makes it movable but not copyable.
        std::unique_ptr<Hole> trial;
        const char* refusal; // empty when accepted
    };
    Case cases[8];
    // The centres are 5 apart, less than the diameter of 8, so the circles overlap.
    cases[0] = {"on the first", std::make_unique<RoundHole>(Vector3(25.0f, 0.0f, 20.0f), 8.0f, 10.0f),
                "Hole intersects another hole"};
    cases[1] = {"on the last of the grid",
                std::make_unique<RoundHole>(Vector3(500.0f, 0.0f, 165.0f), 8.0f, 10.0f),
                "Hole intersects another hole"};
    // The nearest centres, such as (240, 80), are about 14.1 away, which is more than the diameter
    // of 8.
    cases[2] = {"in a gap", std::make_unique<RoundHole>(Vector3(250.0f, 0.0f, 90.0f), 8.0f, 10.0f), ""};
    cases[3] = {"below the grid", std::make_unique<RoundHole>(Vector3(300.0f, 0.0f, 250.0f), 8.0f, 10.0f), ""};
    // Begins at x = 580, the pocket's far side, so the two touch without overlapping.
    cases[4] = {"beside the pocket",
                std::make_unique<NonRoundHole>(NonRoundHoleKind::Plain, Vector3(580.0f, 0.0f, 300.0f), Vector3(10.0f, 10.0f, 40.0f)),
                ""};
    cases[5] = {"into the pocket",
                std::make_unique<NonRoundHole>(NonRoundHoleKind::Plain, Vector3(570.0f, 0.0f, 300.0f), Vector3(10.0f, 10.0f, 40.0f)),
                "Hole intersects another hole"};
    // Reaches from x = -17 to x = 13 and so crosses the side at x = 0; the edge message is the one
    // expected.
    cases[6] = {"across the grid and the edge",
                std::make_unique<RoundHole>(Vector3(-2.0f, 0.0f, 20.0f), 30.0f, 10.0f),
                "Hole intersects an edge or hole on edge"};
    // The bounding squares meet at the corner (24, 24), but the centres are about 11.3 apart and
    // the circles need 8. A test on boxes alone must not refuse this trial.
    cases[7] = {"diagonal to one, the boxes touching",
                std::make_unique<RoundHole>(Vector3(28.0f, 0.0f, 28.0f), 8.0f, 10.0f), ""};
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text;
        // Result and message are both compared, so a refusal for the wrong reason fails as well.
        EXPECT_EQ(shape.validateHole(c.trial.get(), nullptr, -1, &text), *c.refusal == 0);
        EXPECT_EQ(text, c.refusal);
    }
}

TEST(BoardShape, OutlineDataValidity)
{
    std::vector<ShapePoint> square;
    for (const Ogre::Vector2& p :
         {Ogre::Vector2(0, 0), Ogre::Vector2(100, 0), Ogre::Vector2(100, 100), Ogre::Vector2(0, 100)})
        square.emplace_back(p, nullptr, nullptr);
    // The profile list has one entry for each edge of the outline.
    EXPECT_TRUE(isOutlineDataValid(18.0f, square, std::vector<EdgeProfile>(4)));
    std::vector<ShapePoint> crossed = square;
    // Exchanging two neighbouring corners turns the square into a bow tie whose diagonals cross at
    // (50, 50).
    std::swap(crossed[1], crossed[2]);
    EXPECT_FALSE(isOutlineDataValid(18.0f, crossed, std::vector<EdgeProfile>(4)));
}

namespace
{
// Returns copies, so a list taken before a change can be compared with the outline after it.
std::vector<Ogre::Vector2> controlPoints(const BoardShape& shape)
{
    std::vector<Ogre::Vector2> points;
    for (const ShapePoint* p : shape.getOuterContour().getControlPoints())
        points.push_back(p->point);
    return points;
}

// Replaces the whole outline. The thickness is read before the clear and set again after it, so
// the new outline keeps it whatever the clear resets. Edge i starts at point i.
void setOutline(BoardShape& shape, const std::vector<Ogre::Vector2>& points)
{
    OuterContour& outline = shape.getOuterContour();
    const float thickness = outline.getThickness();
    outline.clear();
    outline.setThickness(thickness);
    for (const Ogre::Vector2& p : points)
        outline.addEdge(p, nullptr, nullptr);
}

Ogre::Plane plane(const Vector3& normal, const Vector3& point)
{
    return Ogre::Plane(normal, point);
}
} // namespace

TEST(BoardShapePlanes, EdgeAndFacePlanes)
{
    BoardShape shape;
    makeShelf(shape);
    const Ogre::Plane side = shape.getEdgePlane(1, true); // from (600, 0) to (600, 400)
    EXPECT_NEAR(side.getDistance(Vector3(600.0f, 5.0f, 100.0f)), 0.0f, 1e-3f);
    // The absolute value leaves open which way the normal points; the test fixes the plane but not
    // its facing.
    EXPECT_NEAR(std::fabs(side.normal.x), 1.0f, 1e-5f);
    // The first argument picks the face at y = 18, and its normal has to point up, away from the
    // board.
    const Ogre::Plane top = shape.getFacePlane(true, true);
    EXPECT_NEAR(top.getDistance(Vector3(10.0f, 18.0f, 10.0f)), 0.0f, 1e-3f);
    EXPECT_GT(top.normal.y, 0.99f);
}

TEST(BoardShapePlanes, SnappingKeepsTheEdgeDirection)
{
    BoardShape shape;
    makeShelf(shape);
    // Two planes at the same cost: the first is used.
    ASSERT_TRUE(shape.snapEdgeToPlanes(1, {plane(Vector3::UNIT_X, Vector3(700.0f, 0.0f, 0.0f)),
                                           plane(Vector3::UNIT_X, Vector3(500.0f, 0.0f, 0.0f))}));
    const std::vector<Ogre::Vector2> moved = controlPoints(shape);
    // Edge 1 joins points 1 and 2 at x = 600, so both planes are 100 away and the first in the
    // list decides. The ends slide along the neighbouring sides, which keeps z at 0 and 400 and
    // leaves point 0 in place.
    EXPECT_EQ(moved[1], Ogre::Vector2(700.0f, 0.0f));
    EXPECT_EQ(moved[2], Ogre::Vector2(700.0f, 400.0f));
    EXPECT_EQ(moved[0], Ogre::Vector2(0.0f, 0.0f));

    // A neighbour collinear with the edge: that end moves perpendicular to the edge.
    BoardShape notched;
    makeShelf(notched);
    // Edge 1 now runs from (300, 0) to (600, 0), and edge 0 before it lies on the same line.
    // Sliding point 1 along edge 0 would never reach z = -50, hence the perpendicular move to
    // (300, -50).
    setOutline(notched, {{0, 0}, {300, 0}, {600, 0}, {600, 400}, {0, 400}});
    ASSERT_TRUE(notched.snapEdgeToPlanes(1, {plane(Vector3::UNIT_Z, Vector3(0.0f, 0.0f, -50.0f))}));
    const std::vector<Ogre::Vector2> points = controlPoints(notched);
    EXPECT_NEAR(points[1].x, 300.0f, 1e-3f);
    EXPECT_NEAR(points[1].y, -50.0f, 1e-3f);
    EXPECT_NEAR(points[2].y, -50.0f, 1e-3f);

    // No plane in reach of both ends: nothing changes.
    BoardShape untouched;
    makeShelf(untouched);
    // The sides next to edge 1 run along x at z = 0 and z = 400, parallel to the plane z = 900, so
    // neither end can slide onto it.
    EXPECT_FALSE(untouched.snapEdgeToPlanes(1, {plane(Vector3::UNIT_Z, Vector3(0.0f, 0.0f, 900.0f))}));
    EXPECT_EQ(controlPoints(untouched)[1], Ogre::Vector2(600.0f, 0.0f));
}

TEST(BoardShapePlanes, StretchingMovesTheFarSideOntoThePlane)
{
    BoardShape shape;
    makeShelf(shape);
    // The points of the listed edge 0 stay where they are and the two opposite ones move from z =
    // 400 to z = 500.
    ASSERT_TRUE(shape.stretchToPlane({0}, plane(Vector3::UNIT_Z, Vector3(0.0f, 0.0f, 500.0f))));
    const std::vector<Ogre::Vector2> points = controlPoints(shape);
    EXPECT_EQ(points[0], Ogre::Vector2(0.0f, 0.0f));
    EXPECT_EQ(points[1], Ogre::Vector2(600.0f, 0.0f));
    EXPECT_NEAR(points[2].y, 500.0f, 1e-3f);
    EXPECT_NEAR(points[3].y, 500.0f, 1e-3f);

    BoardShape refused;
    makeShelf(refused);
    // Two edges in the list are refused here, and a refusal must leave the points untouched.
    EXPECT_FALSE(refused.stretchToPlane({0, 1}, plane(Vector3::UNIT_Z, Vector3(0.0f, 0.0f, 500.0f))));
    EXPECT_EQ(controlPoints(refused)[2], Ogre::Vector2(600.0f, 400.0f));
}

TEST(BoardShape, SurfaceHoleFlagsSayWhichFacesAHoleReaches)
{
    BoardShape shape;
    makeShelf(shape);
    const int through = shape.addSurfaceRoundHole(Vector3(300.0f, 0.0f, 200.0f), 20.0f, 18.0f);
    const int blind = shape.addSurfaceRoundHole(Vector3(100.0f, 0.0f, 100.0f), 20.0f, 10.0f);
    // Centred on the side x = 0, so half of the hole lies outside the outline.
    const int crossing = shape.addSurfaceRoundHole(Vector3(0.0f, 0.0f, 200.0f), 20.0f, 18.0f);
    const int outside = shape.addSurfaceRoundHole(Vector3(-100.0f, 0.0f, 200.0f), 20.0f, 18.0f);
    // Starts at y = 4 and ends at y = 9, so it reaches neither the face at 0 nor the one at 18.
    const int floating = shape.addSurfaceRoundHole(Vector3(400.0f, 4.0f, 200.0f), 20.0f, 5.0f);
    const std::map<int, int> flags = shape.classifySurfaceHoles();
    // Bit 1 stands for the face at y = 0 and bit 2 for the one at y = 18: the through hole has
    // both, giving 3, and the blind hole just the first.
    EXPECT_EQ(flags.at(through), 3);
    EXPECT_EQ(flags.at(blind), 1);
    // The hole that crosses the outline uses the next two bits instead, 4 + 8 = 12 for both faces.
    EXPECT_EQ(flags.at(crossing), 12);
    EXPECT_EQ(flags.count(outside), 0u);
    EXPECT_EQ(flags.count(floating), 0u);
    // A hole that reaches no face is left out of the map but stays in the board's list, marked
    // invalid.
    EXPECT_FALSE(shape.getSurfaceHoles().at(outside)->isHoleValid());
    EXPECT_FALSE(shape.getSurfaceHoles().at(floating)->isHoleValid());
    EXPECT_TRUE(shape.getSurfaceHoles().at(blind)->isHoleValid());
}

namespace
{
// Stand-ins for engine materials: only their addresses matter here.
EngineMaterial* fakeMaterial(int n)
{
    // Static storage gives each n a distinct address that stays the same between calls. The
    // pointers may be compared but never dereferenced, and n must stay below 8.
    static char slots[8];
    return reinterpret_cast<EngineMaterial*>(&slots[n]);
}
} // namespace

TEST(BoardMaterials, ColourOverrideKeepsTheRealMappingsAside)
{
    // The lookup and the maker below are set on the classes, not on one object, so they would
    // carry over into later tests if they were not cleared at the end.
    TextureSettings::setMaterialLookup(
        [](const std::string& name) {
            return name == "Oak" ? fakeMaterial(0) : name == "Pine" ? fakeMaterial(1) : nullptr;
        });
    int made = 0;
    // Counts its calls in a local of this test, which it captures by reference. Returning slot 2 +
    // made gives each new colour its own address, apart from slots 0 and 1 for Oak and Pine.
    BoardMaterials::setColourMaterialMaker(
        [&made](const std::string&, const Ogre::ColourValue&)
        {
            ++made;
            return fakeMaterial(2 + made);
        });
    BoardMaterials materials;
    EXPECT_TRUE(materials.setMaterial("Oak", 600.0f, Ogre::Radian(0.0f), Ogre::Vector2::ZERO));
    EXPECT_EQ(materials.getSurfaceMapping(1, true).getMaterial(),
              fakeMaterial(0)); // falls back to the main one
    // Without the fallback the surface's own mapping is returned, and that has no material yet.
    EXPECT_EQ(materials.getSurfaceMapping(1, false).getMaterial(), nullptr);

    EXPECT_EQ(BoardMaterials::colourMaterialName({255, 0, 10, 255}), "Color 255 0 10 255");
    EXPECT_TRUE(materials.setColour({255, 0, 10, 255}));
    // The maker is not called a second time either, as the count below confirms.
    EXPECT_FALSE(materials.setColour({255, 0, 10, 255})); // the same colour again does nothing
    EXPECT_EQ(made, 1);
    // One colour may replace another directly, with no reset in between.
    EXPECT_TRUE(materials.setColour({0, 0, 255, 255}));
    EXPECT_EQ(materials.getMainMapping().getMaterialName(), "Color 0 0 255 255");

    // A new material during the override waits for the reset.
    EXPECT_FALSE(materials.setMaterial("Pine", 600.0f, Ogre::Radian(0.0f), Ogre::Vector2::ZERO));
    EXPECT_EQ(materials.getMainMapping().getMaterialName(), "Color 0 0 255 255");
    EXPECT_TRUE(materials.resetColour());
    // The reset brings back Pine, the material set during the override, and not Oak, which was
    // there before it.
    EXPECT_EQ(materials.getMainMapping().getMaterial(), fakeMaterial(1));
    EXPECT_FALSE(materials.resetColour());
    // Both hooks must be cleared before the test ends, because the maker refers to the local
    // counter. The checks above are EXPECTs, so a failing one still gets here.
    TextureSettings::setMaterialLookup({});
    BoardMaterials::setColourMaterialMaker({});
}

TEST(BoardShape, EdgeFacesAgainstHolesAndTheValidFlags)
{
    BoardShape shape;
    makeShelf(shape);
    std::string text;
    // True means a collision in both calls, so a board without holes answers false, also for a
    // proposed profile.
    EXPECT_FALSE(shape.edgeProfileHitsHoles(0, &text)); // no holes
    EXPECT_FALSE(
        shape.checkEdgeProfileAgainstHoles(0, ProfileType::Cove, {5.0f}, {5.0f}, {}, false, false, &text));

    // Covers z from -5 to 15 and so crosses the front side at z = 0.
    const int nearFront = shape.addSurfaceRoundHole(Vector3(300.0f, 0.0f, 5.0f), 20.0f, 18.0f);
    EXPECT_TRUE(shape.edgeProfileHitsHoles(0, &text));
    EXPECT_EQ(text, "Edge contouring/joinery intersects hole");
    // Edge 2 is the far side at z = 400, well away from the hole. The message pointer may be null.
    EXPECT_FALSE(shape.edgeProfileHitsHoles(2, nullptr));

    // A proposed profile is tried and taken back.
    const ProfileType typeBefore = shape.getOuterContour().getEdge(0)->getProfileType();
    EXPECT_TRUE(
        shape.checkEdgeProfileAgainstHoles(0, ProfileType::Cove, {5.0f}, {5.0f}, {}, false, false, nullptr));
    EXPECT_EQ(shape.getOuterContour().getEdge(0)->getProfileType(), typeBefore);

    // The rebuild's flags: the hole through the front face and the second of two overlapping holes
    // are invalid; a hole inside the face is valid.
    const int first = shape.addSurfaceRoundHole(Vector3(200.0f, 0.0f, 200.0f), 20.0f, 10.0f);
    // The centres are 5 apart with a diameter of 20, so this hole overlaps the one before it.
    const int second = shape.addSurfaceRoundHole(Vector3(205.0f, 0.0f, 200.0f), 20.0f, 10.0f);
    shape.markInvalidHoles();
    const std::map<int, Hole*>& holes = shape.getSurfaceHoles();
    EXPECT_TRUE(holes.at(first)->isHoleValid());
    // Just one of an overlapping pair is marked, and the earlier hole keeps its place.
    EXPECT_NE(holes.at(first)->isHoleValid(), holes.at(second)->isHoleValid());
    EXPECT_TRUE(holes.at(nearFront)->isHoleValid()) << "surface holes are only tested against each other";
}

TEST(BoardShapeCollision, TheMeshIsNamedByFacesAndEdgeMaterials)
{
    BoardShape shape;
    makeShelf(shape);
    std::unique_ptr<CombinedShape> plain(shape.buildCollisionShapes());
    ASSERT_TRUE(plain);
    std::vector<std::string> names;
    for (const auto& entry : plain->getNamedShapes())
        names.push_back(entry.first);
    // Without profiles all four sides share a single edge mesh, so there is one Edge0 beside the
    // two faces.
    EXPECT_EQ(names, (std::vector<std::string>{"Edge0", "Surface0", "Surface1"}));
    const auto* edges = static_cast<const MeshShape*>(plain->findShape("Edge0"));
    EXPECT_EQ(edges->getIndexCount(), 4 * 6); // one quad per side

    // A cove of radius 10 on the front edge insets the faces and adds its sweep to the edge mesh.
    shape.setEdgeProfile(0, ProfileType::Cove, {10.0f}, {8.0f}, {}, false, false);
    std::unique_ptr<CombinedShape> profiled(shape.buildCollisionShapes());
    const Ogre::AxisAlignedBox bottom = profiled->findShape("Surface0")->getBoundingBox();
    // The face now starts where the cove ends, 10 behind the outline.
    EXPECT_NEAR(bottom.getMinimum().z, 10.0f, 0.01f);
    // The sweep fills the strip between z = 0 and z = 10, so the edge mesh still reaches the
    // original outline.
    EXPECT_NEAR(profiled->findShape("Edge0")->getBoundingBox().getMinimum().z, 0.0f, 0.01f);
    EXPECT_GT(static_cast<const MeshShape*>(profiled->findShape("Edge0"))->getIndexCount(), 4 * 6);
}

TEST(BoardShapeCollision, ASurfaceHoleMayNotCrossAHoleOnAnEdge)
{
    BoardShape shape;
    makeShelf(shape);
    // Blind from surface 0, 10 deep, reaching 25 into the board from the front edge.
    RoundHole hole(Vector3(100.0f, 0.0f, 20.0f), 10.0f, 10.0f);
    std::string text;
    EXPECT_TRUE(shape.validateHole(&hole, nullptr, -1, &text)) << text;
    // A dowel hole 30 deep into the front edge at mid-thickness runs through it.
    shape.addEdgeRoundHole(0, Ogre::Vector2(100.0f, 9.0f), 8.0f, 30.0f);
    // The dowel hole spans y from 5 to 13 and z from 0 to 30, while the surface hole spans y from
    // 0 to 10 and z from 15 to 25. They meet at x = 100, so the trial accepted a moment ago is now
    // refused.
    EXPECT_FALSE(shape.validateHole(&hole, nullptr, -1, &text));
    EXPECT_EQ(text, "Hole intersects an edge or hole on edge");
}

TEST(BoardShapeCollision, SurfaceHolesAfterAnEdgeChange)
{
    struct Case
    {
        const char* what;
        Vector3 position;
        float depth;
        // The expected result, where true reports a problem: the opposite sense of validateHole,
        // which returns true for an accepted hole.
        bool problem;
        const char* message;
    };
    // A cove of radius 10 on the front edge moves the faces back to z = 10.
    const Case cases[] = {
        {"left off the faces", Vector3(300.0f, 0.0f, 4.0f), 5.0f, true,
         "Some surface holes will not be on the surface anymore after contouring/joinery."},
        {"through, cut by the new edge", Vector3(300.0f, 0.0f, 12.0f), 18.0f, true,
         "Some surface holes will intersect edge contour/joinery."},
        {"blind, across the new edge", Vector3(300.0f, 0.0f, 12.0f), 5.0f, false, ""},
        {"well inside", Vector3(300.0f, 0.0f, 200.0f), 18.0f, false, ""},
    };
    // With a diameter of 8 the first hole ends at z = 8, in front of the faces. The next two cover
    // z from 8 to 16, across the new border at 10, and differ in depth alone: the through hole is
    // reported and the blind one is not. A new board for each case keeps them independent.
    for (const Case& c : cases)
    {
        BoardShape shape;
        makeShelf(shape);
        const int id = shape.addSurfaceRoundHole(c.position, 8.0f, c.depth);
        std::string text;
        EXPECT_EQ(shape.checkSurfaceHolesAfterEdgeChange(0, ProfileType::Cove, {10.0f}, {8.0f}, {}, false,
                                                         false, &text),
                  c.problem)
            << c.what;
        EXPECT_EQ(text, c.message) << c.what;
        // The board is left as it was: no profile, the hole in place.
        EXPECT_EQ(shape.getOuterContour().getEdge(0)->getProfileType(), ProfileType::None) << c.what;
        // The check tries the new profile on the board, so both the profile and the holes must be
        // back in place afterwards.
        EXPECT_EQ(shape.getSurfaceHoles().count(id), 1u) << c.what;
    }
    BoardShape empty;
    makeShelf(empty);
    // Without surface holes there is nothing to report, and a null message pointer is accepted.
    EXPECT_FALSE(empty.checkSurfaceHolesAfterEdgeChange(0, ProfileType::Cove, {10.0f}, {8.0f}, {}, false,
                                                        false, nullptr));
}
