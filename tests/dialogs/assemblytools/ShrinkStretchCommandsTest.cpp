// The update commands of one shrinking or stretching change, run through the controller, and the
// mode switch.
#include "PlannerFixture.h"

#include "dialogs/assemblyplanner/ShrinkStretchCommands.h"

#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"

using cabinetfixture::Triple;
using namespace shrinkstretch;

namespace
{
using ShrinkStretchCommandsTest = PlannerTest;

Triple triple(const double v[3])
{
    return {v[0], v[1], v[2]};
}
} // namespace

TEST_F(ShrinkStretchCommandsTest, SizesNeverFallBelowATenthAndEverythingElseIsKept)
{
    // An empty door 282 wide shrunk by 700 keeps a width of 0.1 and its place.
    auto* door = new CDoor;
    const double doorAt[3] = {18, 300, 540};
    const double doorSize[3] = {300, 282, 18};
    door->setLocation(doorAt);
    door->setDimensions(doorSize);
    door->setDisplayUnits(true);
    const double handlePoint[3] = {1, 2, 3};
    door->setHandlePoint(handlePoint);
    c.cabinet->addChild(door, -1);
    std::list<std::string> messages;
    ASSERT_TRUE(controller->executeCommand(
        makeShrinkStretchCommand(ItemKind::DoorInAssembly, door, 1, 0, -700, nullptr), &messages))
        << messages.front();
    EXPECT_DOUBLE_EQ(0.1, door->getDimensions()[1]);
    EXPECT_EQ((Triple{18, 300, 540}), triple(door->getLocation()));
    EXPECT_EQ((Triple{1, 2, 3}), triple(door->getHandlePoint()));
    EXPECT_TRUE(door->getDisplayUnits());

    // Hardware 0.05 deep moved by 10: moved, and its depth raised to 0.1.
    const double thin[3] = {20, 100, 0.05};
    c.handle->setDimensions(thin);
    ASSERT_TRUE(controller->executeCommand(
        makeShrinkStretchCommand(ItemKind::HardwareInAssembly, c.handle, 1, 10, 0, nullptr), nullptr));
    EXPECT_EQ((Triple{400, 460, 540}), triple(c.handle->getLocation()));
    EXPECT_DOUBLE_EQ(0.1, c.handle->getDimensions()[2]);

    // A board keeps material, grain, orientation, colour and hidden state; undo restores it exactly.
    c.bottom->setMaterialId(42);
    c.bottom->setGrainDirection(1);
    c.bottom->setColor(QColor(10, 20, 30));
    const Triple location = triple(c.bottom->getLocation());
    const Triple dimensions = triple(c.bottom->getDimensions());
    ASSERT_TRUE(controller->executeCommand(
        makeShrinkStretchCommand(ItemKind::BoardInAssembly, c.bottom, 1, 0, -33.3, nullptr), nullptr));
    EXPECT_DOUBLE_EQ(530.7, c.bottom->getDimensions()[1]);
    EXPECT_EQ(42, c.bottom->getMaterialId());
    EXPECT_EQ(1, c.bottom->getGrainDirection());
    EXPECT_EQ(0, c.bottom->getThicknessDirection());
    EXPECT_EQ(QColor(10, 20, 30), c.bottom->getColor());
    controller->Undo();
    EXPECT_EQ(location, triple(c.bottom->getLocation()));
    EXPECT_EQ(dimensions, triple(c.bottom->getDimensions()));

    EXPECT_EQ(nullptr, makeShrinkStretchCommand(ItemKind::DoorInAssembly, nullptr, 1, 0, 1, nullptr));
}

TEST_F(ShrinkStretchCommandsTest, AStretchPointKeepsTheNearOutlineAndItsUndoIsExact)
{
    // The drawer front is 564 wide inside a drawer at width 18; the plane at 300 in the cabinet lies
    // at 282 in the drawer. A notch point at 100 stays, the far corner follows the growth.
    std::vector<CControlPoint*> points = c.front->getControlPoints();
    points[3]->setX(100);
    const double plane[3] = {0, 282, 0};
    ASSERT_TRUE(controller->executeCommand(
        makeShrinkStretchCommand(ItemKind::BoardInDrawer, c.front, 1, 0, -36, plane), nullptr));
    EXPECT_DOUBLE_EQ(528, c.front->getDimensions()[1]);
    points = c.front->getControlPoints();
    EXPECT_DOUBLE_EQ(100, points[3]->getX());
    EXPECT_DOUBLE_EQ(528, points[1]->getX());
    controller->Undo();
    EXPECT_DOUBLE_EQ(564, c.front->getControlPoints()[1]->getX());
    EXPECT_DOUBLE_EQ(100, c.front->getControlPoints()[3]->getX());

    // A board away from its parent's origin: its outline is measured from its own corner. The
    // right shelf starts at 320; the plane at 450 lies at 130 on its outline.
    points = c.rightShelf->getControlPoints();
    points[3]->setX(100);
    const double planeAt450[3] = {0, 450, 0};
    ASSERT_TRUE(controller->executeCommand(
        makeShrinkStretchCommand(ItemKind::BoardInAssembly, c.rightShelf, 1, 0, -26.2, planeAt450), nullptr));
    points = c.rightShelf->getControlPoints();
    EXPECT_DOUBLE_EQ(0, points[0]->getX());
    EXPECT_NEAR(235.8, points[1]->getX(), 1e-9);
    EXPECT_DOUBLE_EQ(100, points[3]->getX());
}

