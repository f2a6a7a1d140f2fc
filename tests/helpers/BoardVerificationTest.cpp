// A board's verification in its assembly: every message with its exact text, in order, and the
// steps that stop at the first failure.
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"
#include "model/SceneBoardLookup.h"

#include "renderwindow/boardshape/BoardShape.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <stdexcept>
#include <string>

namespace
{
using Messages = std::list<std::string>;

// A shelf 18 thick, 500 wide and 300 deep exactly filling a 18 x 500 x 300 assembly.
class BoardVerificationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const double size[3] = {18.0, 500.0, 300.0};
        assembly.setDimensions(size);
        board = new CBoard;
        board->setName("Shelf");
        board->setDimensions(size);
        setFace(500.0, 300.0);
        assembly.CBoardMixinCollection::add(board);
    }
    void TearDown() override { CBoard::setRotationCommandTest({}); }

    void setFace(double width, double depth)
    {
        const std::vector<CControlPoint*> points = board->getControlPoints();
        const double xy[4][2] = {{0.0, 0.0}, {width, 0.0}, {width, depth}, {0.0, depth}};
        for (int i = 0; i < 4; ++i)
        {
            points[std::size_t(i)]->setX(xy[i][0]);
            points[std::size_t(i)]->setY(xy[i][1]);
        }
    }

    Messages verify(ICommand* command = nullptr)
    {
        Messages messages;
        lastResult = board->verify(&assembly, command, ItemKind::BoardInAssembly, &messages);
        return messages;
    }

    CJoinery* addJoinery(int edge, JoineryType type, std::vector<double> dimensions, double length)
    {
        auto* joinery = new CJoinery;
        joinery->setJoineryType(kindValue(type));
        joinery->setDimensions(dimensions);
        joinery->setHeight(8.0);
        joinery->setLength(length);
        board->getEdgeInOrder(edge)->setJoinery(joinery);
        return joinery;
    }

    CContouring* addContouring(int edge, eContouringType type, std::vector<double> parameters)
    {
        auto* contouring = new CContouring;
        contouring->setContourType(kindValue(type));
        contouring->setParameters(parameters);
        board->getEdgeInOrder(edge)->setContouring(contouring);
        return contouring;
    }

    CAssembly assembly;
    CBoard* board = nullptr;
    bool lastResult = false;
};
} // namespace

TEST_F(BoardVerificationTest, ABoardFillingItsAssemblyPasses)
{
    EXPECT_TRUE(verify().empty());
    EXPECT_TRUE(lastResult);
}

TEST_F(BoardVerificationTest, OutsideTheContainerSaysBoundaryOrRotation)
{
    const double location[3] = {0.0, 1.0, 0.0};
    board->setLocation(location);
    EXPECT_EQ(verify(), Messages{"Board \"Shelf\" does not fit into the boundary of the current Assembly."});
    EXPECT_FALSE(lastResult);

    int marker = 0;
    auto* rotation = reinterpret_cast<ICommand*>(&marker);
    CBoard::setRotationCommandTest([rotation](ICommand* command) { return command == rotation; });
    EXPECT_EQ(verify(rotation),
              Messages{"Board \"Shelf\" is being rotated outside of the current Assembly."});
}

