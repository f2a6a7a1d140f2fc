// The board family in memory: a new board's outline, clones and copies, item kinds and identifiers of
// boards, edges, surfaces and holes, the slanting data's mode word and box, attribute ownership.
#include "BoardFixtures.h"
#include "codes/KindValue.h"

#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/ModelHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace boardfixtures;

namespace
{
std::vector<std::pair<double, double>> outline(const CBoard& board)
{
    std::vector<std::pair<double, double>> points;
    for (const CControlPoint* point : board.getControlPoints())
        points.emplace_back(point->getX(), point->getY());
    return points;
}
} // namespace

TEST(BoardTreeTest, NewBoardHasFourLinkedEdgesAndTwoSurfaces)
{
    CBoard board;
    EXPECT_EQ(outline(board), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // Kept as pointers, because the loop compares identity: an edge must use the board's own point
    // objects, and an equal copy would fail.
    const std::vector<CControlPoint*> points = board.getControlPoints();
    ASSERT_EQ(board.CEdgeMixinCollection::getCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        const CEdge* edge = board.getEdgeInOrder(i);
        ASSERT_TRUE(edge);
        EXPECT_EQ(edge->getParent(), &board);
        EXPECT_EQ(edge->getStartPoint(), points[i]);
        // The modulo closes the outline: edge 3 runs from point 3 back to point 0, as (3 + 1) % 4
        // is 0.
        EXPECT_EQ(edge->getEndPoint(), points[(i + 1) % 4]);
        EXPECT_EQ(board.getEdgeStartPoint(i), points[i]);
    }
    EXPECT_EQ(board.CSurfaceMixinCollection::getCount(), 2);
    EXPECT_EQ(board.getRotationDirection(), 1);
    EXPECT_EQ(board.getColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(board.getItemKind(), ItemKind::None);
}

// The corner points use the two face axes of the thickness direction and keep their fractions, so the
// default outline is the plain face rectangle.
TEST(BoardTreeTest, DefaultControlPointsFollowTheThicknessDirection)
{
    struct Case
    {
        int thickness;
        // The two extents across the thickness axis: direction 0 leaves 5.7 and 3.9, direction 1
        // leaves 10 and 3.9. For direction 2 the first is 5.7 and the second 10, so the axes are
        // not simply taken in rising order.
        double a, b;
    };
    for (const Case& c : {Case{0, 5.7, 3.9}, Case{1, 10, 3.9}, Case{2, 5.7, 10}})
    {
        CBoard board(false);
        const double dimensions[3] = {10.0, 5.7, 3.9};
        board.setDimensions(dimensions);
        board.setThicknessDirection(c.thickness);
        board.createDefaultControlPoints();
        EXPECT_EQ(outline(board),
                  (std::vector<std::pair<double, double>>{{0, 0}, {c.a, 0}, {c.a, c.b}, {0, c.b}}))
            << "thickness " << c.thickness;
        EXPECT_FALSE(board.hasShapedOutline()) << "thickness " << c.thickness;
    }
}

TEST(BoardTreeTest, DeepCloneKeepsKeysOrderAndLinks)
{
    std::unique_ptr<CBoard> board(makeFurnishedBoard());
    board->setDatabaseId(9);
    board->getSlantingData()->setDatabaseId(4);
    // The id was changed after the data was attached, so the same object is set again; the board's
    // own slanting data id has to be 4 for the clone check below. This relies on the setter
    // accepting the object it already holds.
    board->setSlantingData(board->getSlantingData());
    board->getEdgeInOrder(0)->getEdging()->setDatabaseId(12);
    board->getEdgeInOrder(0)->setEdging(board->getEdgeInOrder(0)->getEdging());
    // A reshaped outline: edge order and keys no longer match.
    board->setOutlineKeys({3, 1, 2, 0});

    // With ids the copy names rows 9, 4 and 12; without them all three become 0, in the board and
    // in its attributes alike.
    for (bool keepIds : {true, false})
    {
        SCOPED_TRACE(keepIds ? "keep ids" : "new ids");
        std::unique_ptr<CBoard> copy(dynamic_cast<CBoard*>(board->clone(true, keepIds)));
        ASSERT_TRUE(copy);
        expectSameBoard(*board, *copy, keepIds);
        EXPECT_EQ(copy->getOutlineKeys(), board->getOutlineKeys());
        for (int i = 0; i < 4; ++i)
        {
            const CEdge* edge = copy->getEdgeInOrder(i);
            EXPECT_EQ(edge->getParent(), copy.get());
            EXPECT_NE(edge, board->getEdgeInOrder(i));
            // An edge of the copy that still pointed at a corner of the source would report the
            // source board here.
            EXPECT_EQ(edge->getStartPoint()->getParent(), copy.get());
        }
        EXPECT_EQ(copy->CSurfaceMixinCollection::getById(0)->getSurfacing()->getOrientation(), 2);
        EXPECT_EQ(copy->getSlantingData()->CNonslantedControlPointMixinCollection::getCount(), 4);
        const int expectedBoardId = keepIds ? 9 : 0;
        EXPECT_EQ(copy->getDatabaseId(), expectedBoardId);
        EXPECT_EQ(copy->getSlantingDataId(), keepIds ? 4 : 0);
        // The edging was put on the first edge before the outline was reordered. The order now
        // begins with key 3, so the edge is looked up by its key 0 instead.
        EXPECT_EQ(copy->CEdgeMixinCollection::getById(0)->getEdgingId(), keepIds ? 12 : 0);
        EXPECT_EQ(copy->CEdgeMixinCollection::getById(0)->getEdging()->getDatabaseId(), keepIds ? 12 : 0);
    }
}

TEST(BoardTreeTest, ShallowCloneHasNoChildrenAndNamesNoRows)
{
    std::unique_ptr<CBoard> board(makeFurnishedBoard());
    // Both ids are made non-zero first, so that the zeros below prove clearing and not just an
    // untouched default.
    board->setDatabaseId(9);
    board->setSlantingDataId(4);
    std::unique_ptr<CBoard> copy(dynamic_cast<CBoard*>(board->cloneShallow()));
    EXPECT_EQ(copy->CEdgeMixinCollection::getCount(), 0);
    EXPECT_EQ(copy->CSurfaceMixinCollection::getCount(), 0);
    EXPECT_EQ(copy->CControlPointMixinCollection::getCount(), 0);
    EXPECT_EQ(copy->getDatabaseId(), 0);
    EXPECT_EQ(copy->getSlantingDataId(), 0);
    EXPECT_EQ(copy->getName(), "Side");
    EXPECT_EQ(copy->getCollectionKey(), board->getCollectionKey());
}

TEST(BoardTreeTest, CopyFromTakesTheOtherBoardButKeepsItsOwnId)
{
    std::unique_ptr<CBoard> source(makeFurnishedBoard());
    source->setDatabaseId(9);
    CBoard target;
    target.setDatabaseId(21);
    // Deep and without ids: the children are replaced by copies, while the target keeps 21. A
    // clone made without ids would show 0 instead.
    target.copyFrom(*source, true, false);
    EXPECT_EQ(target.getDatabaseId(), 21);
    expectSameBoard(*source, target, false);
    EXPECT_EQ(target.getEdgeInOrder(1)->getParent(), &target);

    CBoard restored;
    // The opposite pair of flags: id 9 and the name are taken over, but the four edges made by the
    // constructor remain.
    restored.copyFrom(*source, false, true);
    EXPECT_EQ(restored.getDatabaseId(), 9);
    EXPECT_EQ(restored.getName(), "Side");
    EXPECT_EQ(restored.CEdgeMixinCollection::getCount(), 4) << "without deep the own children stay";
}

TEST(BoardTreeTest, ItemKindsAndIdentifiersOfTheBoardTree)
{
    struct Case
    {
        int parentKind;
        std::vector<int> parentPath;
        int parentLevels;
        int boardKind;
        int boardLevels;
    };
    // In the last row the parent has kind 6, which the first row shows to be a board's own kind.
    // The board inside it gets kind -1, yet an identifier with the full path and 3 levels is still
    // made.
    const Case cases[] = {{5, {3}, 1, 6, 2},     {8, {3, 1}, 2, 10, 3},     {9, {3, 2}, 2, 11, 3},
                          {7, {3, 4}, 2, 14, 3}, {12, {2, 7, 1}, 3, 15, 4}, {13, {2, 7, 1}, 3, 16, 4},
                          {6, {3, 4}, 2, -1, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("parent kind " + std::to_string(c.parentKind));
        TestParent parent(c.parentKind, c.parentPath, c.parentLevels);
        auto* board = new CBoard;
        parent.CBoardMixinCollection::add(board, 12);
        EXPECT_EQ(kindValue(board->getItemKind()), c.boardKind);

        std::vector<int> path = c.parentPath;
        path.push_back(12);
        ItemIdentifier item;
        ASSERT_TRUE(board->makeIdentifier(&item));
        EXPECT_EQ(item.path, path);
        EXPECT_EQ(item.itemLevelCount, c.boardLevels);
        EXPECT_EQ(kindValue(item.itemKind), c.boardKind);

        CEdge* edge = board->CEdgeMixinCollection::getById(2);
        FaceIdentifier face;
        ASSERT_TRUE(edge->makeIdentifier(&face));
        path.push_back(2);
        EXPECT_EQ(face.path, path);
        // The edge key lengthens the path but not the item levels; it is counted in
        // faceLevelCount, and the hole's key in attributeLevelCount. For the first row 2 + 1 + 1
        // matches the four keys of the hole's path {3, 12, 2, 5}.
        EXPECT_EQ(face.itemLevelCount, c.boardLevels);
        EXPECT_EQ(kindValue(face.itemKind), c.boardKind);
        EXPECT_EQ(face.faceKind, ItemKind::Edge);
        EXPECT_EQ(face.faceLevelCount, 1);

        auto* hole = new CHole;
        edge->add(hole, 5);
        AttributeIdentifier attribute;
        ASSERT_TRUE(hole->makeIdentifier(&attribute));
        path.push_back(5);
        EXPECT_EQ(attribute.path, path);
        EXPECT_EQ(attribute.faceKind, ItemKind::Edge);
        EXPECT_EQ(attribute.attributeKind, ItemKind::HoleInEdge);
        EXPECT_EQ(attribute.attributeLevelCount, 1);
        EXPECT_EQ(hole->getItemKind(), ItemKind::HoleInEdge);

        CSurface* surface = board->CSurfaceMixinCollection::getById(1);
        auto* surfaceHole = new CHole;
        // Key -1 asks for the next free key, which is 0 for the surface's first hole.
        surface->add(surfaceHole, -1);
        AttributeIdentifier onSurface;
        ASSERT_TRUE(surfaceHole->makeIdentifier(&onSurface));
        // Drops the edge and hole keys and adds those of the surface and its hole: {3, 12, 2, 5}
        // becomes {3, 12} and then {3, 12, 1, 0}.
        path.resize(path.size() - 2);
        path.insert(path.end(), {1, 0});
        EXPECT_EQ(onSurface.path, path);
        EXPECT_EQ(onSurface.faceKind, ItemKind::Surface);
        EXPECT_EQ(onSurface.attributeKind, ItemKind::HoleInSurface);
        EXPECT_EQ(surface->getItemKind(), ItemKind::Surface);
    }
}

TEST(BoardTreeTest, EntitiesWithoutParentMakeNoIdentifier)
{
    CBoard board;
    // Filled beforehand, so the checks can tell that a refused call leaves the caller's identifier
    // as it was and does not clear it.
    ItemIdentifier item = ItemIdentifier::makeOneLevel(7, ItemKind::Assembly);
    EXPECT_FALSE(board.makeIdentifier(&item));
    EXPECT_EQ(item.path, std::vector<int>{7});
    EXPECT_EQ(item.itemKind, ItemKind::Assembly);

    CHole hole;
    AttributeIdentifier attribute;
    EXPECT_FALSE(hole.makeIdentifier(&attribute));
    EXPECT_TRUE(attribute.path.empty());
    EXPECT_EQ(hole.getItemKind(), ItemKind::None);
    // A board outside a container gives its edges no identifier either.
    FaceIdentifier face;
    EXPECT_FALSE(board.getEdgeInOrder(0)->makeIdentifier(&face));
}

TEST(BoardTreeTest, DefaultNameAndEntityTypes)
{
    CBoard board;
    board.setDefaultName(12);
    EXPECT_EQ(board.getName(), "Board12");
    EXPECT_EQ(board.getEntityType(), EntityType::Board);
    EXPECT_EQ(CEdge().getEntityType(), EntityType::Edge);
    EXPECT_EQ(CSurface().getEntityType(), EntityType::Surface);
    EXPECT_EQ(CSurfacing().getEntityType(), EntityType::Surfacing);
    EXPECT_EQ(CHole().getEntityType(), EntityType::Hole);
    EXPECT_EQ(CNonslantedControlPoint().getEntityType(), EntityType::NonslantedControlPoint);
    EXPECT_EQ(CSlantingData().getEntityType(), EntityType::SlantingData);
}

TEST(BoardTreeTest, SlantingModeWordAndBox)
{
    CSlantingData data;
    // Low byte 7 is the slanted edge code; high byte 5 has bits 0 and 2 set, which gives flags 1
    // and 3 but not 2. Reading the word back yields 0x0503: its low byte shows 3 although the
    // stored code is still 7.
    data.setModeFlags(0x0507);
    EXPECT_EQ(data.getSlantedEdgeCode(), 7);
    EXPECT_TRUE(data.getFlag1());
    EXPECT_FALSE(data.getFlag2());
    EXPECT_TRUE(data.getFlag3());
    EXPECT_EQ(data.getModeFlags(), 0x0503);

    const double origin[3] = {1, 2, 3};
    const double extent[3] = {4, 5, 6};
    // The maximum corner is origin plus extent: 1 + 4, 2 + 5 and 3 + 6. Reading the extent back
    // has to give the differences again.
    data.setOriginAndExtent(origin, extent);
    EXPECT_EQ(std::vector<double>(data.getBoxMaximum(), data.getBoxMaximum() + 3),
              (std::vector<double>{5, 7, 9}));
    double gotOrigin[3];
    double gotExtent[3];
    data.getOriginAndExtent(gotOrigin, gotExtent);
    EXPECT_EQ(std::vector<double>(gotOrigin, gotOrigin + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(gotExtent, gotExtent + 3), (std::vector<double>{4, 5, 6}));

    // The scene box has its axes in another order: x, y and z come from model axes 1, 2 and 0, so
    // (1, 2, 3) turns into (2, 3, 1). setBox has to undo exactly this shift, which the round trip
    // through fromBox shows.
    const Ogre::AxisAlignedBox box = data.getBox();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(2, 3, 1));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(7, 9, 5));
    CSlantingData fromBox;
    fromBox.setBox(box);
    EXPECT_EQ(std::vector<double>(fromBox.getBoxMinimum(), fromBox.getBoxMinimum() + 3),
              (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(fromBox.getBoxMaximum(), fromBox.getBoxMaximum() + 3),
              (std::vector<double>{5, 7, 9}));

    // A copy keeps the whole code byte, not only what the mode word shows.
    std::unique_ptr<CSlantingData> copy(dynamic_cast<CSlantingData*>(data.clone(false, true)));
    // A copy rebuilt from the mode word 0x0503 would give 3 here.
    EXPECT_EQ(copy->getSlantedEdgeCode(), 7);
}

TEST(BoardTreeTest, EdgeDirectionCodes)
{
    struct Case
    {
        double x, y;
        EdgeDirection code;
    };
    // Just below and right at the diagonal between two directions: 44.9 degrees still counts as
    // PlusX, 45 as PlusY.
    const double d449 = 44.9 * M_PI / 180.0;
    const double d45 = 45.0 * M_PI / 180.0;
    // The factor 1.0001 stretches x and y alike and leaves the angle as it is. The last case
    // points slightly below the x axis, where an angle counted from 0 to 360 would be near 359.4
    // and must still give PlusX.
    for (const Case& c :
         {Case{1, 0, EdgeDirection::PlusX}, Case{0, 1, EdgeDirection::PlusY}, Case{-1, 0, EdgeDirection::MinusX},
          Case{0, -1, EdgeDirection::MinusY}, Case{cos(d449), sin(d449), EdgeDirection::PlusX},
          Case{cos(d45) * 1.0001, sin(d45) * 1.0001, EdgeDirection::PlusY},
          Case{1, -0.01, EdgeDirection::PlusX}})
    {
        CControlPoint start;
        CControlPoint end;
        end.setX(c.x);
        end.setY(c.y);
        // Declared after its two points, so the edge is destroyed first and never holds pointers
        // to points already gone.
        CEdge edge;
        edge.setStartPoint(&start);
        edge.setEndPoint(&end);
        EXPECT_EQ(edge.getDirectionCode(), c.code) << c.x << ", " << c.y;
    }
}

TEST(BoardTreeTest, HoleDefaultsAndClones)
{
    CHole hole;
    EXPECT_EQ(hole.getAuxiliaryIndex(), -1);
    EXPECT_TRUE(hole.getSceneFlag());
    EXPECT_FALSE(hole.isRound());

    std::unique_ptr<CHole> source(makeHole(true, 40.0, true));
    source->setDatabaseId(8);
    source->getContouring()->setDatabaseId(3);
    source->setContouringId(3);
    source->setSceneValue(6);

    // Even a clone that is not deep gets a contouring object. Without ids, the hole's id, the
    // contouring's id and the hole's reference to it are cleared, but the auxiliary id is not.
    std::unique_ptr<CHole> clone(dynamic_cast<CHole*>(source->clone(false, false)));
    EXPECT_EQ(clone->getDatabaseId(), 0);
    ASSERT_TRUE(clone->getContouring());
    EXPECT_EQ(clone->getContouring()->getDatabaseId(), 0);
    EXPECT_EQ(clone->getContouringId(), 0);
    EXPECT_EQ(clone->getAuxiliaryId(), 4);

    // The copy constructor differs: it brings no contouring object but keeps its id 3.
    CHole copy(*source);
    EXPECT_FALSE(copy.getContouring());
    EXPECT_EQ(copy.getContouringId(), 3);
    EXPECT_EQ(copy.getSceneValue(), 6);
}

TEST(BoardTreeTest, HoleProfileMustFitTheHoleDepth)
{
    CHole hole;
    hole.setDepth(12.5);
    std::list<std::string> messages;
    EXPECT_TRUE(hole.verify(nullptr, nullptr, ItemKind::HoleInEdge, &messages)) << "no profile";
    hole.setContouring(new CContouring);
    hole.setDepth(0.0);
    EXPECT_TRUE(hole.verify(nullptr, nullptr, ItemKind::HoleInEdge, &messages))
        << "a profile of type 0 is none";
    hole.setDepth(12.5);

    // A chamfer-like profile (type 2): its height must not exceed the depth.
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::Cove));
    // The second parameter is the height measured against the depth: 5.0 fits into 12.5, while the
    // 20.0 set further down does not.
    profile->setParameters({0.0, 5.0, 3.0});
    hole.setContouring(profile);
    EXPECT_TRUE(hole.verify(nullptr, nullptr, ItemKind::HoleInEdge, &messages));
    EXPECT_TRUE(messages.empty());

    profile->setParameters({0.0, 20.0, 3.0});
    EXPECT_FALSE(hole.verify(nullptr, nullptr, ItemKind::HoleInEdge, &messages));
    EXPECT_EQ(messages, std::list<std::string>{"Contouring Parameters are incorrectly set-up."});
    EXPECT_DOUBLE_EQ(profile->getParameters()[1], 20.0) << "a failed check changes nothing";
}

TEST(BoardTreeTest, TakingAnAttributeHandsItOver)
{
    CEdge edge;
    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::None));
    edge.setContouring(profile);
    EXPECT_FALSE(edge.hasContouring()) << "type 0 is no profile";
    // The type is changed through the pointer while the edge holds the profile; hasContouring goes
    // by the type at the time of the call.
    profile->setContourType(kindValue(eContouringType::VGroove));
    EXPECT_TRUE(edge.hasContouring());

    // With true the caller becomes the owner. The edge lets go of both the object and its id, so
    // the profile is not deleted twice.
    std::unique_ptr<CContouring> taken(edge.getContouring(true));
    EXPECT_EQ(taken.get(), profile);
    EXPECT_EQ(edge.getContouringId(), 0);
    EXPECT_FALSE(edge.getContouring());

    CSurface face;
    EXPECT_EQ(face.getSurfacing(true), nullptr);
    EXPECT_EQ(face.getSurfacingId(), 0);
}

