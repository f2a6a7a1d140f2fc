// A board's boxes, outline queries, resizing and the face view of its holes.
#include "model/BoardHoleFaceView.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A shelf (thickness axis 0) 18 x 10 x 20 whose outline is 10 x 20.
std::unique_ptr<CBoard> shelf(double width = 10.0, double depth = 20.0)
{
    auto board = std::make_unique<CBoard>();
    const double dimensions[3] = {18.0, width, depth};
    board->setDimensions(dimensions);
    const std::vector<CControlPoint*> points = board->getControlPoints();
    const double xy[4][2] = {{0.0, 0.0}, {width, 0.0}, {width, depth}, {0.0, depth}};
    for (int i = 0; i < 4; ++i)
    {
        points[std::size_t(i)]->setX(xy[i][0]);
        points[std::size_t(i)]->setY(xy[i][1]);
    }
    return board;
}

CJoinery* makeJoinery(JoineryType type, std::vector<double> dimensions)
{
    auto* result = new CJoinery;
    result->setJoineryType(kindValue(type));
    result->setDimensions(dimensions);
    return result;
}
} // namespace

TEST(BoardGeometry, WorldBoxIsInSceneAxes)
{
    CBoard board;
    const double location[3] = {1.0, 2.0, 3.0};
    const double dimensions[3] = {10.0, 20.0, 30.0};
    board.setLocation(location);
    board.setDimensions(dimensions);
    const Ogre::AxisAlignedBox box = board.getWorldBox();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(22.0f, 33.0f, 11.0f));
}

TEST(BoardGeometry, ParentOriginSumsTheContainersAbove)
{
    CAssembly assembly;
    auto* door = new CDoor;
    auto* hardware = new CHardware;
    auto* board = new CBoard;
    const double a[3] = {1.0, 2.0, 3.0}, d[3] = {10.0, 20.0, 30.0}, h[3] = {100.0, 200.0, 300.0};
    assembly.setLocation(a);
    door->setLocation(d);
    hardware->setLocation(h);
    assembly.CDoorMixinCollection::add(door);
    door->CHardwareMixinCollection::add(hardware);
    hardware->CBoardMixinCollection::add(board);
    double height = -1.0, width = -1.0, depth = -1.0;
    board->getParentOrigin(height, width, depth);
    EXPECT_EQ(height, 111.0);
    EXPECT_EQ(width, 222.0);
    EXPECT_EQ(depth, 333.0);
    CBoard alone;
    alone.getParentOrigin(height, width, depth);
    EXPECT_EQ(height + width + depth, 0.0);
}

TEST(BoardGeometry, JoineryThatStandsOutGrowsTheBox)
{
    // Types that stay inside, or carry no dimension, leave the face box as it is.
    for (const JoineryType type : {JoineryType::Biscuit, JoineryType::Miter, JoineryType::Rabbet, JoineryType::Dado,
                                   JoineryType::Groove})
    {
        std::unique_ptr<CBoard> board = shelf();
        board->getEdgeInOrder(0)->setJoinery(makeJoinery(type, {2.0}));
        double location[3], dimensions[3];
        board->getBoundingBoxWithJoinery(location, dimensions);
        EXPECT_EQ(location[2], 0.0) << kindValue(type);
        EXPECT_EQ(dimensions[2], 20.0) << kindValue(type);
    }
    std::unique_ptr<CBoard> empty = shelf();
    empty->getEdgeInOrder(0)->setJoinery(makeJoinery(JoineryType::Tenon, {}));
    double location[3], dimensions[3];
    empty->getBoundingBoxWithJoinery(location, dimensions);
    EXPECT_EQ(dimensions[2], 20.0);

    // A tenon of depth 2 on the edge from (0, 0) to (10, 0) adds 2 on the negative y side.
    std::unique_ptr<CBoard> tenon = shelf();
    tenon->getEdgeInOrder(0)->setJoinery(makeJoinery(JoineryType::Tenon, {2.0}));
    tenon->getBoundingBoxWithJoinery(location, dimensions);
    EXPECT_DOUBLE_EQ(location[2], -2.0);
    EXPECT_DOUBLE_EQ(dimensions[2], 22.0);
    EXPECT_DOUBLE_EQ(location[1], 0.0);
    EXPECT_DOUBLE_EQ(dimensions[1], 10.0);
    EXPECT_DOUBLE_EQ(dimensions[0], 18.0);
}

TEST(BoardGeometry, ShapedOutlineTolerance)
{
    std::unique_ptr<CBoard> board = shelf();
    EXPECT_FALSE(board->hasShapedOutline());
    board->getControlPoints()[2]->setX(10.0005);
    EXPECT_FALSE(board->hasShapedOutline());
    board->getControlPoints()[2]->setX(10.002);
    EXPECT_TRUE(board->hasShapedOutline());
    board->getControlPoints()[2]->setX(10.0);
    board->getControlPoints()[1]->setHasTangent2(true);
    EXPECT_TRUE(board->hasShapedOutline());
}

