// The helpers on a whole project: every item is reached from its identifier through the helper of its
// kind, new children are inserted and named uniquely at every level, and the factory's choice of class.
#include "FixtureProject.h"
#include "codes/KindValue.h"

#include "helpers/UniqueChildName.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// The path level that holds an item's own key.
int keyLevel(ItemKind itemKind)
{
    const int kind = kindValue(itemKind);
    return kind == 5 ? 0 : kind <= 9 ? 1 : kind <= 14 ? 2 : 3;
}

// The caller's way from an identifier to the child: the parent is what the identifier names after
// moveToParent (the project for an assembly), the key is the path entry of the item's level.
template <class H>
typename H::ChildType* childThroughHelper(FixtureProject& fixture, const ItemIdentifier& identifier)
{
    using Parent = typename H::ParentType;
    ItemIdentifier parentIdentifier = identifier;
    parentIdentifier.moveToParent();
    Parent* parent = nullptr;
    if constexpr (H::kind == ItemKind::Assembly)
        parent = fixture.project();
    else
        parent = dynamic_cast<Parent*>(fixture.model().getEntityFromId(&parentIdentifier));
    if (!parent)
        return nullptr;
    H helper;
    return helper.getChildById(parent, identifier.path.at(keyLevel(H::kind)));
}

struct ItemCase
{
    const char* name;
    IEntity* entity;
    int kind;
    std::function<IEntity*(FixtureProject&, const ItemIdentifier&)> resolve;
};

template <class H> std::function<IEntity*(FixtureProject&, const ItemIdentifier&)> through()
{
    return [](FixtureProject& fixture, const ItemIdentifier& identifier) -> IEntity*
    { return childThroughHelper<H>(fixture, identifier); };
}
} // namespace

