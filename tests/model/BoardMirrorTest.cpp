// What an edge and a surface do with their holes, profile and joinery when the board is mirrored,
// and the test for rectangular surface holes that lie on an edge's line.
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A board 18 thick (thickness axis 0), 100 wide and 50 deep; edge 0 runs from (0, 0) to (100, 0).
class BoardMirrorTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const double dimensions[3] = {18.0, 100.0, 50.0};
        board.setDimensions(dimensions);
        const std::vector<CControlPoint*> points = board.getControlPoints();
        points[1]->setX(100.0);
        points[2]->setX(100.0);
        points[2]->setY(50.0);
        points[3]->setY(50.0);
        edge = board.getEdgeInOrder(0);
    }

    CHole* addHole(IEntity* face, bool round, double p0, double p1, double s0, double s1)
    {
        auto* hole = new CHole;
        hole->setRound(round);
        const double position[3] = {p0, p1, 0.0};
        const double size[3] = {s0, s1, 4.0};
        hole->setPosition(position);
        hole->setSize(size);
        if (auto* onEdge = dynamic_cast<CEdge*>(face))
            onEdge->add(hole, -1);
        else
            dynamic_cast<CSurface*>(face)->add(hole, -1);
        return hole;
    }

    CBoard board;
    CEdge* edge = nullptr;
};
} // namespace

TEST_F(BoardMirrorTest, AlongTheEdgeHolesAndProfileMoveToTheOtherEnd)
{
    CHole* round = addHole(edge, true, 5.0, 30.0, 0.0, 0.0);
    CHole* slot = addHole(edge, false, 5.0, 30.0, 6.0, 10.0);
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::Chamfer));
    profile->setLength(20.0);
    profile->setHorizontalOffset(10.0);
    edge->setContouring(profile);

    edge->mirrorAttributes(1);
    EXPECT_DOUBLE_EQ(round->getPosition()[1], 70.0);
    EXPECT_DOUBLE_EQ(slot->getPosition()[1], 60.0);
    EXPECT_DOUBLE_EQ(slot->getPosition()[0], 5.0);
    EXPECT_DOUBLE_EQ(profile->getHorizontalOffset(), 70.0);

    // A profile over the whole edge (length 0) stays where it is.
    profile->setLength(0.0);
    profile->setHorizontalOffset(0.0);
    edge->mirrorAttributes(1);
    EXPECT_DOUBLE_EQ(profile->getHorizontalOffset(), 0.0);
}

TEST_F(BoardMirrorTest, AcrossTheThicknessJoineryTypesSwapAndComeBack)
{
    CHole* round = addHole(edge, true, 5.0, 30.0, 0.0, 0.0);
    auto* joinery = new CJoinery;
    joinery->setJoineryType(kindValue(JoineryType::Groove));
    joinery->setDimensions({5.0, 2.0, 0.0});
    edge->setJoinery(joinery);

    edge->mirrorAttributes(0);
    EXPECT_DOUBLE_EQ(round->getPosition()[0], 13.0);
    EXPECT_EQ(joinery->joineryType(), JoineryType::GrooveFlipped);
    EXPECT_EQ(joinery->getDimensions(), (std::vector<double>{5.0, 16.0, 0.0}));
    edge->mirrorAttributes(0);
    EXPECT_EQ(joinery->joineryType(), JoineryType::Groove);
    EXPECT_EQ(joinery->getDimensions(), (std::vector<double>{5.0, 2.0, 0.0}));

    // A profile takes precedence: it is flipped, the joinery left alone.
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::RoundOver));
    edge->setContouring(profile);
    edge->mirrorAttributes(0);
    EXPECT_TRUE(profile->isFlippedX());
    EXPECT_EQ(joinery->joineryType(), JoineryType::Groove);
}

TEST_F(BoardMirrorTest, SurfaceHolesMirrorOnTheChosenCoordinate)
{
    CSurface* face = board.CSurfaceMixinCollection::getById(0);
    CHole* round = addHole(face, true, 12.0, 30.0, 0.0, 0.0);
    CHole* slot = addHole(face, false, 12.0, 30.0, 6.0, 10.0);
    face->mirrorHoles(1);
    EXPECT_DOUBLE_EQ(round->getPosition()[1], 70.0);
    EXPECT_DOUBLE_EQ(slot->getPosition()[1], 60.0);
    face->mirrorHoles(2);
    EXPECT_DOUBLE_EQ(round->getPosition()[1], -20.0) << "depth axis of a board 18 thick along height";
}

TEST_F(BoardMirrorTest, RectangularSurfaceHoleOnTheEdgeLine)
{
    CSurface* face = board.CSurfaceMixinCollection::getById(1);
    EXPECT_FALSE(edge->touchesRectangularSurfaceHole());
    CHole* slot = addHole(face, false, 1.0, 10.0, 5.0, 20.0);
    EXPECT_FALSE(edge->touchesRectangularSurfaceHole());
    const double onLine[3] = {0.0, 10.0, 0.0};
    slot->setPosition(onLine);
    EXPECT_TRUE(edge->touchesRectangularSurfaceHole());
    slot->setRound(true);
    EXPECT_FALSE(edge->touchesRectangularSurfaceHole()) << "round holes are not examined";
}

// A mirror across the thickness keeps the depth of every cut (what the parts list and the cutting
// add or not) and only moves the cut to the other face: the library's left side, a flipped rabbet
// 6 deep keeping 8 of 18, is the mirror of its right side, a rabbet 6 deep taking 10.
TEST_F(BoardMirrorTest, AcrossTheThicknessACutKeepsItsDepthOnTheOtherFace)
{
    struct Case
    {
        JoineryType type;
        std::vector<double> dimensions;
        JoineryType mirroredType;
        std::vector<double> mirroredDimensions;
    };
    const Case cases[] = {
        {JoineryType::Rabbet, {6.0, 10.0}, JoineryType::RabbetFlipped, {6.0, 8.0}},
        {JoineryType::RabbetFlipped, {6.0, 8.0}, JoineryType::Rabbet, {6.0, 10.0}},
        {JoineryType::Rabbet, {0.25, 0.5}, JoineryType::RabbetFlipped, {0.25, 17.5}},
        {JoineryType::GrooveFlipped, {5.0, 4.0, 0.0}, JoineryType::Groove, {5.0, 14.0, 0.0}},
        {JoineryType::Dado, {0.5, 6.0, 4.0}, JoineryType::Dado, {0.5, 4.0, 6.0}},
        {JoineryType::Miter, {0.0, 45.0}, JoineryType::MiterFlipped, {0.0, 45.0}},
        {JoineryType::Tenon, {6.0, 0.0, 0.0}, JoineryType::Tenon, {6.0, 0.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        auto* joinery = new CJoinery;
        joinery->setJoineryType(kindValue(c.type));
        joinery->setDimensions(c.dimensions);
        edge->setJoinery(joinery);
        edge->mirrorAttributes(0);
        EXPECT_EQ(joinery->joineryType(), c.mirroredType) << kindValue(c.type);
        EXPECT_EQ(joinery->getDimensions(), c.mirroredDimensions) << kindValue(c.type);
        edge->mirrorAttributes(0);
        EXPECT_EQ(joinery->joineryType(), c.type) << kindValue(c.type);
        EXPECT_EQ(joinery->getDimensions(), c.dimensions) << kindValue(c.type);
    }
}