TEST_F(BoardVerificationTest, AnUnknownItemKindIsAProgrammingError)
{
    Messages messages;
    try
    {
        board->verify(&assembly, nullptr, ItemKind::Assembly, &messages);
        FAIL() << "no exception";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid parent element type specified!");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(BoardVerificationTest, ContouringMessagesByTypeAndTheLengthRule)
{
    struct Case
    {
        eContouringType type;
        std::vector<double> parameters;
        const char* message;
    };
    const Case cases[] = {
        {eContouringType::RoundOver,
         {0.0, 18.0, 0.0},
         "Parameter R is incorrectly set-up for zero (depth of Contouring is equal to zero in this case."},
        {eContouringType::Chamfer,
         {0.0, 18.0, 45.0},
         "Angle parameter A is incorrectly set-up or V1 is set-up for V (depth of Contouring is equal to "
         "zero in this "
         "case."},
        {eContouringType::VGroove,
         {0.0, 10.0, 0.0, 8.0},
         "Angle parameter A is incorrectly set-up or V1 + V2 is set-up for V (depth of Contouring is equal "
         "to zero in "
         "this case."},
        {eContouringType::Roman,
         {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
         "Parameters R1, R2 and H2 are incorrectly set-up for zero (depth of Contouring is equal to zero in "
         "this case."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(kindValue(c.type));
        addContouring(0, c.type, c.parameters);
        EXPECT_EQ(verify(), Messages{c.message});
    }

    // Offset 10 + length 90 against edges of 100.00005 (passes) and 99.9 (fails).
    CContouring* fitting = addContouring(0, eContouringType::RoundOver, {0.0, 8.0, 10.0});
    fitting->setHorizontalOffset(10.0);
    fitting->setLength(90.0);
    setFace(100.00005, 300.0);
    EXPECT_TRUE(verify().empty());
    setFace(99.9, 300.0);
    EXPECT_EQ(verify(),
              Messages{"Horizontal offset or length of contouring (or their sum) are bigger than length of "
                       "the selected edge."});
}

TEST_F(BoardVerificationTest, ABadContouringAndAJoineryOutsideGiveBothMessages)
{
    addContouring(0, eContouringType::Cove, {0.0, 5.0, 0.0});
    // A tenon standing 20 out of the right edge, past the assembly.
    addJoinery(1, JoineryType::Tenon, {20.0}, 100.0);
    EXPECT_EQ(verify(),
              (Messages{"Parameter R is incorrectly set-up for zero (depth of Contouring is equal to zero in "
                        "this case.",
                        "Joinery is outside the assembly. Please provide another coordinate."}));
}

TEST_F(BoardVerificationTest, JoineryChecks)
{
    // A zero depth is refused.
    addJoinery(0, JoineryType::Tenon, {0.0}, 100.0);
    EXPECT_EQ(verify(),
              Messages{"Joinery Parameters are incorrectly set-up. Please, check parameters Depth/Lengthen "
                       "By (or Angle A) to be different from zero."});

    // Regression: a biscuit that fits passes (its cut has no angle).
    const double wider[3] = {18.0, 700.0, 340.0};
    assembly.setDimensions(wider);
    const double location[3] = {0.0, 0.0, 20.0};
    board->setLocation(location);
    addJoinery(0, JoineryType::Biscuit, {10.0}, 60.0);
    EXPECT_TRUE(verify().empty());

    // A tenon longer than its edge (but inside the assembly) gets the length message; a groove is
    // exempt.
    addJoinery(0, JoineryType::Tenon, {10.0}, 600.0);
    EXPECT_EQ(verify(),
              Messages{"Horizontal offset or length of joinery (or their sum) are bigger than length of "
                       "the selected edge."});
    addJoinery(0, JoineryType::Groove, {6.0, 4.0}, 600.0);
    EXPECT_TRUE(verify().empty());
}

TEST_F(BoardVerificationTest, AnOutlineThatCannotTakeItsProfilesGivesThreeLines)
{
    // Round-overs of radius 10 on all four edges of a 15 x 15 face meet in the middle.
    const double size[3] = {18.0, 15.0, 15.0};
    board->setDimensions(size);
    setFace(15.0, 15.0);
    for (int e = 0; e < 4; ++e)
        addContouring(e, eContouringType::Cove, {0.0, 4.0, 10.0});
    EXPECT_EQ(
        verify(),
        (Messages{"Can't apply contouring (or joinery). Possible reasons:",
                  "1. Spline edge curvature is too large and this cause degeneration of edges with "
                  "contouring (or joinery)",
                  "2. Contouring (or joinery) width is too large and this cause intersection with other "
                  "non-adjacent edges"}));
}

TEST_F(BoardVerificationTest, ASurfaceHoleOutsideTheBoardIsNamed)
{
    auto* hole = new CHole;
    hole->setName("Hole 1");
    hole->setRound(true);
    hole->setDiameter(8.0);
    hole->setDepth(5.0);
    const double position[3] = {1000.0, 1000.0, 0.0};
    hole->setPosition(position);
    board->CSurfaceMixinCollection::getAt(0, nullptr)->add(hole, -1);
    EXPECT_EQ(verify(), Messages{"(Hole 1) error: Hole is outside board"});

    const double inside[3] = {100.0, 100.0, 0.0};
    hole->setPosition(inside);
    EXPECT_TRUE(verify().empty());
}

TEST_F(BoardVerificationTest, TheNameMayHaveAtMost150Characters)
{
    board->setName(std::string(150, 'n'));
    EXPECT_TRUE(verify().empty());
    board->setName(std::string(151, 'n'));
    EXPECT_EQ(verify(), Messages{"Board name is larger that 150 characters."});
    // Only when every earlier step passed.
    const double location[3] = {0.0, 1.0, 0.0};
    board->setLocation(location);
    EXPECT_EQ(verify().size(), 1u);
}

TEST_F(BoardVerificationTest, EdgeHolesStayWithinTheThickness)
{
    auto* dowel = new CHole;
    dowel->setName("Dowel");
    dowel->setRound(true);
    dowel->setDiameter(8.0);
    dowel->setDepth(30.0);
    const double centred[3] = {9.0, 100.0, 0.0}; // across the thickness, along the edge
    dowel->setPosition(centred);
    board->getEdgeInOrder(0)->add(dowel, -1);
    EXPECT_TRUE(verify().empty());

    const double low[3] = {2.0, 100.0, 0.0};
    dowel->setPosition(low);
    EXPECT_EQ(verify(), Messages{"(Dowel) error: Hole is not inside edge"});
}

namespace
{
CHole* roundHole(const char* name, std::array<double, 3> position, double diameter, double depth)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(true);
    hole->setDiameter(diameter);
    hole->setDepth(depth);
    hole->setPosition(position.data());
    return hole;
}
} // namespace

// Regression: the holes already checked were stored on the scene board on other axes than their
// checked contours, so a second hole in the same place passed.
TEST_F(BoardVerificationTest, ASecondSurfaceHoleInTheSamePlaceIsRefused)
{
    auto* surface = board->CSurfaceMixinCollection::getAt(0, nullptr);
    surface->add(roundHole("First", {150.0, 200.0, 0.0}, 8.0, 5.0), -1);
    EXPECT_TRUE(verify().empty());
    surface->add(roundHole("Second", {150.0, 200.0, 0.0}, 8.0, 5.0), -1);
    EXPECT_EQ(verify(), Messages{"(Second) error: Hole intersects another hole"});
}

// Step 5 runs on the board's scene object, which still shows the board as it was before the change.
class BoardVerificationWithSceneTest : public BoardVerificationTest
{
  protected:
    void TearDown() override
    {
        sceneboard::installFinder({});
        BoardVerificationTest::TearDown();
    }
    void showInScene()
    {
        sceneboard::buildShape(*board, scene, true);
        sceneboard::installFinder([this](const CBoard& which) { return &which == board ? &scene : nullptr; });
    }
    // A cove of radius 10 on the front edge, made the current edge.
    void coveTheFrontEdge()
    {
        addContouring(0, eContouringType::Cove, {0.0, 4.0, 10.0});
        int key = -1;
        board->getEdgeInOrderWithKey(0, key);
        board->CEdgeMixinCollection::setCurrentId(key);
    }
    BoardShape scene;
};

TEST_F(BoardVerificationWithSceneTest, AnEdgeHoleBesideTheChangedEdge)
{
    // A dowel 10 along the right edge from the front corner: the cove takes that corner away.
    board->getEdgeInOrder(1)->add(roundHole("Dowel", {9.0, 10.0, 0.0}, 8.0, 30.0), -1);
    showInScene();
    EXPECT_TRUE(verify().empty());
    coveTheFrontEdge();
    EXPECT_EQ(verify(), Messages{"Some surface holes will intersect edge contour/joinery."});
    EXPECT_EQ(scene.getOuterContour().getEdge(0)->getProfileType(), ProfileType::None) << "the scene board is left as it was";

    // Without a scene object the step does nothing and the hole check of the board names the hole.
    sceneboard::installFinder({});
    EXPECT_EQ(verify(), Messages{"(Dowel) error: Some surface holes will intersect edge contour/joinery."});

    // Far enough from the corner the change is accepted.
    const double away[3] = {9.0, 150.0, 0.0};
    static_cast<CHole*>(board->getEdgeInOrder(1)->getCollection().items().begin()->second)->setPosition(away);
    showInScene();
    EXPECT_TRUE(verify().empty());
}

TEST_F(BoardVerificationWithSceneTest, SurfaceHolesAfterTheChange)
{
    // 4 from the front edge, where the cove leaves no face.
    auto* surface = board->CSurfaceMixinCollection::getAt(0, nullptr);
    surface->add(roundHole("Near", {4.0, 250.0, 0.0}, 6.0, 5.0), -1);
    showInScene();
    coveTheFrontEdge();
    EXPECT_EQ(verify(),
              Messages{"Some surface holes will not be on the surface anymore after contouring/joinery."});

    // Without a current edge the step is skipped.
    board->CEdgeMixinCollection::setCurrentId(-12345);
    EXPECT_EQ(verify(), Messages{"(Near) error: Hole intersects an edge or hole on edge"});
}

// Joinery without a cross-section is drawn as a block on its edge: centred along the edge and in the
// thickness, or where its offsets put it.
TEST_F(BoardVerificationWithSceneTest, BlockJoineryReachesTheSceneBoardsOutline)
{
    CJoinery* tenon = addJoinery(1, JoineryType::Tenon, {12.0, 0.0, 0.0}, 100.0);
    tenon->setCenteredHorizontally(true);
    tenon->setCenteredVertically(true);
    CJoinery* dovetail = addJoinery(3, JoineryType::ThroughDovetail, {10.0, 14.0, 0.0}, 60.0);
    dovetail->setHorizontalOffset(25.0);
    dovetail->setVerticalOffset(4.0);
    addJoinery(2, JoineryType::Dado, {5.0, 6.0, 0.0}, 0.0); // a dado: a cross-section, not a block
    showInScene();

    const OuterContour& outline = scene.getOuterContour();
    const EdgeProfile* tenonEdge = nullptr;
    const EdgeProfile* dovetailEdge = nullptr;
    int blocks = 0;
    for (int e = 0; e < 4; ++e)
    {
        const EdgeProfile* edge = const_cast<OuterContour&>(outline).getEdge(e);
        ASSERT_NE(edge, nullptr);
        if (edge->getJoineryType() == JoineryType::Tenon)
            tenonEdge = edge;
        if (edge->getJoineryType() == JoineryType::ThroughDovetail)
            dovetailEdge = edge;
        blocks += edge->getJoineryType() != JoineryType::None ? 1 : 0;
    }
    EXPECT_EQ(blocks, 2);
    ASSERT_NE(tenonEdge, nullptr);
    EXPECT_EQ(tenonEdge->getProfileType(), ProfileType::JoineryBlock);
    EXPECT_FLOAT_EQ(tenonEdge->getR(0), 12.0f) << "the depth protrudes";
    EXPECT_FLOAT_EQ(tenonEdge->getV(0), 8.0f) << "the block's height";
    EXPECT_FLOAT_EQ(tenonEdge->getV(1), -1.0f) << "centred in the thickness";
    const float edgeLength = tenonEdge->getLength() + 2.0f * tenonEdge->getOffset();
    EXPECT_FLOAT_EQ(tenonEdge->getLength(), 100.0f);
    EXPECT_TRUE(edgeLength == 500.0f || edgeLength == 300.0f) << "centred along its edge: " << edgeLength;

    ASSERT_NE(dovetailEdge, nullptr);
    EXPECT_FLOAT_EQ(dovetailEdge->getOffset(), 25.0f);
    EXPECT_FLOAT_EQ(dovetailEdge->getLength(), 60.0f);
    EXPECT_FLOAT_EQ(dovetailEdge->getV(1), 4.0f);
    EXPECT_NEAR(dovetailEdge->getA(0), 14.0f * 3.14159265f / 180.0f, 1e-5f) << "the angle in radians";
}
