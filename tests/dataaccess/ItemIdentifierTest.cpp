// Item, face and attribute identifiers: defaults, parts, moving to the parent and key-text ordering.
#include "dataaccess/ItemIdentifier.h"
#include "codes/EntityTypes.h"
#include "codes/KindValue.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/FaceIdentifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <type_traits>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
ItemIdentifier item(std::vector<int> path, int count, int kind)
{
    ItemIdentifier id;
    id.path = std::move(path);
    id.itemLevelCount = count;
    id.itemKind = kindFromValue<ItemKind>(kind);
    return id;
}

// A hole in the edge 0 of board 12 of assembly 3: path 3, 12, 0, 4.
AttributeIdentifier holeIdentifier()
{
    AttributeIdentifier id;
    id.path = {3, 12, 0, 4};
    id.itemLevelCount = 2;
    id.itemKind = ItemKind::BoardInAssembly;
    id.faceKind = ItemKind::Edge;
    id.faceLevelCount = 1;
    id.attributeKind = ItemKind::HoleInEdge;
    id.attributeLevelCount = 1;
    return id;
}
} // namespace

TEST(ItemIdentifierTest, DefaultsAndClasses)
{
    const ItemIdentifier id;
    EXPECT_THAT(id.path, IsEmpty());
    EXPECT_EQ(id.itemLevelCount, 0);
    EXPECT_EQ(id.itemKind, ItemKind::None);
    EXPECT_EQ(id.getDepth(), 0);

    const FaceIdentifier face;
    const AttributeIdentifier attribute;
    EXPECT_EQ(face.faceKind, ItemKind::None);
    EXPECT_EQ(face.faceLevelCount, 0);
    EXPECT_EQ(attribute.attributeKind, ItemKind::None);
    EXPECT_EQ(attribute.attributeLevelCount, 0);

    const ItemIdentifier* asItem = &attribute;
    EXPECT_EQ(id.getIdentifierClass(), 0);
    EXPECT_EQ(static_cast<const ItemIdentifier&>(face).getIdentifierClass(), 1);
    EXPECT_EQ(asItem->getIdentifierClass(), 2);
}

TEST(ItemIdentifierTest, DepthCountsAssignedKeysOnly)
{
    EXPECT_EQ(item({2, -1}, 2, 6).getDepth(), 1);
    EXPECT_EQ(item({-1, -1}, 2, 6).getDepth(), 0);
    EXPECT_EQ(item({0, 7, 1, 3}, 4, 15).getDepth(), 4);
}

TEST(ItemIdentifierTest, MakeLevels)
{
    const ItemIdentifier one = ItemIdentifier::makeOneLevel(4, ItemKind::Assembly);
    EXPECT_THAT(one.path, ElementsAre(4));
    EXPECT_EQ(one.itemLevelCount, 1);
    EXPECT_EQ(one.itemKind, ItemKind::Assembly);
    const ItemIdentifier two = ItemIdentifier::makeTwoLevels(4, 2, ItemKind::DoorInAssembly);
    EXPECT_THAT(two.path, ElementsAre(4, 2));
    EXPECT_EQ(two.itemLevelCount, 2);
    const ItemIdentifier three = ItemIdentifier::makeThreeLevels(4, 2, 9, ItemKind::BoardInDoor);
    EXPECT_THAT(three.path, ElementsAre(4, 2, 9));
    EXPECT_EQ(three.itemLevelCount, 3);
    EXPECT_EQ(three.itemKind, ItemKind::BoardInDoor);
}

struct MoveCase
{
    int kindBefore;
    int countBefore;
    int kindAfter;
    int countAfter;
};

class MoveToParentTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(MoveToParentTest, DropsTheLastKeyAndNamesTheParent)
{
    const MoveCase c = GetParam();
    std::vector<int> path(static_cast<std::size_t>(c.countBefore));
    for (int i = 0; i < c.countBefore; ++i)
        path[static_cast<std::size_t>(i)] = 10 + i;
    ItemIdentifier id = item(path, c.countBefore, c.kindBefore);
    id.moveToParent();
    EXPECT_EQ(kindValue(id.itemKind), c.kindAfter);
    EXPECT_EQ(id.itemLevelCount, c.countAfter);
    path.pop_back();
    EXPECT_THAT(id.path, ElementsAreArray(path));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoveToParentTest,
                         ::testing::Values(MoveCase{5, 1, -1, 0}, MoveCase{6, 2, 5, 1}, MoveCase{7, 2, 5, 1},
                                           MoveCase{8, 2, 5, 1}, MoveCase{9, 2, 5, 1}, MoveCase{10, 3, 8, 2},
                                           MoveCase{12, 3, 8, 2}, MoveCase{11, 3, 9, 2},
                                           MoveCase{13, 3, 9, 2}, MoveCase{14, 3, 7, 2},
                                           MoveCase{15, 4, 12, 3}, MoveCase{16, 4, 13, 3}));

