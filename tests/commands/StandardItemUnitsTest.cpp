// A standard item converted into the other unit system: every length of its subtree, in its own
// units, with angles, codes and each hole's shown units kept; back again it is what it was.
#include "commands/StandardItemUnits.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{
CBoard* makeBoard(const double location[3], const double size[3])
{
    auto* board = new CBoard;
    board->setThicknessDirection(1);
    board->setLocation(location);
    board->setDimensions(size);
    return board;
}

// A cabinet in millimetres with a door, the door's handle, and a board carrying one of each detail.
std::unique_ptr<CAssembly> cabinet()
{
    auto cabinet = std::make_unique<CAssembly>();
    cabinet->setUnits(0);
    const double size[3] = {720, 600, 560}, pivot[3] = {0, 300, 280};
    cabinet->setDimensions(size);
    cabinet->setPivotPoint(pivot);
    cabinet->setRotationAngle(90);

    const double sideAt[3] = {0, 0, 50}, side[3] = {720, 18, 510};
    CBoard* board = makeBoard(sideAt, side);
    std::vector<CControlPoint*> outline = board->getControlPoints();
    outline[1]->setX(720);
    outline[1]->setHasTangent1(true);
    outline[1]->setTangent1X(25);
    outline[1]->setTangent1Y(-12.5);
    auto* chamfer = new CContouring;
    chamfer->setContourType(kindValue(eContouringType::Chamfer));
    chamfer->setParameters({18, 6, 45});
    chamfer->setHorizontalOffset(100);
    chamfer->setLength(254);
    board->getEdgeAt(0, nullptr)->setContouring(chamfer);
    auto* miter = new CJoinery;
    miter->setJoineryType(kindValue(JoineryType::Miter));
    miter->setDimensions({4, 45});
    miter->setLength(508);
    miter->setHeight(18);
    miter->setVerticalOffset(2);
    board->getEdgeAt(1, nullptr)->setJoinery(miter);
    auto* rebate = new CJoinery;
    rebate->setJoineryType(kindValue(JoineryType::Rabbet));
    rebate->setDimensions({6, 10});
    board->getEdgeAt(2, nullptr)->setJoinery(rebate);
    auto* pin = new CHole;
    pin->setRound(true);
    pin->setDiameter(5);
    pin->setDepth(12);
    pin->setUnits(1); // shown in inches in the hole set-up
    pin->setRotationAngle(30);
    const double pinAt[3] = {473, 200, 6};
    pin->setPosition(pinAt);
    board->CSurfaceMixinCollection::getAt(1, nullptr)->CHoleMixinCollection::add(pin, -1);
    auto* slant = new CSlantingData;
    slant->setParameterA(25.4);
    slant->setParameterB(-12.7);
    slant->setReferenceDimension1(18);
    const double boxMax[3] = {720, 18, 560};
    slant->setBoxMaximum(boxMax);
    auto* before = new CNonslantedControlPoint;
    auto* point = new CControlPoint;
    point->setX(508);
    point->setY(254);
    before->setControlPoint(point);
    slant->CNonslantedControlPointMixinCollection::add(before);
    board->setSlantingData(slant);
    auto* drawing = new CDimensionDrawing;
    auto* line = new CDimensionLine;
    line->setOffset(76.2);
    drawing->CDimensionLineMixinCollection::add(line);
    board->CDimensionDrawingMixinCollection::add(drawing);
    cabinet->CBoardMixinCollection::add(board);

    auto* door = new CDoor;
    const double doorAt[3] = {2, 2, 0}, doorSize[3] = {716, 596, 50};
    door->setLocation(doorAt);
    door->setDimensions(doorSize);
    auto* handle = new CHardware;
    const double handleAt[3] = {460, 540, 0}, handleSize[3] = {192, 12, 32};
    handle->setLocation(handleAt);
    handle->setDimensions(handleSize);
    door->CHardwareMixinCollection::add(handle);
    cabinet->CDoorMixinCollection::add(door);
    return cabinet;
}

CBoard& side(CAssembly& cabinet)
{
    return *cabinet.CBoardMixinCollection::getAt(0, nullptr);
}
} // namespace