TEST(HelpersOnProject, EveryItemIsReachedFromItsIdentifierThroughTheHelperOfItsKind)
{
    FixtureProject f;
    const std::vector<ItemCase> cases = {
        {"Wardrobe", f.wardrobe, 5, through<CAssemblyHelper>()},
        {"Back", f.back, 6, through<CBoardInAssemblyHelper>()},
        {"Hinge", f.hinge, 7, through<CHardwareInAssemblyHelper>()},
        {"Door", f.door, 8, through<CDoorHelper>()},
        {"Drawer", f.drawer, 9, through<CDrawerHelper>()},
        {"Panel", f.panel, 10, through<CBoardInDoorHelper>()},
        {"Front", f.front, 11, through<CBoardInDrawerHelper>()},
        {"Knob", f.knob, 12, through<CHardwareInDoorHelper>()},
        {"Runner", f.runner, 13, through<CHardwareInDrawerHelper>()},
        {"Plate", f.plate, 14, through<CBoardInHardwareHelper<ItemKind::BoardInHardware>>()},
        {"Rose", f.rose, 15, through<CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>>()},
        {"Bracket", f.bracket, 16, through<CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>>()},
        {"Shelf", f.shelf, 6, through<CBoardInAssemblyHelper>()},
    };
    for (const ItemCase& c : cases)
    {
        const ItemIdentifier identifier = FixtureProject::identifierOf(c.entity);
        EXPECT_EQ(kindValue(identifier.itemKind), c.kind) << c.name;
        EXPECT_EQ(f.model().getEntityFromId(&identifier), c.entity) << c.name;
        EXPECT_EQ(c.resolve(f, identifier), c.entity) << c.name;
    }
    const ItemIdentifier rose = FixtureProject::identifierOf(f.rose);
    EXPECT_EQ(rose.path, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(FixtureProject::identifierOf(f.back).path, (std::vector<int>{0, 1}));
    EXPECT_EQ(FixtureProject::identifierOf(f.shelf).path, (std::vector<int>{1, 0}));
}

// A copy put next to its original keeps the original's name in the copy until it is named uniquely.
TEST(HelpersOnProject, ACopyInsertedAtAnyLevelIsNamedApartFromItsSiblings)
{
    FixtureProject f;
    auto check = [&f](auto&& helper, auto* parent, const std::string& name)
    {
        auto* copy = addNamed(std::move(helper), parent, name);
        const int key = copy->getCollectionKey();
        EXPECT_EQ(assignUniqueChildName(key, &helper, parent, ""), name + "_1") << name;
        EXPECT_EQ(copy->getName(), name + "_1");
        int currentKey = -1;
        EXPECT_EQ(helper.getCurrentChild(parent, &currentKey), copy) << name;
        const ItemIdentifier identifier = FixtureProject::identifierOf(copy);
        EXPECT_EQ(f.model().getEntityFromId(&identifier), copy) << name;

        helper.removeChild(parent, key);
        EXPECT_EQ(helper.getChildById(parent, key), nullptr) << name;
        EXPECT_EQ(copy->getParent(), nullptr) << name;
        delete copy;
    };
    check(CAssemblyHelper(), f.project(), "Cabinet");
    check(CBoardInAssemblyHelper(), f.cabinet, "Side");
    check(CHardwareInAssemblyHelper(), f.cabinet, "Hinge");
    check(CDoorHelper(), f.cabinet, "Door");
    check(CDrawerHelper(), f.cabinet, "Drawer");
    check(CBoardInDoorHelper(), f.door, "Panel");
    check(CBoardInDrawerHelper(), f.drawer, "Front");
    check(CHardwareInDoorHelper(), f.door, "Knob");
    check(CHardwareInDrawerHelper(), f.drawer, "Runner");
    check(CBoardInHardwareHelper<ItemKind::BoardInHardware>(), f.hinge, "Plate");
    check(CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>(), f.knob, "Rose");
    check(CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>(), f.runner, "Bracket");
}

TEST(HelpersOnProject, NamesClashOnlyWithinOneCollectionOfOneParent)
{
    FixtureProject f;
    CBoardInAssemblyHelper boards;
    CDoorHelper doors;
    // A door named like a board of the same assembly does not clash under the door helper.
    EXPECT_EQ(makeUniqueChildName(std::string("Side"), -1, &doors, f.cabinet), "Side");
    // Nor does a board named like a board of another assembly.
    EXPECT_EQ(makeUniqueChildName(std::string("Shelf"), -1, &boards, f.cabinet), "Shelf");
    EXPECT_EQ(makeUniqueChildName(std::string("Shelf"), -1, &boards, f.wardrobe), "Shelf_1");
}

TEST(HelperFactory, MakesTheClassOfTheKindOrNothing)
{
    std::unique_ptr<CModelHelper<CAssembly, CDoor, ItemKind::DoorInAssembly>> door(
        createModelHelper<CAssembly, CDoor, ItemKind::DoorInAssembly>());
    EXPECT_NE(dynamic_cast<CDoorHelper*>(door.get()), nullptr);
    std::unique_ptr<CModelHelper<CHardware, CBoard, ItemKind::BoardInHardwareInDoor>> rose(
        createModelHelper<CHardware, CBoard, ItemKind::BoardInHardwareInDoor>());
    EXPECT_NE(dynamic_cast<CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>*>(rose.get()), nullptr);
    std::unique_ptr<CModelHelper<CProject, CAssembly, ItemKind::Assembly>> assemblies(
        createModelHelper<CProject, CAssembly, ItemKind::Assembly>());
    EXPECT_NE(dynamic_cast<CAssemblyHelper*>(assemblies.get()), nullptr);
    std::unique_ptr<CModelHelper<CBoard, CEdge, ItemKind::Edge>> edges(
        createModelHelper<CBoard, CEdge, ItemKind::Edge>());
    EXPECT_NE(dynamic_cast<CEdgeInBoardHelper*>(edges.get()), nullptr);
    std::unique_ptr<CModelHelper<CEdge, CHole, ItemKind::HoleInEdge>> edgeHoles(
        createModelHelper<CEdge, CHole, ItemKind::HoleInEdge>());
    EXPECT_NE(dynamic_cast<CHoleInEdgeHelper*>(edgeHoles.get()), nullptr);

    // Classes that do not belong to the kind, and kinds without a class.
    EXPECT_EQ((createModelHelper<CAssembly, CBoard, ItemKind::HardwareInAssembly>()), nullptr);
    EXPECT_EQ((createModelHelper<CHardware, CBoard, ItemKind::BoardInAssembly>()), nullptr);
    EXPECT_EQ((createModelHelper<CProject, CAssembly, ItemKind::Project>()), nullptr);
    EXPECT_EQ((createModelHelper<CAssembly, CBoard, kindFromValue<ItemKind>(19)>()), nullptr);
    EXPECT_EQ((createModelHelper<CEdge, CHole, kindFromValue<ItemKind>(28)>()), nullptr);
}