TEST_F(ShrinkStretchCommandsTest, EdgeSegmentsMoveNotBeforeTheStartAndKeepTheOtherRecord)
{
    // The shelf's back edge, inside the cabinet: a tenon there stays within it.
    CEdge* edge = c.shelf->CEdgeMixinCollection::getEdgeAt(2, nullptr);
    auto* joinery = new CJoinery;
    joinery->setJoineryType(kindValue(JoineryType::Tenon));
    joinery->setHorizontalOffset(20);
    joinery->setLength(40);
    joinery->setDimensions({10.0});
    joinery->setHeight(8.0);
    edge->setJoinery(joinery);
    for (int axis : {0, 2})
    {
        std::list<std::string> messages;
        ASSERT_TRUE(controller->executeCommand(
            makeShrinkStretchCommand(ItemKind::Edge, edge, axis, 5, 0, nullptr), &messages))
            << (messages.empty() ? std::string() : messages.front());
    }
    EXPECT_DOUBLE_EQ(30, edge->getJoinery()->getHorizontalOffset());
    ASSERT_TRUE(controller->executeCommand(makeEdgeChange(edge, -100, -100), nullptr));
    EXPECT_DOUBLE_EQ(0, edge->getJoinery()->getHorizontalOffset());
    EXPECT_DOUBLE_EQ(0.2, edge->getJoinery()->getLength());
    EXPECT_EQ(JoineryType::Tenon, edge->getJoinery()->joineryType());

    // With a profile too, the profile moves and the joinery stays as it was.
    auto* contouring = new CContouring;
    contouring->setContourType(kindValue(eContouringType::Cove));
    contouring->setParameters({0.0, 8.0, 10.0});
    contouring->setHorizontalOffset(10);
    contouring->setLength(50);
    edge->setContouring(contouring);
    ASSERT_TRUE(controller->executeCommand(makeEdgeChange(edge, 5, 5), nullptr));
    EXPECT_DOUBLE_EQ(15, edge->getContouring()->getHorizontalOffset());
    EXPECT_DOUBLE_EQ(55, edge->getContouring()->getLength());
    EXPECT_EQ(JoineryType::Tenon, edge->getJoinery()->joineryType());
    EXPECT_DOUBLE_EQ(0.2, edge->getJoinery()->getLength());
}

TEST_F(ShrinkStretchCommandsTest, RoundHolesKeepTheirFaceSize)
{
    auto* hole = new CHole;
    hole->setRound(true);
    hole->setDiameter(8);
    const double position[3] = {100, 200, 0};
    const double holeSize[3] = {8, 8, 12};
    hole->setPosition(position);
    hole->setSize(holeSize);
    hole->setDepth(12);
    c.bottom->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(hole, -1);
    ASSERT_TRUE(controller->executeCommand(makeHoleChange(hole, 1, 30, 40), nullptr));
    EXPECT_EQ((Triple{100, 230, 0}), triple(hole->getPosition()));
    EXPECT_EQ((Triple{8, 8, 12}), triple(hole->getSize()));
    // Across the board's thickness only the depth changes.
    ASSERT_TRUE(controller->executeCommand(makeHoleChange(hole, 0, 0, 3), nullptr));
    EXPECT_DOUBLE_EQ(15, hole->getDepth());
    controller->Undo();
    controller->Undo();
    EXPECT_EQ((Triple{100, 200, 0}), triple(hole->getPosition()));
    EXPECT_DOUBLE_EQ(12, hole->getDepth());
}

TEST_F(ShrinkStretchCommandsTest, ModeSwitchExchangesBothFlagsAndUndoRestoresThem)
{
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(true, false), nullptr));
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(true, true), nullptr));
    EXPECT_TRUE(c.project->isShrinkStretchMode());
    EXPECT_TRUE(c.project->isBatchMoveMode());
    // Exit.
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(false, false), nullptr));
    EXPECT_FALSE(c.project->isShrinkStretchMode());
    EXPECT_FALSE(c.project->isBatchMoveMode());
    controller->Undo();
    EXPECT_TRUE(c.project->isShrinkStretchMode());
    EXPECT_TRUE(c.project->isBatchMoveMode());
    controller->Undo();
    EXPECT_TRUE(c.project->isShrinkStretchMode());
    EXPECT_FALSE(c.project->isBatchMoveMode());
    controller->Redo();
    EXPECT_TRUE(c.project->isBatchMoveMode());
}