TEST(ItemIdentifierTest, MoveToParentEdgeCases)
{
    ItemIdentifier board = item({2, 7, 1, 3}, 4, 15);
    board.moveToParent();
    EXPECT_THAT(board.path, ElementsAre(2, 7, 1));
    EXPECT_EQ(board.itemLevelCount, 3);
    EXPECT_EQ(board.itemKind, ItemKind::HardwareInDoor);

    ItemIdentifier none = item({2, 7}, 2, -1);
    none.moveToParent();
    EXPECT_THAT(none.path, ElementsAre(2, 7));
    EXPECT_EQ(none.itemLevelCount, 2);
    EXPECT_EQ(none.itemKind, ItemKind::None);

    // Dropping from an empty path does nothing.
    ItemIdentifier emptyAssembly = item({}, 1, 5);
    emptyAssembly.moveToParent();
    EXPECT_THAT(emptyAssembly.path, IsEmpty());
    EXPECT_EQ(emptyAssembly.itemKind, ItemKind::None);
}

TEST(ItemIdentifierTest, PartsOfAHoleIdentifier)
{
    const AttributeIdentifier hole = holeIdentifier();

    const ItemIdentifier boardPart = ItemIdentifier::fromItemPart(hole);
    EXPECT_THAT(boardPart.path, ElementsAre(3, 12));
    EXPECT_EQ(boardPart.itemLevelCount, 2);
    EXPECT_EQ(boardPart.itemKind, ItemKind::BoardInAssembly);
    EXPECT_EQ(boardPart.getIdentifierClass(), 0);

    const FaceIdentifier facePart = FaceIdentifier::fromFacePart(hole);
    EXPECT_THAT(facePart.path, ElementsAre(3, 12, 0));
    EXPECT_EQ(facePart.faceKind, ItemKind::Edge);
    EXPECT_EQ(facePart.faceLevelCount, 1);

    const AttributeIdentifier copy = AttributeIdentifier::fromAttributePart(hole);
    EXPECT_THAT(copy.path, ElementsAre(3, 12, 0, 4));
    EXPECT_EQ(copy.attributeKind, ItemKind::HoleInEdge);
    EXPECT_EQ(copy.attributeLevelCount, 1);
    EXPECT_EQ(copy, hole);

    // From a plain item identifier the face and attribute parts keep their defaults.
    const FaceIdentifier fromItem = FaceIdentifier::fromFacePart(item({3, 12}, 2, 6));
    EXPECT_THAT(fromItem.path, ElementsAre(3, 12));
    EXPECT_EQ(fromItem.faceKind, ItemKind::None);
    EXPECT_EQ(fromItem.faceLevelCount, 0);
    const AttributeIdentifier fromFace = AttributeIdentifier::fromAttributePart(facePart);
    EXPECT_THAT(fromFace.path, ElementsAre(3, 12, 0));
    EXPECT_EQ(fromFace.faceKind, ItemKind::Edge);
    EXPECT_EQ(fromFace.attributeKind, ItemKind::None);
}