TEST(StandardItemUnits, EveryLengthIsConvertedAndAnglesAndCodesStay)
{
    std::unique_ptr<CAssembly> item = cabinet();
    ASSERT_EQ(standardunits::unitsOf(*item), 0);
    ASSERT_TRUE(standardunits::convertTo(*item, 1));

    const double in = 1.0 / 25.4;
    EXPECT_EQ(standardunits::unitsOf(*item), 1);
    EXPECT_NEAR(item->getDimensions()[1], 600 * in, 1e-9);
    EXPECT_NEAR(item->getPivotPoint()[2], 280 * in, 1e-9);
    EXPECT_EQ(item->getRotationAngle(), 90);
    CBoard& board = side(*item);
    EXPECT_EQ(board.getUnits(), 1);
    EXPECT_NEAR(board.getLocation()[2], 50 * in, 1e-9);
    EXPECT_NEAR(board.getDimensions()[1], 18 * in, 1e-9);
    const std::vector<CControlPoint*> outline = board.getControlPoints();
    EXPECT_NEAR(outline[1]->getX(), 720 * in, 1e-9);
    EXPECT_NEAR(outline[1]->getTangent1X(), 25 * in, 1e-9);
    EXPECT_NEAR(outline[1]->getTangent1Y(), -12.5 * in, 1e-9);

    const CContouring* chamfer = board.getEdgeAt(0, nullptr)->getContouring();
    ASSERT_EQ(chamfer->getParameters().size(), 3u);
    EXPECT_NEAR(chamfer->getParameters()[0], 18 * in, 1e-9);
    EXPECT_NEAR(chamfer->getParameters()[1], 6 * in, 1e-9);
    EXPECT_EQ(chamfer->getParameters()[2], 45) << "the chamfer's angle";
    EXPECT_NEAR(chamfer->getHorizontalOffset(), 100 * in, 1e-9);
    EXPECT_NEAR(chamfer->getLength(), 10, 1e-9);
    const CJoinery* miter = board.getEdgeAt(1, nullptr)->getJoinery();
    EXPECT_NEAR(miter->getDimensions()[0], 4 * in, 1e-9);
    EXPECT_EQ(miter->getDimensions()[1], 45) << "the miter's angle";
    EXPECT_NEAR(miter->getLength(), 20, 1e-9);
    EXPECT_NEAR(miter->getHeight(), 18 * in, 1e-9);
    EXPECT_NEAR(miter->getVerticalOffset(), 2 * in, 1e-9);
    const CJoinery* rebate = board.getEdgeAt(2, nullptr)->getJoinery();
    EXPECT_NEAR(rebate->getDimensions()[1], 10 * in, 1e-9);

    const CHole* pin =
        board.CSurfaceMixinCollection::getAt(1, nullptr)->CHoleMixinCollection::getAt(0, nullptr);
    EXPECT_NEAR(pin->getDiameter(), 5 * in, 1e-9);
    EXPECT_NEAR(pin->getDepth(), 12 * in, 1e-9);
    EXPECT_NEAR(pin->getPosition()[0], 473 * in, 1e-9);
    EXPECT_NEAR(pin->getPosition()[2], 6 * in, 1e-9);
    EXPECT_EQ(pin->getUnits(), 1);
    EXPECT_EQ(pin->getRotationAngle(), 30);

    const CSlantingData* slant = board.getSlantingData();
    ASSERT_NE(slant, nullptr);
    EXPECT_NEAR(slant->getParameterA(), 1, 1e-9);
    EXPECT_NEAR(slant->getParameterB(), -0.5, 1e-9);
    EXPECT_NEAR(slant->getReferenceDimension1(), 18 * in, 1e-9);
    EXPECT_NEAR(slant->getBoxMaximum()[2], 560 * in, 1e-9);
    const CNonslantedControlPoint* before = slant->CNonslantedControlPointMixinCollection::getAt(0, nullptr);
    EXPECT_NEAR(before->getControlPoint()->getX(), 20, 1e-9);
    EXPECT_NEAR(before->getControlPoint()->getY(), 10, 1e-9);
    const CDimensionLine* line = board.CDimensionDrawingMixinCollection::getAt(0, nullptr)
                                     ->CDimensionLineMixinCollection::getAt(0, nullptr);
    EXPECT_NEAR(line->getOffset(), 3, 1e-9);

    const CDoor* door = item->CDoorMixinCollection::getAt(0, nullptr);
    EXPECT_EQ(door->getUnits(), 1);
    EXPECT_NEAR(door->getDimensions()[0], 716 * in, 1e-9);
    const CHardware* handle = door->CHardwareMixinCollection::getAt(0, nullptr);
    EXPECT_NEAR(handle->getLocation()[1], 540 * in, 1e-9);
    EXPECT_NEAR(handle->getDimensions()[0], 192 * in, 1e-9);
}

