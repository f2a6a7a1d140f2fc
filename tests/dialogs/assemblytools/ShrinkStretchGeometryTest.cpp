// Boxes of boards, edges, edge features and holes in assembly coordinates, and the box collector.
#include "CabinetFixture.h"

#include "dialogs/assemblyplanner/CollectEntitiesWithBBoxesInAssemblyDelegate.h"
#include "dialogs/assemblyplanner/ShrinkStretchGeometry.h"

#include "commands/CController.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace shrinkstretch;
using cabinetfixture::Triple;

namespace
{
Ogre::AxisAlignedBox box(Ogre::Vector3 minimum, Ogre::Vector3 maximum)
{
    return Ogre::AxisAlignedBox(minimum, maximum);
}

// A board 18 thick across the height whose outline is given point by point.
CBoard* boardWithOutline(std::initializer_list<std::pair<double, double>> corners)
{
    // Returns a raw pointer, so the caller takes ownership; the tests here wrap it in a
    // unique_ptr. The outline is made by moving the board's existing control points, not by adding
    // any: more corners than points makes points.at(k) throw, and fewer leave the remaining points
    // where placeBoard put them.
    auto* board = new CBoard;
    cabinetfixture::placeBoard(*board, "Shaped", {0, 0, 0}, {18, 800, 600}, 0);
    const std::vector<CControlPoint*> points = board->getControlPoints();
    size_t k = 0;
    for (const auto& corner : corners)
    {
        // The outline's x runs along assembly axis 1 and its y along axis 2, because axis 0 is the
        // thickness. The corner (100, 50) therefore lies at (0, 100, 50) in assembly coordinates.
        points.at(k)->setX(corner.first);
        points.at(k)->setY(corner.second);
        ++k;
    }
    return board;
}

// Position and size are in the edge's own terms: across the thickness, along the edge from its
// start, then into the board. A size of {8, 20, 12} is 8 across, 20 along and 12 deep.
CHole* addHole(CEdge& edge, double across, double along, Triple size)
{
    auto* hole = new CHole;
    const double position[3] = {across, along, 0.0};
    hole->setPosition(position);
    hole->setSize(size.data());
    edge.CHoleMixinCollection::add(hole, -1);
    return hole;
}

Triple triple(const double v[3])
{
    return {v[0], v[1], v[2]};
}
} // namespace

TEST(ShrinkStretchGeometry, StrictOverlapIgnoresSharedFaces)
{
    const Ogre::AxisAlignedBox unit = box({0, 0, 0}, {1, 1, 1});
    Ogre::AxisAlignedBox infinite;
    infinite.setInfinite();
    // A default-constructed Ogre box is null, that is, it has no extent at all. This differs from
    // a box of zero thickness, which can still overlap.
    const Ogre::AxisAlignedBox null;
    EXPECT_TRUE(boxesOverlap(unit, box({0.5f, 0.5f, 0.5f}, {2, 2, 2})));
    // Both boxes meet at x = 1. Overlap needs one to reach past the other, so parts that merely
    // butt together do not count as crossing.
    EXPECT_FALSE(boxesOverlap(unit, box({1, 0, 0}, {2, 1, 1})));
    EXPECT_TRUE(boxesOverlap(unit, infinite));
    EXPECT_FALSE(boxesOverlap(unit, null));
    // A plane without thickness cuts what spans it and only touches what starts at it.
    const Ogre::AxisAlignedBox plane = box({0, 300, 0}, {720, 300, 560});
    // On axis 1 the plane is the single value 300: 18 < 300 < 582 holds, so the part is cut. In
    // the next check the part starts at 300, and 300 < 300 fails.
    EXPECT_TRUE(boxesOverlap(plane, box({0, 18, 0}, {18, 582, 560})));
    EXPECT_FALSE(boxesOverlap(plane, box({0, 300, 0}, {18, 582, 560})));
}

TEST(ShrinkStretchGeometry, WholeEdgeAndFeatureSegmentBoxes)
{
    std::unique_ptr<CBoard> board(boardWithOutline({{0, 0}, {600, 0}, {600, 400}, {0, 400}}));
    CEdge* edge = board->CEdgeMixinCollection::getEdgeAt(0, nullptr);
    double corner[3];
    double size[3];
    // The last argument chooses between the whole edge (true) and only the stretch its profile or
    // joinery covers (false). The third size is 0 because an edge has no extent into the board.
    ASSERT_TRUE(edgeSegment(edge, corner, size, true));
    EXPECT_EQ((Triple{0, 0, 0}), triple(corner));
    EXPECT_EQ((Triple{18, 600, 0}), triple(size));

    auto* joinery = new CJoinery;
    joinery->setJoineryType(kindValue(JoineryType::Tenon));
    joinery->setHorizontalOffset(100);
    joinery->setLength(50);
    edge->setJoinery(joinery);
    ASSERT_TRUE(edgeSegment(edge, corner, size, false));
    EXPECT_EQ((Triple{0, 100, 0}), triple(corner));
    EXPECT_EQ((Triple{18, 50, 0}), triple(size));
    // A profile takes precedence over the joinery.
    auto* contouring = new CContouring;
    contouring->setContourType(kindValue(eContouringType::RoundOver));
    contouring->setHorizontalOffset(10);
    contouring->setLength(20);
    edge->setContouring(contouring);
    ASSERT_TRUE(edgeSegment(edge, corner, size, false));
    // The start is now the profile's offset 10, not the joinery's 100, although the joinery is
    // still set on the edge.
    EXPECT_EQ((Triple{0, 10, 0}), triple(corner));
    // The reversed back edge runs from (600, 400) towards the origin.
    EXPECT_FALSE(isReversedEdge(edge));
    EXPECT_TRUE(isReversedEdge(board->CEdgeMixinCollection::getEdgeAt(2, nullptr)));
    EXPECT_FALSE(edgeSegment(nullptr, corner, size, true));
}