TEST(ItemIdentifierTest, KeyTextsAndOrder)
{
    EXPECT_EQ(item({3, 12}, 2, 6).keyText(), "3.12.6");
    EXPECT_EQ(holeIdentifier().attributeKeyText(), "3.12.0.4.626");

    // Equal paths with different kinds differ; the texts compare character by character.
    EXPECT_NE(item({3, 12}, 2, 6), item({3, 12}, 2, 7));
    EXPECT_EQ(item({3, 12}, 2, 6), item({3, 12}, 2, 6));
    EXPECT_LT(item({10}, 1, 5), item({9}, 1, 5));
    EXPECT_LT(item({3, 12, 6}, 3, 10), item({3, 5, 6}, 3, 10));

    FaceIdentifier edge;
    edge.path = {3, 12, 1};
    edge.faceKind = ItemKind::Edge;
    FaceIdentifier surface = edge;
    surface.faceKind = ItemKind::Surface;
    EXPECT_LT(edge, surface);

    AttributeIdentifier inEdge = holeIdentifier();
    AttributeIdentifier inSurface = inEdge;
    inSurface.attributeKind = ItemKind::HoleInSurface;
    EXPECT_NE(inEdge, inSurface);
    EXPECT_LT(inEdge, inSurface);

    // The comparisons answer as the key texts compare, also for negative, long and unset keys.
    const std::vector<ItemIdentifier> items{item({}, 0, 0),          item({-1}, 1, 5),
                                            item({-1, 3}, 2, 6),     item({7}, 1, 12),
                                            item({7, 1}, 2, 2),      item({71}, 1, 2),
                                            item({2147483647}, 1, 5), item({-2147483647 - 1}, 1, 5),
                                            item({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, 6)};
    for (const ItemIdentifier& a : items)
        for (const ItemIdentifier& b : items)
        {
            EXPECT_EQ(a < b, a.keyText() < b.keyText()) << a.keyText() << " " << b.keyText();
            EXPECT_EQ(a == b, a.keyText() == b.keyText()) << a.keyText() << " " << b.keyText();
        }
    std::vector<AttributeIdentifier> holes(4, holeIdentifier());
    holes[1].path.back() = 40;
    holes[2].attributeKind = ItemKind::HoleInSurface;
    holes[3].path = {-1, 12, 0, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    // The two kinds are written without a "." between them: "6" "26" reads as "62" "6".
    holes.push_back(holeIdentifier());
    holes.back().itemKind = kindFromValue<ItemKind>(62);
    holes.back().attributeKind = kindFromValue<ItemKind>(6);
    holes.push_back(holeIdentifier());
    holes.back().path.back() = 46;
    holes.back().itemKind = kindFromValue<ItemKind>(2);
    for (const AttributeIdentifier& a : holes)
        for (const AttributeIdentifier& b : holes)
        {
            EXPECT_EQ(a < b, a.attributeKeyText() < b.attributeKeyText()) << a.attributeKeyText();
            EXPECT_EQ(a == b, a.attributeKeyText() == b.attributeKeyText()) << a.attributeKeyText();
            EXPECT_EQ(static_cast<const FaceIdentifier&>(a) < b, a.faceKeyText() < b.faceKeyText());
        }

    // Ordered maps keyed by identifiers iterate in key-text order.
    std::map<ItemIdentifier, int> byIdentifier{
        {item({9}, 1, 5), 9}, {item({10}, 1, 5), 10}, {item({2}, 1, 5), 2}};
    std::vector<int> order;
    for (const auto& entry : byIdentifier)
        order.push_back(entry.second);
    EXPECT_THAT(order, ElementsAre(10, 2, 9));
}

// Keys that share leading digits or numbers, with either the path or the kinds differing, compare as
// their texts do.
TEST(ItemIdentifierTest, ComparisonsFollowTheKeyTextsForRandomKeys)
{
    std::mt19937 random(52);
    const std::vector<int> keys{0, 1, 2, 9, 10, 12, 19, 20, 99, 100, 120, 1000, -1, -12};
    const auto pick = [&](const std::vector<int>& from) { return from[random() % from.size()]; };
    const auto make = [&]
    {
        AttributeIdentifier id = holeIdentifier();
        id.path.resize(random() % 5);
        for (int& key : id.path)
            key = pick(keys);
        id.itemKind = kindFromValue<ItemKind>(pick({1, 2, 5, 6, 12}));
        id.attributeKind = kindFromValue<ItemKind>(pick({2, 6, 25, 26}));
        return id;
    };
    for (int round = 0; round < 5000; ++round)
    {
        const AttributeIdentifier a = make();
        const AttributeIdentifier b = make();
        EXPECT_EQ(a < b, a.attributeKeyText() < b.attributeKeyText()) << a.attributeKeyText() << " "
                                                                      << b.attributeKeyText();
        EXPECT_EQ(static_cast<const ItemIdentifier&>(a) < b, a.keyText() < b.keyText())
            << a.keyText() << " " << b.keyText();
    }
}

// Item kind 8 is a door in an assembly, entity type 8 a drawer: the two numberings, and plain ints,
// must not pass for each other without kindValue or kindFromValue.
static_assert(!std::is_convertible_v<ItemKind, EntityType>);
static_assert(!std::is_convertible_v<EntityType, ItemKind>);
static_assert(!std::is_convertible_v<ItemKind, int>);
static_assert(!std::is_convertible_v<int, ItemKind>);
static_assert(!std::is_convertible_v<EntityType, int>);
static_assert(!std::is_convertible_v<int, EntityType>);
static_assert(kindValue(ItemKind::DoorInAssembly) == kindValue(EntityType::Drawer));

TEST(ItemKindTest, RangesAndLevelCountsFollowTheIdentifierTable)
{
    const struct
    {
        ItemKind kind;
        int levels;
        bool board;
        bool hardware;
    } cases[] = {
        {ItemKind::None, 0, false, false},
        {ItemKind::Project, 0, false, false},
        {ItemKind::Assembly, 1, false, false},
        {ItemKind::BoardInAssembly, 2, true, false},
        {ItemKind::HardwareInAssembly, 2, false, true},
        {ItemKind::DoorInAssembly, 2, false, false},
        {ItemKind::DrawerInAssembly, 2, false, false},
        {ItemKind::BoardInDoor, 3, true, false},
        {ItemKind::BoardInDrawer, 3, true, false},
        {ItemKind::HardwareInDoor, 3, false, true},
        {ItemKind::HardwareInDrawer, 3, false, true},
        {ItemKind::BoardInHardware, 3, true, false},
        {ItemKind::BoardInHardwareInDoor, 4, true, false},
        {ItemKind::BoardInHardwareInDrawer, 4, true, false},
        {ItemKind::Edge, 0, false, false},
        {ItemKind::HoleInSurface, 0, false, false},
        {ItemKind::DimensionLine, 0, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(itemLevelCountOf(c.kind), c.levels) << kindValue(c.kind);
        EXPECT_EQ(isObjectKind(c.kind), c.levels > 0) << kindValue(c.kind);
        EXPECT_EQ(isBoardKind(c.kind), c.board) << kindValue(c.kind);
        EXPECT_EQ(isHardwareKind(c.kind), c.hardware) << kindValue(c.kind);
    }
    EXPECT_EQ(kindFromValue<ItemKind>(16), ItemKind::BoardInHardwareInDrawer);
}

TEST(ItemKindTest, SceneObjectsTakeTheItemKindOfTheirPlace)
{
    using O = ObjectKind;
    const struct
    {
        ObjectKind kind, parent, grandparent;
        ItemKind expected;
    } cases[] = {
        {O::Assembly, O::Project, O::None, ItemKind::Assembly},
        {O::Door, O::Assembly, O::Project, ItemKind::DoorInAssembly},
        {O::Drawer, O::Assembly, O::Project, ItemKind::DrawerInAssembly},
        {O::Board, O::Assembly, O::Project, ItemKind::BoardInAssembly},
        {O::Board, O::Door, O::Assembly, ItemKind::BoardInDoor},
        {O::Board, O::Drawer, O::Assembly, ItemKind::BoardInDrawer},
        {O::Hardware, O::Assembly, O::Project, ItemKind::HardwareInAssembly},
        {O::Hardware, O::Door, O::Assembly, ItemKind::HardwareInDoor},
        {O::Hardware, O::Drawer, O::Assembly, ItemKind::HardwareInDrawer},
        {O::Board, O::Hardware, O::Assembly, ItemKind::BoardInHardware},
        {O::Board, O::Hardware, O::Door, ItemKind::BoardInHardwareInDoor},
        {O::Board, O::Hardware, O::Drawer, ItemKind::BoardInHardwareInDrawer},
        // Places the tree never gives an item: a board or hardware item outside a container, a board in
        // a hardware item outside one, the project itself.
        {O::Board, O::Project, O::None, ItemKind::None},
        {O::Board, O::None, O::None, ItemKind::None},
        {O::Hardware, O::Hardware, O::Assembly, ItemKind::None},
        {O::Board, O::Hardware, O::Project, ItemKind::None},
        {O::Project, O::None, O::None, ItemKind::None},
        {O::Auxiliary, O::Board, O::Assembly, ItemKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(itemKindOfObject(c.kind, c.parent, c.grandparent), c.expected)
            << objectKindBits(c.kind) << " in " << objectKindBits(c.parent) << " in "
            << objectKindBits(c.grandparent);
    EXPECT_TRUE(isObjectKindIn(O::Door, objectKindMask({O::Board, O::Door})));
    EXPECT_FALSE(isObjectKindIn(O::Drawer, objectKindMask({O::Board, O::Door})));
}