TEST(StandardItemUnits, BackInItsOwnUnitsItIsWhatItWas)
{
    std::unique_ptr<CAssembly> item = cabinet();
    ASSERT_TRUE(standardunits::convertTo(*item, 1));
    ASSERT_TRUE(standardunits::convertTo(*item, 0));
    const std::unique_ptr<CAssembly> original = cabinet();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(item->getDimensions()[i], original->getDimensions()[i], 1e-6);
        EXPECT_NEAR(side(*item).getLocation()[i], side(*original).getLocation()[i], 1e-6);
    }
    EXPECT_NEAR(side(*item).getEdgeAt(0, nullptr)->getContouring()->getParameters()[1], 6, 1e-6);
    EXPECT_NEAR(side(*item).getSlantingData()->getParameterA(), 25.4, 1e-6);
}

TEST(StandardItemUnits, TheSameUnitsOnlyRecordAndAnUnknownCodeChangesNothing)
{
    std::unique_ptr<CAssembly> item = cabinet();
    side(*item).setUnits(1); // a child of a standard item keeps whatever a project left in it
    ASSERT_TRUE(standardunits::convertTo(*item, 0));
    EXPECT_EQ(item->getDimensions()[1], 600);
    EXPECT_EQ(side(*item).getUnits(), 0);

    for (int units : {2, -1})
    {
        EXPECT_FALSE(standardunits::convertTo(*item, units));
        EXPECT_EQ(item->getUnits(), 0);
        EXPECT_EQ(item->getDimensions()[1], 600);
    }
    // Not recorded (stored before units were) or no code: it goes in as stored.
    for (int recorded : {-1, 7})
    {
        item->setUnits(recorded);
        EXPECT_FALSE(standardunits::convertTo(*item, 1));
        EXPECT_EQ(item->getUnits(), recorded);
        EXPECT_EQ(item->getDimensions()[1], 600);
        EXPECT_EQ(side(*item).getUnits(), 0);
    }

    CControlPoint point;
    EXPECT_EQ(standardunits::unitsOf(point), -1);
    EXPECT_FALSE(standardunits::convertTo(point, 1));
}

// A part flush with its container stays inside it after the conversion, where the contents checks
// compare exactly, in both directions and for every flush size.
TEST(StandardItemUnits, AFlushPartStaysInsideItsContainer)
{
    std::mt19937 random(70);
    std::uniform_int_distribution<int> sixteenths(1, 16 * 100);
    for (int units : {0, 1})
        for (int round = 0; round < 300; ++round)
        {
            const double front = sixteenths(random) / 16.0 * (units == 1 ? 1.0 : 25.4 / 16.0);
            const double depth = sixteenths(random) / 16.0 * (units == 1 ? 1.0 : 25.4 / 16.0);
            CAssembly item;
            item.setUnits(units);
            const double size[3] = {720, 600, front + depth};
            item.setDimensions(size);
            const double at[3] = {0, 0, front}, part[3] = {720, 18, depth};
            item.CBoardMixinCollection::add(makeBoard(at, part));
            ASSERT_TRUE(standardunits::convertTo(item, 1 - units));
            const CBoard& board = *item.CBoardMixinCollection::getAt(0, nullptr);
            EXPECT_LE(board.getLocation()[2] + board.getDimensions()[2], item.getDimensions()[2])
                << front << " + " << depth;
            EXPECT_NEAR(board.getDimensions()[2] * (units == 0 ? 25.4 : 1 / 25.4), depth, 1e-6);
        }
}
