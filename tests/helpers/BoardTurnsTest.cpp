// Turns about the height axis and mirrors of a board: positions, orientation, outline, edges with
// their attributes, surfaces with their holes and the quarter-turn counter.
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Plain copy of a point's coordinates. A turn rewrites the control points in place, so a list of
// pointers taken before it would show the new values afterwards.
struct PointValues
{
    double x, y;
};

// Walks the edges by index and takes each start point, so the list follows the outline's edge
// order, not the order of the control point collection. A turn that reverses or swaps edges
// therefore shows up here even when the set of points is the same. Every edge must already have a
// start point.
std::vector<PointValues> outlinePoints(const CBoard& board)
{
    std::vector<PointValues> points;
    for (int i = 0; i < board.CEdgeMixinCollection::getCount(); ++i)
    {
        const CControlPoint* p = board.getEdgeStartPoint(i);
        points.push_back({p->getX(), p->getY()});
    }
    return points;
}

// Adds a hole to either kind of face and returns the pointer so that the test can change or read
// it later. A round hole has diameter 8, and callers pass zero for s0 and s1; a slot has diameter
// 0 and is described by s0 and s1. The face has to be an edge or a surface, because the second
// cast is used without a check.
CHole* addHole(IEntity* face, bool round, double p0, double p1, double s0, double s1)
{
    auto* hole = new CHole;
    hole->setRound(round);
    hole->setDiameter(round ? 8.0 : 0.0);
    hole->setDepth(5.0);
    const double position[3] = {p0, p1, 0.0};
    const double size[3] = {s0, s1, 4.0};
    hole->setPosition(position);
    hole->setSize(size);
    if (auto* edge = dynamic_cast<CEdge*>(face))
        edge->add(hole, -1);
    else
        dynamic_cast<CSurface*>(face)->add(hole, -1);
    return hole;
}

// Gives null both for an empty face and for one with several holes, so one ASSERT_NE on the result
// catches a hole that was lost as well as one that was duplicated.
const CHole* onlyHole(CHoleMixinCollection* face)
{
    return face->getCount() == 1 ? face->getAt(0, nullptr) : nullptr;
}

// A board inside a 720 x 600 x 560 assembly.
class BoardTurnsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Turns and mirrors in the parent reflect positions against these sizes: index 0 against
        // 720, index 1 against 600 and index 2 against 560.
        const double size[3] = {720.0, 600.0, 560.0};
        assembly.setDimensions(size);
    }

    // A board with the default children laid out for its thickness direction.
    CBoard* addBoard(int thickness, const double location[3], const double dimensions[3])
    {
        auto* board = new CBoard;
        board->setThicknessDirection(thickness);
        board->setLocation(location);
        board->setDimensions(dimensions);
        // A new board already has control points. They are cleared so that exactly one set
        // remains, and the defaults are created after the thickness direction and dimensions
        // because they are laid out from them.
        board->CControlPointMixinCollection::getCollection().clear();
        board->createDefaultControlPoints();
        const std::vector<CControlPoint*> points = board->getControlPoints();
        // The edges have to be linked to the new points. The modulo closes the loop: edge 3 runs
        // from point 3 back to point 0.
        for (int i = 0; i < 4; ++i)
        {
            board->getEdgeInOrder(i)->setStartPoint(points[std::size_t(i)]);
            board->getEdgeInOrder(i)->setEndPoint(points[std::size_t((i + 1) % 4)]);
        }
        // The board joins the assembly before any turn, since the expected positions are measured
        // against the assembly's size.
        assembly.CBoardMixinCollection::add(board);
        return board;
    }

    CAssembly assembly;
};
} // namespace