TEST(BoardGeometry, ResizeScalesTheOutlineOnlyWhenTheSizeChanges)
{
    std::unique_ptr<CBoard> board = shelf(100.0, 50.0);
    board->getControlPoints()[1]->setHasTangent1(true);
    board->getControlPoints()[1]->setTangent1X(80.0);
    const double location[3] = {0.0, 0.0, 0.0};
    const double same[3] = {18.0, 100.0005, 50.0};
    board->resize(location, same, 3, 0.0, nullptr);
    EXPECT_EQ(board->getControlPoints()[1]->getX(), 100.0);
    EXPECT_EQ(board->getDimensions()[1], 100.0005);

    const double wider[3] = {18.0, 200.0, 50.0};
    board->resize(location, wider, 3, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(board->getControlPoints()[1]->getX(), 200.0 * 100.0 / 100.0005);
    EXPECT_DOUBLE_EQ(board->getControlPoints()[1]->getTangent1X(), 160.0 * 100.0 / 100.0005);

    // Points below the limit on the outline-x axis keep their x.
    std::unique_ptr<CBoard> limited = shelf(100.0, 50.0);
    limited->getControlPoints()[0]->setX(30.0);
    const double limits[3] = {0.0, 40.0, 0.0};
    limited->resize(location, wider, 3, 0.0, limits);
    EXPECT_EQ(limited->getControlPoints()[0]->getX(), 30.0);
    EXPECT_EQ(limited->getControlPoints()[1]->getX(), 200.0);

    // Regression: a board of zero width resized to a real one keeps finite coordinates.
    std::unique_ptr<CBoard> flat = shelf(0.0, 50.0);
    flat->resize(location, wider, 3, 0.0, nullptr);
    EXPECT_TRUE(std::isfinite(flat->getControlPoints()[1]->getX()));
}

TEST(BoardGeometry, EdgeHoleFaceViewAndSnapping)
{
    // A front board (thickness axis 2) 18 thick; edge 0 runs along +x (direction code 0).
    CBoard board;
    board.setThicknessDirection(2);
    const double dimensions[3] = {300.0, 500.0, 18.0};
    board.setDimensions(dimensions);
    const std::vector<CControlPoint*> points = board.getControlPoints();
    points[1]->setX(500.0);
    points[2]->setX(500.0);
    points[2]->setY(300.0);
    points[3]->setY(300.0);
    ASSERT_EQ(board.getEdgeInOrder(0)->getDirectionCode(), EdgeDirection::PlusX);

    CHole slot;
    const double position[3] = {5.0, 40.0, 0.0};
    const double size[3] = {8.0, 20.0, 10.0};
    slot.setPosition(position);
    slot.setSize(size);
    EXPECT_DOUBLE_EQ(holefaceview::toFaceView(board, slot, true, 0).x, 5.0);
    slot.setRound(true);
    EXPECT_DOUBLE_EQ(holefaceview::toFaceView(board, slot, true, 0).x, 13.0);

    double p[3] = {18.0 - 8.0 - 0.0008, 0.0008, 0.0};
    double s[3] = {8.0, 20.0, 10.0};
    holefaceview::toStoredValues(board, p, s, 0, true, false);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 0.0);

    // Stored x 5 with a width reaching 0.0009 past the thickness: the width is cut to T - x.
    double q[3] = {-0.0009, 40.0, 0.0};
    double t[3] = {13.0009, 20.0, 10.0};
    holefaceview::toStoredValues(board, q, t, 0, true, false);
    EXPECT_NEAR(q[0], 5.0, 1e-12);
    EXPECT_NEAR(t[0], 13.0, 1e-12);
}

TEST(BoardGeometry, SlantedShelfOutlineBoxAndMaterialDimensions)
{
    // A shelf 600 wide, 18 thick and 400 deep whose front edge (code 0) rises by 100, the board
    // stretched to the hypotenuse (no arc, no trimming: mode word flag 1 set).
    std::unique_ptr<CBoard> board = shelf(600.0, 400.0);
    auto* slanting = new CSlantingData;
    slanting->setReferenceDimension0(18.0);
    slanting->setReferenceDimension1(600.0);
    slanting->setReferenceDimension2(400.0);
    slanting->setModeFlags(0x0100);
    slanting->setParameterA(100.0);
    for (int i = 0; i < 4; ++i)
    {
        auto* point = new CNonslantedControlPoint;
        point->setIndex(i);
        point->setControlPoint(new CControlPoint(*board->getEdgeStartPoint(i)));
        slanting->add(point);
    }
    board->setSlantingData(slanting);
    ASSERT_TRUE(board->hasNonZeroSlant());
    EXPECT_EQ(slanting->getModeFlags(), 0x0100);

    board->updateSlantedOutline();
    EXPECT_NEAR(board->getEdgeStartPoint(2)->getY(), std::sqrt(400.0 * 400.0 + 100.0 * 100.0), 1e-3);
    double origin[3], extent[3];
    slanting->getOriginAndExtent(origin, extent);
    // Stored in the board's axis order (height, width, depth), rounded to 4 decimals.
    EXPECT_EQ(origin[0], 0.0);
    EXPECT_EQ(origin[1], 0.0);
    EXPECT_EQ(origin[2], 0.0);
    const double n[2] = {400.0 / std::sqrt(170000.0), 100.0 / std::sqrt(170000.0)};
    EXPECT_NEAR(extent[0], 100.0 + 18.0 * n[0], 1e-3);
    EXPECT_NEAR(extent[1], 600.0, 1e-9);
    EXPECT_NEAR(extent[2], 400.0 + 18.0 * n[1], 1e-3);
    EXPECT_NEAR(extent[2], std::floor(extent[2] * 10000.0 + 0.5) / 10000.0, 1e-5); // kept as float

    // The material of the slanted board: the full width by the slanted length, 18 thick.
    const double* material = board->getSlantedDimensions();
    EXPECT_NEAR(material[0], 18.0, 1e-6);
    EXPECT_NEAR(material[1], 600.0, 1e-3);
    EXPECT_NEAR(material[2], std::sqrt(170000.0), 1e-2);

    // The verification reads the slanted box: it must fit the container including the rise.
    double location[3], dimensions[3];
    board->getEffectiveLocationAndDimensions(location, dimensions);
    EXPECT_NEAR(dimensions[0], extent[0], 1e-9);
}