// Mended: hole boxes were measured as if every outline were a rectangle starting at the origin.
TEST(ShrinkStretchGeometry, HoleBoxesFollowOffsetAndNotchedOutlines)
{
    struct Case
    {
        int edgeIndex;
        // Expected corner nearest the origin and size, both in assembly axis order. On edges 1 and
        // 3, which run along axis 2, the hole's length and depth therefore change places.
        Triple corner;
        Triple size;
    };
    // The outline starts at (100, 50): edges at v = 50 (class 0), u = 700 (1), v = 450 (2), u = 100 (3).
    std::unique_ptr<CBoard> board(boardWithOutline({{100, 50}, {700, 50}, {700, 450}, {100, 450}}));
    // The holes sit 30 along, 20 long and 12 deep. Edges 0 and 1 run away from the origin, so the
    // offset is added: 100 + 30 = 130. Edges 2 and 3 run back, so offset and length are both taken
    // off: 700 - 30 - 20 = 650. On edges 1 and 2 the depth points towards the origin, which puts
    // the corner 12 before the edge.
    const Case cases[] = {
        {0, {5, 100 + 30, 50}, {8, 20, 12}},
        {1, {5, 700 - 12, 50 + 30}, {8, 12, 20}},
        {2, {5, 700 - 30 - 20, 450 - 12}, {8, 20, 12}},
        {3, {5, 100, 450 - 30 - 20}, {8, 12, 20}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.edgeIndex);
        CEdge* edge = board->CEdgeMixinCollection::getEdgeAt(test.edgeIndex, nullptr);
        CHole* hole = addHole(*edge, 5, 30, {8, 20, 12});
        double corner[3];
        double size[3];
        ASSERT_TRUE(holeBox(hole, corner, size));
        EXPECT_EQ(test.corner, triple(corner));
        EXPECT_EQ(test.size, triple(size));
        // And back again: the hole's own position and size.
        ASSERT_TRUE(holeFromBox(hole, corner, size));
        EXPECT_EQ((Triple{5, 30, 0}), triple(corner));
        EXPECT_EQ((Triple{8, 20, 12}), triple(size));
    }
}

TEST(ShrinkStretchGeometry, HoleInAReversedEdgeKeepsItsPlaceWhenGrownOrShifted)
{
    // A board 600 long: its class-2 edge runs from (600, 400) to (0, 400).
    std::unique_ptr<CBoard> board(boardWithOutline({{0, 0}, {600, 0}, {600, 400}, {0, 400}}));
    CHole* hole = addHole(*board->CEdgeMixinCollection::getEdgeAt(2, nullptr), 5, 100, {8, 30, 12});
    double corner[3];
    double size[3];
    holeBox(hole, corner, size);
    // The near end is 600 - 100 - 30 = 470, counted back from the edge's start at 600.
    EXPECT_EQ((Triple{5, 470, 400 - 12}), triple(corner));
    // Grown by 50 along the edge: the near end stays, the offset from the edge's start too.
    size[1] += 50;
    holeFromBox(hole, corner, size);
    // The offset remains 600 - 470 - 30 = 100, reckoned with the old length. Using the new length
    // 80 would give 50. If the outline grows by the same 50, its start is at 650 and 650 - 100 -
    // 80 puts the near end at 470 again.
    EXPECT_DOUBLE_EQ(100, corner[1]);
    EXPECT_DOUBLE_EQ(80, size[1]);
}

TEST(ShrinkStretchGeometry, LocationChainsRunThroughTheContainers)
{
    CController* controller = dynamic_cast<CController*>(getController());
    // The controller is shared between tests, so a fresh model comes before the cabinet is
    // installed and another one at the end.
    controller->newModel();
    cabinetfixture::Cabinet c = cabinetfixture::install();
    double point[3] = {10, 20, 30};
    // Changes the point in place by the offset of the containers, here (18, 300, 540), giving (28,
    // 320, 570). The call back must subtract the same offset.
    toAssemblyCoordinates(c.panel, point);
    EXPECT_EQ((Triple{10 + 18, 20 + 300, 30 + 540}), triple(point));
    toParentCoordinates(c.panel, point);
    EXPECT_EQ((Triple{10, 20, 30}), triple(point));
    EXPECT_EQ(box({18, 300, 540}, {318, 582, 558}), boardBox(c.panel));
    controller->newModel();
}