TEST_F(BoardTurnsTest, FourQuarterTurnsGiveTheOriginalBoardInEveryOrientation)
{
    // Covers three orientations, each in place and in the parent. The six boards collect in the
    // same assembly, so the checks go through the current board and not through the assembly.
    for (const int thickness : {0, 1, 2})
        for (const bool inPlace : {false, true})
        {
            SCOPED_TRACE(testing::Message()
                         << "thickness " << thickness << (inPlace ? " in place" : " in parent"));
            const double location[3] = {10.0, 20.0, 30.0};
            // Row i has the 18 thickness at index i, so the thickness direction also selects the
            // matching row.
            const double dimensions[3][3] = {
                {18.0, 500.0, 300.0}, {700.0, 18.0, 500.0}, {700.0, 500.0, 18.0}};
            CBoard* board = addBoard(thickness, location, dimensions[thickness]);
            // A notch in the first point makes the outline shaped.
            board->getControlPoints()[0]->setX(40.0);
            // The slot is 30 x 10 and sits off the diagonal, so exchanged axes or sizes that were
            // not turned back would be noticed.
            CHole* slot =
                addHole(board->CSurfaceMixinCollection::getAt(0, nullptr), false, 50.0, 60.0, 30.0, 10.0);
            slot->setAuxiliaryIndex(3);
            // The hole and the profile share edge 1, which trades places with edge 3 in a quarter
            // turn. After four turns both must be on edge 1 again.
            addHole(board->getEdgeInOrder(1), true, 9.0, 100.0, 0.0, 0.0);
            auto* profile = new CContouring;
            profile->setContourType(kindValue(eContouringType::RoundOver));
            board->getEdgeInOrder(1)->setContouring(profile);
            // Taken after the notch is made, so the shaped outline is what has to come back.
            const std::vector<PointValues> before = outlinePoints(*board);

            for (int i = 0; i < 4; ++i)
                board->rotateQuarterTurn(inPlace);

            EXPECT_EQ(board->getThicknessDirection(), thickness);
            // The counter works modulo 4, so four turns from 0 end at 0 and not at 4.
            EXPECT_EQ(board->getQuarterTurns(), 0);
            for (int i = 0; i < 3; ++i)
            {
                // A tolerance is used because the values pass through four rounds of subtraction
                // and may pick up rounding.
                EXPECT_NEAR(board->getLocation()[i], location[i], 1e-9);
                EXPECT_NEAR(board->getDimensions()[i], dimensions[thickness][i], 1e-9);
            }
            const std::vector<PointValues> after = outlinePoints(*board);
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < before.size(); ++i)
            {
                EXPECT_NEAR(after[i].x, before[i].x, 1e-9);
                EXPECT_NEAR(after[i].y, before[i].y, 1e-9);
            }
            // Fetched again through the surface instead of through slot, which also proves that
            // the hole is on surface 0 and alone there.
            const CHole* surfaceHole = onlyHole(board->CSurfaceMixinCollection::getAt(0, nullptr));
            ASSERT_NE(surfaceHole, nullptr);
            EXPECT_NEAR(surfaceHole->getPosition()[0], 50.0, 1e-9);
            EXPECT_NEAR(surfaceHole->getPosition()[1], 60.0, 1e-9);
            EXPECT_NEAR(surfaceHole->getSize()[0], 30.0, 1e-9);
            EXPECT_EQ(surfaceHole->getAuxiliaryIndex(), 3);
            ASSERT_NE(onlyHole(board->getEdgeInOrder(1)), nullptr);
            EXPECT_NEAR(onlyHole(board->getEdgeInOrder(1))->getPosition()[1], 100.0, 1e-9);
            ASSERT_NE(board->getEdgeInOrder(1)->getContouring(), nullptr);
        }
}