TEST(BoardTreeTest, NotifyingLoadMakesTheBoardCurrentAndAnnouncesIt)
{
    struct Announcement
    {
        int source;
        int action;
        std::vector<int> path;
    };
    std::vector<Announcement> heard;
    // The hook would outlive this test and holds heard by reference, so an empty one is installed
    // before heard goes out of scope.
    modelhooks::installAnnouncer(
        [&heard](eElementChangeSource source, int action, const ItemIdentifier* identifier) {
            heard.push_back({kindValue(source), action, identifier ? identifier->path : std::vector<int>{}});
        });

    TestParent parent(5, {1}, 1);
    auto* first = new CBoard;
    auto* second = new CBoard;
    parent.CBoardMixinCollection::add(first, 0);
    parent.CBoardMixinCollection::add(second, 1);
    // The board added last is the current one; the notifying load of the first board has to move
    // this back to 0.
    ASSERT_EQ(parent.CBoardMixinCollection::getCurrentKey(), 1);
    // An unstored board loads nothing and needs no database.
    ASSERT_TRUE(first->loadChildren(nullptr, false));
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(first->loadChildren(nullptr, true));
    modelhooks::installAnnouncer({});

    EXPECT_EQ(parent.CBoardMixinCollection::getCurrentKey(), 0);
    // Two calls arrive: first action 0 with source 6, the kind of a board whose parent has kind 5,
    // then action 3. The path {1, 0} is the parent's path followed by the board's key.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, 6);
    EXPECT_EQ(heard[0].action, 0);
    EXPECT_EQ(heard[1].action, 3);
    EXPECT_EQ(heard[1].path, (std::vector<int>{1, 0}));
}