TEST(ShrinkStretchCollector, GathersContainersBoardsProfiledEdgesAndHolesInAssemblyCoordinates)
{
    CController* controller = dynamic_cast<CController*>(getController());
    controller->newModel();
    cabinetfixture::Cabinet c = cabinetfixture::install();
    // A board at (10, 20, 0) in a door at (100, 0, 0).
    const double doorAt[3] = {100, 0, 0};
    c.door->setLocation(doorAt);
    const double panelAt[3] = {10, 20, 0};
    c.panel->setLocation(panelAt);
    CEdge* dado = c.shelf->CEdgeMixinCollection::getEdgeAt(0, nullptr);
    CEdge* tenon = c.shelf->CEdgeMixinCollection::getEdgeAt(1, nullptr);
    CEdge* plain = c.shelf->CEdgeMixinCollection::getEdgeAt(2, nullptr);
    // Both edges get the same profile, so the joinery kind is the only difference that can decide
    // which one is gathered.
    for (CEdge* edge : {dado, tenon})
    {
        auto* profile = new CContouring;
        profile->setContourType(kindValue(eContouringType::RoundOver));
        profile->setLength(30);
        edge->setContouring(profile);
    }
    auto* dadoJoinery = new CJoinery;
    dadoJoinery->setJoineryType(kindValue(JoineryType::Dado));
    dado->setJoinery(dadoJoinery);
    auto* tenonJoinery = new CJoinery;
    tenonJoinery->setJoineryType(kindValue(JoineryType::Tenon));
    tenon->setJoinery(tenonJoinery);
    CHole* inPlainEdge = addHole(*plain, 5, 30, {8, 20, 12});
    // This hole gets no position or size and must still be gathered.
    auto* inSurface = new CHole;
    c.shelf->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(inSurface, -1);
    // A door of no depth.
    const double flat[3] = {300, 282, 0};
    // Set before the traversal, since the boxes are worked out while it runs. A depth of 0 must
    // give a flat box, not drop the door.
    c.door->setDimensions(flat);

    CollectEntitiesWithBBoxesInAssemblyDelegate collector;
    c.cabinet->traverse(&collector);
    const CollectedEntities& items = collector.getEntities();
    // Looks an entity up by address and gives items.end() when it was not gathered. The ASSERT_NE
    // checks come before the iterators are dereferenced, because they stop the test on a miss.
    const auto find = [&items](const IEntity* entity)
    {
        return std::find_if(items.begin(), items.end(),
                            [entity](const CollectedEntity& item) { return item.first == entity; });
    };
    EXPECT_EQ(items.end(), find(c.cabinet));
    EXPECT_EQ(items.end(), find(dado));
    // The plain edge is left out while the hole in it is gathered, so holes do not depend on their
    // edge being listed. The same goes for the surface and its hole.
    EXPECT_EQ(items.end(), find(plain));
    EXPECT_EQ(items.end(), find(c.shelf->CSurfaceMixinCollection::getAt(0, nullptr)));
    ASSERT_NE(items.end(), find(tenon));
    ASSERT_NE(items.end(), find(inPlainEdge));
    ASSERT_NE(items.end(), find(inSurface));
    ASSERT_NE(items.end(), find(c.panel));
    // The door's 100 plus the panel's 10; on the next axis 0 + 20.
    EXPECT_FLOAT_EQ(110, find(c.panel)->second.getMinimum().x);
    EXPECT_FLOAT_EQ(20, find(c.panel)->second.getMinimum().y);
    ASSERT_NE(items.end(), find(c.door));
    EXPECT_FLOAT_EQ(find(c.door)->second.getMinimum().z, find(c.door)->second.getMaximum().z);
    // The tenon edge's box is its profile's segment: 30 long from the edge's start at (200, 0).
    const Ogre::AxisAlignedBox tenonBox = find(tenon)->second;
    // The shelf starts at 18 in the cabinet and this edge lies at 200 on its outline: 18 + 200 =
    // 218. The edge runs along axis 2, so the length 30 shows up in z.
    EXPECT_FLOAT_EQ(218, tenonBox.getMinimum().y);
    EXPECT_FLOAT_EQ(30, tenonBox.getSize().z);
    // The set drops repeated addresses, so the counts agree only if no entity was gathered twice.
    EXPECT_EQ(items.size(), std::set<const IEntity*>(
                                [&]
                                {
                                    std::set<const IEntity*> seen;
                                    for (const CollectedEntity& item : items)
                                        seen.insert(item.first);
                                    return seen;
                                }())
                                .size());

    CAssembly empty;
    CollectEntitiesWithBBoxesInAssemblyDelegate none;
    empty.traverse(&none);
    // An assembly without children yields nothing, not even itself.
    EXPECT_TRUE(none.getEntities().empty());
    controller->newModel();
}