// Height is index 0 and stays 700, while 500 and 18 exchange places. Thickness direction 2 becomes
// 1, and grain direction 1 becomes 2 by the same exchange of axes.
TEST_F(BoardTurnsTest, QuarterTurnMakesAFrontBoardASideBoardWithReflectedOutline)
{
    const double location[3] = {0.0, 100.0, 0.0};
    const double dimensions[3] = {700.0, 500.0, 18.0};
    CBoard* board = addBoard(2, location, dimensions);
    board->setGrainDirection(1);
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::Cove));
    board->getEdgeInOrder(1)->setContouring(profile);
    // The pointers are kept to show that the edge reuses the same point objects with its ends
    // swapped, instead of getting new points.
    const CControlPoint* firstStart = board->getEdgeInOrder(0)->getStartPoint();
    const CControlPoint* firstEnd = board->getEdgeInOrder(0)->getEndPoint();

    board->rotateQuarterTurn(false);

    EXPECT_EQ(board->getThicknessDirection(), 1);
    EXPECT_EQ(board->getGrainDirection(), 2);
    EXPECT_DOUBLE_EQ(board->getDimensions()[0], 700.0);
    EXPECT_DOUBLE_EQ(board->getDimensions()[1], 18.0);
    EXPECT_DOUBLE_EQ(board->getDimensions()[2], 500.0);
    // New width position: P1 - l2 - d2; new depth position: l1.
    EXPECT_DOUBLE_EQ(board->getLocation()[1], 600.0 - 0.0 - 18.0);
    EXPECT_DOUBLE_EQ(board->getLocation()[2], 100.0);
    EXPECT_EQ(board->getQuarterTurns(), 1);
    // Points (x, y) became (y, x); edge 0 is reversed and edges 1 and 3 swapped their places.
    const std::vector<PointValues> points = outlinePoints(*board);
    // The points start as (0, 0), (500, 0), (500, 700), (0, 700). Reversed edge 0 now starts at
    // the old second point, (500, 0) turned into (0, 500). Edge 1 is the former edge 3 and starts
    // at (0, 0).
    const std::vector<PointValues> expected = {{0.0, 500.0}, {0.0, 0.0}, {700.0, 0.0}, {700.0, 500.0}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(points[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(points[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(board->getEdgeInOrder(0)->getStartPoint(), firstEnd);
    EXPECT_EQ(board->getEdgeInOrder(0)->getEndPoint(), firstStart);
    // The profile travels with its edge, so it leaves place 1 and appears at place 3.
    EXPECT_EQ(board->getEdgeInOrder(1)->getContouring(), nullptr);
    ASSERT_NE(board->getEdgeInOrder(3)->getContouring(), nullptr);
    EXPECT_EQ(board->getEdgeInOrder(3)->getContouring()->contouringType(), eContouringType::Cove);
}

// Hole positions use the face axes in the opposite order to control points: position 0 runs along
// the depth of 500 and position 1 along the width of 564. A hole's position is its near corner, so
// its size is subtracted too: 500 - 10 - 30 = 460 and 564 - 20 - 40 = 504.
TEST_F(BoardTurnsTest, HalfTurnOfAShelfTurnsItsOutlineAndHolesInPlace)
{
    const double location[3] = {100.0, 18.0, 40.0};
    const double dimensions[3] = {18.0, 564.0, 500.0};
    CBoard* board = addBoard(0, location, dimensions);
    board->getControlPoints()[2]->setX(500.0);
    CHole* slot = addHole(board->CSurfaceMixinCollection::getAt(1, nullptr), false, 10.0, 20.0, 30.0, 40.0);

    board->rotateHalfTurn(false);

    EXPECT_EQ(board->getThicknessDirection(), 0);
    EXPECT_DOUBLE_EQ(board->getDimensions()[1], 564.0);
    EXPECT_DOUBLE_EQ(board->getDimensions()[2], 500.0);
    // The width position happens to stay at 18, because the gaps on both sides are equal; the
    // depth position is the one that visibly changes, from 40 to 20.
    EXPECT_DOUBLE_EQ(board->getLocation()[1], 600.0 - 18.0 - 564.0);
    EXPECT_DOUBLE_EQ(board->getLocation()[2], 560.0 - 40.0 - 500.0);
    // (x, y) to (D1 - x, D2 - y); the moved corner (500, 500) lands at (64, 0).
    const CControlPoint* moved = board->getControlPoints()[2];
    EXPECT_DOUBLE_EQ(moved->getX(), 64.0);
    EXPECT_DOUBLE_EQ(moved->getY(), 0.0);
    EXPECT_DOUBLE_EQ(slot->getPosition()[0], 500.0 - 10.0 - 30.0);
    EXPECT_DOUBLE_EQ(slot->getPosition()[1], 564.0 - 20.0 - 40.0);
}

// With dimensions 300 and 120 the expected shift is 120 - 120 = 0. Using the dimensions after the
// exchange would give 300 - 120 = 180, so the test tells the two apart.
TEST_F(BoardTurnsTest, InPlaceTurnsMoveByTheCounterAndKeepItModuloFour)
{
    const double location[3] = {0.0, 100.0, 200.0};
    const double dimensions[3] = {18.0, 300.0, 120.0};
    CBoard* board = addBoard(0, location, dimensions);
    board->setQuarterTurns(3);
    board->rotateQuarterTurn(true);
    // q = 3: only the depth position moves, by d2 - min(d1, d2) of the turned-in dimensions.
    EXPECT_DOUBLE_EQ(board->getLocation()[1], 100.0);
    EXPECT_DOUBLE_EQ(board->getLocation()[2], 200.0 + (120.0 - 120.0));
    EXPECT_EQ(board->getQuarterTurns(), 0);

    board->setQuarterTurns(0);
    // Code 2 is the three-quarter turn, which takes the counter from 0 to 3.
    board->rotate(2, true);
    EXPECT_EQ(board->getQuarterTurns(), 3);
    board->rotate(7, true); // unknown code: nothing
    EXPECT_EQ(board->getQuarterTurns(), 3);
}

TEST_F(BoardTurnsTest, HalfTurnOfASlantedBoardChangesOnlySlantAndPosition)
{
    const double location[3] = {0.0, 10.0, 20.0};
    const double dimensions[3] = {18.0, 600.0, 400.0};
    CBoard* board = addBoard(0, location, dimensions);
    auto* slanting = new CSlantingData;
    slanting->setReferenceDimension0(18.0);
    slanting->setReferenceDimension1(600.0);
    slanting->setReferenceDimension2(400.0);
    // The low part of the flags holds the slanted edge code, here 1; the half turn moves it to 3.
    slanting->setModeFlags(0x0101);
    slanting->setParameterA(0.0);
    slanting->setParameterB(50.0);
    board->setSlantingData(slanting);
    const double origin[3] = {0.0, 10.0, 20.0};
    slanting->setOriginAndExtent(origin, dimensions);

    board->rotateHalfTurn(false);

    EXPECT_EQ(board->getThicknessDirection(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(board->getDimensions()[i], dimensions[i]);
    EXPECT_EQ(slanting->getSlantedEdgeCode(), 3);
    EXPECT_DOUBLE_EQ(slanting->getParameterB(), -50.0);
    // The result is -10: the turn reflects the position and does not clamp it to the assembly.
    EXPECT_DOUBLE_EQ(board->getLocation()[1], 600.0 - 10.0 - 600.0);
}

// Mirroring along the width changes just the position, here 600 - 582 = 18, the starting value.
// Mirroring along the thickness moves the surfacing and the hole from surface 0 to surface 1.
TEST_F(BoardTurnsTest, MirrorOfAPlainBoardKeepsPointsAndAcrossTheThicknessExchangesSurfaces)
{
    const double location[3] = {100.0, 18.0, 0.0};
    const double dimensions[3] = {18.0, 564.0, 500.0};
    CBoard* board = addBoard(0, location, dimensions);
    const std::vector<PointValues> before = outlinePoints(*board);
    auto* surfacing = new CSurfacing;
    surfacing->setMaterialId(7);
    board->CSurfaceMixinCollection::getAt(0, nullptr)->setSurfacing(surfacing);
    CHole* hole = addHole(board->CSurfaceMixinCollection::getAt(0, nullptr), true, 30.0, 40.0, 0.0, 0.0);
    hole->setAuxiliaryIndex(2);
    // The id marks the hole as stored, which is why surface 0 has to remember its removal after
    // the exchange.
    hole->setDatabaseId(77);

    board->mirror(1);
    const std::vector<PointValues> after = outlinePoints(*board);
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(after[i].x, before[i].x);
        EXPECT_DOUBLE_EQ(after[i].y, before[i].y);
    }
    EXPECT_DOUBLE_EQ(board->getLocation()[1], 600.0 - (18.0 + 564.0));

    board->mirror(0);
    CSurface* face0 = board->CSurfaceMixinCollection::getAt(0, nullptr);
    CSurface* face1 = board->CSurfaceMixinCollection::getAt(1, nullptr);
    EXPECT_FALSE(face0->hasSurfacing());
    ASSERT_TRUE(face1->hasSurfacing());
    EXPECT_EQ(face1->getSurfacing()->getMaterialId(), 7);
    EXPECT_EQ(face0->getCount(), 0);
    ASSERT_EQ(face1->getCount(), 1);
    // The value 2 becomes 3, so the two mirrors together flipped it once: the one along the width
    // must leave it alone.
    EXPECT_EQ(face1->getAt(0, nullptr)->getAuxiliaryIndex(), 3);
    // The stored hole waits in the removed map so that the next save deletes its row.
    EXPECT_EQ(face0->getHoleCollection().getRemovedCount(), 1);
    EXPECT_DOUBLE_EQ(board->getLocation()[0], 720.0 - (100.0 + 18.0));
}

// Values pair up as even and next odd, so 2 becomes 3 and 3 becomes 2, while -1 is kept as it is.
// The holes also keep their order on the new surface.
TEST_F(BoardTurnsTest, SlotValueOfExchangedHolesFlipsParityExceptMinusOne)
{
    const double location[3] = {0.0, 0.0, 0.0};
    const double dimensions[3] = {18.0, 500.0, 300.0};
    CBoard* board = addBoard(0, location, dimensions);
    CSurface* face0 = board->CSurfaceMixinCollection::getAt(0, nullptr);
    for (const int value : {-1, 2, 3})
        addHole(face0, true, 10.0, 10.0, 0.0, 0.0)->setAuxiliaryIndex(value);
    board->mirror(0);
    CSurface* face1 = board->CSurfaceMixinCollection::getAt(1, nullptr);
    ASSERT_EQ(face1->getCount(), 3);
    std::vector<int> values;
    for (int i = 0; i < 3; ++i)
        values.push_back(face1->getAt(i, nullptr)->getAuxiliaryIndex());
    EXPECT_EQ(values, (std::vector<int>{-1, 3, 2}));
}

TEST_F(BoardTurnsTest, QuarterAndThreeQuarterTurnsOfAShelfMovePointsAndHolesByTheTable)
{
    struct Case
    {
        int angleCode;
        PointValues corner;
        double hole0, hole1;
    };
    // The notched corner (500, 500) of a 564 x 500 face and a 30 x 40 slot at (10, 20).
    const Case cases[] = {
        {0, {500.0 - 500.0, 500.0}, 20.0, 500.0 - 10.0 - 30.0},
        {2, {500.0, 564.0 - 500.0}, 564.0 - 20.0 - 40.0, 10.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angleCode);
        const double location[3] = {100.0, 18.0, 40.0};
        const double dimensions[3] = {18.0, 564.0, 500.0};
        CBoard* board = addBoard(0, location, dimensions);
        board->getControlPoints()[2]->setX(500.0);
        CHole* slot =
            addHole(board->CSurfaceMixinCollection::getAt(1, nullptr), false, 10.0, 20.0, 30.0, 40.0);

        board->rotate(c.angleCode, false);

        EXPECT_DOUBLE_EQ(board->getDimensions()[1], 500.0);
        EXPECT_DOUBLE_EQ(board->getDimensions()[2], 564.0);
        EXPECT_DOUBLE_EQ(board->getControlPoints()[2]->getX(), c.corner.x);
        EXPECT_DOUBLE_EQ(board->getControlPoints()[2]->getY(), c.corner.y);
        EXPECT_DOUBLE_EQ(slot->getPosition()[0], c.hole0);
        EXPECT_DOUBLE_EQ(slot->getPosition()[1], c.hole1);
        // Both directions exchange the slot's sides, so 30 x 40 becomes 40 x 30.
        EXPECT_DOUBLE_EQ(slot->getSize()[0], 40.0);
        EXPECT_DOUBLE_EQ(slot->getSize()[1], 30.0);
    }
}

TEST_F(BoardTurnsTest, TurnsRewriteTheSlantedEdgeCodeAndSlantValues)
{
    struct Case
    {
        int angleCode, thickness, code;
        int newCode;
        double s1, s2;
    };
    // In most rows the new code is the old one plus angle code plus 1, modulo 4: angle 2 with code
    // 1 gives 4, hence 0. The half turn has two exceptions, thickness 1 with code 1 and thickness
    // 2 with code 2, where the code stays. The slants start at 10 and 20; their sizes are kept and
    // at most one changes sign.
    const Case cases[] = {
        {0, 0, 1, 2, 10.0, -20.0}, {0, 0, 2, 3, 10.0, 20.0},  {0, 1, 1, 2, 10.0, -20.0},
        {0, 2, 1, 2, -10.0, 20.0}, {1, 0, 1, 3, 10.0, -20.0}, {1, 1, 2, 0, -10.0, 20.0},
        {1, 1, 1, 1, -10.0, 20.0}, {1, 2, 1, 3, -10.0, 20.0}, {1, 2, 2, 2, -10.0, 20.0},
        {2, 0, 1, 0, 10.0, 20.0},  {2, 1, 2, 1, -10.0, 20.0}, {2, 2, 2, 1, 10.0, -20.0},
        {2, 2, 1, 0, 10.0, 20.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "angle " << c.angleCode << " thickness " << c.thickness << " code " << c.code);
        const double location[3] = {0.0, 0.0, 0.0};
        const double dimensions[3][3] = {{18.0, 300.0, 200.0}, {300.0, 18.0, 200.0}, {300.0, 200.0, 18.0}};
        CBoard* board = addBoard(c.thickness, location, dimensions[c.thickness]);
        // A new object for every row, because the turn rewrites the slanting data in place and a
        // reused one would carry over the previous row's signs and code.
        auto* slanting = new CSlantingData;
        slanting->setModeFlags(std::uint16_t(c.code));
        slanting->setParameterA(10.0);
        slanting->setParameterB(20.0);
        board->setSlantingData(slanting);
        board->rotate(c.angleCode, true);
        EXPECT_EQ(slanting->getSlantedEdgeCode(), c.newCode);
        EXPECT_DOUBLE_EQ(slanting->getParameterA(), c.s1);
        EXPECT_DOUBLE_EQ(slanting->getParameterB(), c.s2);
    }
}
