// Projects, assemblies, doors, drawers, hardware items, dimension drawings and lines: defaults,
// identifiers, copies and clones, tree edits, import preparation and their own storage rules.
#include "BoardFixtures.h"
#include "ProjectTreeFixtures.h"
#include "TestDatabase.h"
#include "TestImportNameMap.h"
#include "codes/KindValue.h"

#include "appcore/IDatabase.h"
#include "codes/EntityTypes.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/ImportNameMapHooks.h"
#include "model/ModelHooks.h"
#include "model/StandardItemCollections.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// A query that gives no row returns -1, which cannot be mistaken for a real count. The table name
// is written into the text because SQL binds values, not names.
int countRows(TestDatabase& db, const char* table)
{
    QSqlQuery query = db.newQuery();
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return query.next() ? query.value(0).toInt() : -1;
}

// Every direct child of the collections has the owner as parent.
void expectParentOfAll(const EntityCollectionList& collections, const IEntity* owner)
{
    struct Check : IItemDelegate
    {
        const IEntity* owner;
        int count = 0;
        bool visit(IEntity* entity) override
        {
            EXPECT_EQ(entity->getParent(), owner);
            ++count;
            return true;
        }
    } check;
    check.owner = owner;
    traverseCollections(collections, &check);
    // Without this, empty collections would pass although no parent was compared.
    EXPECT_GT(check.count, 0);
}

// Holds no state: it lets the test library run each typed test once for every type in the list
// below, with that type as TypeParam. The tests can therefore use only what doors, drawers and
// hardware have in common.
template <class T> class SubContainerTest : public ::testing::Test
{
};
using SubContainers = ::testing::Types<CDoor, CDrawer, CHardware>;
TYPED_TEST_SUITE(SubContainerTest, SubContainers);
} // namespace

TYPED_TEST(SubContainerTest, DefaultsDimensionsFlagAndDefaultName)
{
    TypeParam item;
    const double ones[3] = {1.0, 1.0, 1.0};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(item.getDimensions()[i], ones[i]);
        EXPECT_EQ(item.getLocation()[i], 0.0);
        EXPECT_EQ(item.getPivotPoint()[i], 0.0);
    }
    EXPECT_EQ(item.getRotationDirection(), 1);
    EXPECT_EQ(item.getDatabaseId(), 0);
    EXPECT_EQ(item.getAssemblyId(), 0);
    EXPECT_TRUE(item.getName().empty());
    EXPECT_FALSE(item.isStandard());
    EXPECT_TRUE(item.getPreviewImageData().isEmpty());

    // The flag tells whether the last setDimensions call brought other values: equal ones leave it
    // false, and 2.0 in place of 1.0 at index 1 sets it.
    item.setDimensions(ones);
    EXPECT_FALSE(item.isDimensionsChanged());
    const double wider[3] = {1.0, 2.0, 1.0};
    item.setDimensions(wider);
    EXPECT_TRUE(item.isDimensionsChanged());
    EXPECT_EQ(item.getDimensions()[1], 2.0);

    item.setDefaultName(3);
    const char* word = item.getEntityType() == EntityType::Door     ? "Door3"
                       : item.getEntityType() == EntityType::Drawer ? "Drawer3"
                                                                    : "Hardware3";
    EXPECT_EQ(item.getName(), word);

    // A copy keeps pivot and handle points; clones without ids forget the id, a shallow one the children.
    const double pivot[3] = {1.0, 2.0, 3.0};
    const double handle[3] = {4.0, 5.0, 6.0};
    item.setPivotPoint(pivot);
    item.setHandlePoint(handle);
    item.setDatabaseId(12);
    item.CBoardMixinCollection::add(new CBoard);
    std::unique_ptr<TypeParam> shallow(dynamic_cast<TypeParam*>(item.cloneShallow()));
    EXPECT_EQ(shallow->getDatabaseId(), 0);
    EXPECT_EQ(shallow->CBoardMixinCollection::getCount(), 0);
    EXPECT_EQ(shallow->getPivotPoint()[2], 3.0);
    EXPECT_EQ(shallow->getHandlePoint()[0], 4.0);
    // The counterpart to the shallow clone: it copies the board too and, asked to keep ids, still
    // has 12.
    std::unique_ptr<TypeParam> deep(dynamic_cast<TypeParam*>(item.clone(true, true)));
    EXPECT_EQ(deep->getDatabaseId(), 12);
    EXPECT_EQ(deep->CBoardMixinCollection::getCount(), 1);
}

// A deep copy used to leave the copied children pointing at the source.
TYPED_TEST(SubContainerTest, DeepCopyAndCloneAreTheParentsOfTheirChildren)
{
    TypeParam source;
    source.CBoardMixinCollection::add(new CBoard);
    source.CDimensionDrawingMixinCollection::add(projectfixtures::makeDrawing("d"));
    TypeParam target;
    target.copyFrom(source, true, false);
    expectParentOfAll(target.getChildCollections(), &target);
    std::unique_ptr<IEntity> clone(dynamic_cast<IEntity*>(source.clone(true, false)));
    expectParentOfAll(dynamic_cast<TypeParam&>(*clone).getChildCollections(), clone.get());
    // The source is checked as well, since copying must not hand its own children over to the
    // copies.
    expectParentOfAll(source.getChildCollections(), &source);
}

TYPED_TEST(SubContainerTest, TurnsInsideItsAssembly)
{
    CAssembly assembly;
    // The order is height, width, depth. Width and depth are equal, which is what lets the turns
    // below lead back to the start.
    const double room[3] = {10.0, 100.0, 100.0};
    assembly.setDimensions(room);
    auto* item = new TypeParam;
    ASSERT_GE(assembly.addChild(item, -1), 0);
    const double location[3] = {1.0, 2.0, 3.0};
    const double dimensions[3] = {4.0, 5.0, 6.0};
    item->setLocation(location);
    item->setDimensions(dimensions);
    // The first call changes 1, 1, 1 into 4, 5, 6 and sets the changed flag; the second brings the
    // same values and clears it. Only from a cleared flag can the test see whether a turn touches
    // it.
    item->setDimensions(dimensions);
    ASSERT_FALSE(item->isDimensionsChanged());

    // A quarter turn swaps width and depth, and the new width position is counted from the far
    // side: 100 - (3 + 6) = 91. The old width position 2 becomes the depth position.
    item->rotateInParent(0);
    EXPECT_EQ(item->getLocation()[1], 91.0);
    EXPECT_EQ(item->getLocation()[2], 2.0);
    EXPECT_EQ(item->getDimensions()[1], 6.0);
    EXPECT_EQ(item->getDimensions()[2], 5.0);
    EXPECT_FALSE(item->isDimensionsChanged()) << "a turn leaves the flag alone";
    // Two quarter turns and a half turn bring it back where it was, width and depth being equal.
    item->rotateInParent(0);
    // After the second quarter turn the item lies at 93 and 91 with size 5 and 6. The half turn
    // gives 100 - (93 + 5) = 2 and 100 - (91 + 6) = 3, the starting place.
    item->rotateInParent(1);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(item->getLocation()[i], location[i]) << i;
        EXPECT_EQ(item->getDimensions()[i], dimensions[i]) << i;
    }
    // The quarter turn the other way: the width position becomes the old depth position 3, and the
    // depth position is 100 - (2 + 5) = 93.
    item->rotateInParent(2);
    EXPECT_EQ(item->getLocation()[1], 3.0);
    EXPECT_EQ(item->getLocation()[2], 93.0);
}

TYPED_TEST(SubContainerTest, NotifyingLoadMakesItCurrentAndAnnouncesIt)
{
    TestDatabase db;
    ASSERT_TRUE(db.isReady());
    CAssembly assembly;
    auto* item = new TypeParam;
    // The item gets key 3 and a second one follows it, so the item is not the current one when the
    // load starts.
    const int key = assembly.addChild(item, 3);
    assembly.addChild(new TypeParam, -1);
    ASSERT_TRUE(assembly.save(&db, 0, EntityType::Project));
    std::vector<std::pair<int, ItemIdentifier>> announced;
    modelhooks::installAnnouncer(
        [&announced](eElementChangeSource source, int action, const ItemIdentifier* identifier)
        {
            // Unlike a board, which also announces an action 3, these containers announce action 0
            // alone. A missing identifier is recorded as an empty one, so a null pointer is never
            // dereferenced.
            EXPECT_EQ(action, 0);
            announced.emplace_back(kindValue(source), identifier ? *identifier : ItemIdentifier());
        });
    EXPECT_TRUE(item->loadChildren(&db, true));
    modelhooks::installAnnouncer({});
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, kindValue(item->getItemKind()));
    // The assembly is in no project and contributes -1 as its key; the item adds its own 3.
    EXPECT_EQ(announced[0].second.path, (std::vector<int>{-1, key}));
    EXPECT_EQ(assembly.CBoardMixinCollection::getCount(), 0);
    int current = -1;
    if (item->getEntityType() == EntityType::Door)
        current = assembly.CDoorMixinCollection::getCurrentKey();
    else if (item->getEntityType() == EntityType::Drawer)
        current = assembly.CDrawerMixinCollection::getCurrentKey();
    else
        current = assembly.CHardwareMixinCollection::getCurrentKey();
    EXPECT_EQ(current, key);
}

TEST(ContainerEntitiesTest, AssemblyAndProjectCopiesAreTheParentsOfTheirChildren)
{
    std::unique_ptr<CProject> project(projectfixtures::makeProject());
    project->setDatabaseId(5);
    std::unique_ptr<CProject> clone(dynamic_cast<CProject*>(project->clone(true, false)));
    expectParentOfAll(clone->getChildCollections(), clone.get());
    projectfixtures::expectSameProject(*project, *clone, false);
    EXPECT_EQ(clone->getDatabaseId(), 0);

    CAssembly* source = project->CAssemblyMixinCollection::getById(0);
    CAssembly copy;
    copy.setDatabaseId(9);
    copy.copyFrom(*source, true, false);
    EXPECT_EQ(copy.getDatabaseId(), 9) << "keeps its own id";
    expectParentOfAll(copy.getChildCollections(), &copy);
    projectfixtures::expectSameAssembly(*source, copy, false);

    std::unique_ptr<CProject> shallow(dynamic_cast<CProject*>(project->cloneShallow()));
    EXPECT_EQ(shallow->getAssemblyCount(), 0);
    EXPECT_EQ(shallow->getName(), project->getName());
}

TEST(ContainerEntitiesTest, HardwareFollowsItsParent)
{
    CAssembly assembly;
    // The assembly stands in no project, so its key is set directly; it is the first number of
    // each path below.
    assembly.setCollectionKey(3);
    auto* door = new CDoor;
    auto* drawer = new CDrawer;
    auto* leg = new CHardware;
    auto* hinge = new CHardware;
    auto* runner = new CHardware;
    // All the keys in this tree differ, so a level taken from the wrong entity shows up in the
    // path.
    assembly.CDoorMixinCollection::add(door, 1);
    assembly.CDrawerMixinCollection::add(drawer, 2);
    assembly.CHardwareMixinCollection::add(leg, 4);
    door->CHardwareMixinCollection::add(hinge, 5);
    drawer->CHardwareMixinCollection::add(runner, 6);
    auto* board = new CBoard;
    hinge->CBoardMixinCollection::add(board, 7);

    const struct
    {
        CHardware* item;
        ItemKind kind;
        std::vector<int> path;
        int levels;
        EntityType parentType;
    } cases[] = {
        {leg, ItemKind::HardwareInAssembly, {3, 4}, 2, EntityType::Assembly},
        {hinge, ItemKind::HardwareInDoor, {3, 1, 5}, 3, EntityType::Door},
        {runner, ItemKind::HardwareInDrawer, {3, 2, 6}, 3, EntityType::Drawer},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.item->getItemKind(), c.kind);
        ItemIdentifier identifier;
        ASSERT_TRUE(c.item->makeIdentifier(&identifier));
        EXPECT_EQ(identifier.path, c.path);
        EXPECT_EQ(identifier.itemLevelCount, c.levels);
        EXPECT_EQ(identifier.itemKind, c.kind);
    }
    ItemIdentifier boardIdentifier;
    // The board's kind depends on two levels above it: hardware whose own parent is a door. Its
    // path is the hinge's {3, 1, 5} plus its own key 7.
    ASSERT_TRUE(board->makeIdentifier(&boardIdentifier));
    EXPECT_EQ(boardIdentifier.path, (std::vector<int>{3, 1, 5, 7}));
    EXPECT_EQ(boardIdentifier.itemKind, ItemKind::BoardInHardwareInDoor);

    CHardware orphan;
    // Starting from an identifier with content shows that hardware without a parent refuses and
    // changes nothing in it.
    ItemIdentifier untouched = ItemIdentifier::makeOneLevel(8, ItemKind::Assembly);
    EXPECT_EQ(orphan.getItemKind(), ItemKind::None);
    EXPECT_FALSE(orphan.makeIdentifier(&untouched));
    EXPECT_EQ(untouched, ItemIdentifier::makeOneLevel(8, ItemKind::Assembly));

    double height = 0, width = 0, depth = 0;
    const double at[3] = {10.0, 20.0, 30.0};
    assembly.setLocation(at);
    door->setLocation(at);
    // The origin adds up the locations above the hinge, the assembly's and the door's: 10 + 10 for
    // the height and 30 + 30 for the depth.
    hinge->getParentOrigin(height, width, depth);
    EXPECT_EQ(height, 20.0);
    EXPECT_EQ(depth, 60.0);
}

TEST(ContainerEntitiesTest, HardwareStoresTheIdOfItsParentKind)
{
    TestDatabase db;
    ASSERT_TRUE(db.isReady());
    // The same parent id 11 is saved with each parent type and must land in just the one matching
    // field. With a board as parent type all three fields stay 0, yet the save succeeds.
    const struct
    {
        EntityType parentType;
        int assemblyId;
        int doorId;
        int drawerId;
    } cases[] = {
        {EntityType::Assembly, 11, 0, 0},
        {EntityType::Door, 0, 11, 0},
        {EntityType::Drawer, 0, 0, 11},
        {EntityType::Board, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        CHardware hardware;
        ASSERT_TRUE(hardware.save(&db, 11, c.parentType));
        EXPECT_EQ(hardware.getAssemblyId(), c.assemblyId) << kindValue(c.parentType);
        EXPECT_EQ(hardware.getDoorId(), c.doorId) << kindValue(c.parentType);
        EXPECT_EQ(hardware.getDrawerId(), c.drawerId) << kindValue(c.parentType);
    }
}

TEST(ContainerEntitiesTest, ChildrenByIdentifier)
{
    CAssembly assembly;
    CWall wall;
    // An assembly refuses a wall with -1 and does not take it over, which matters because this
    // wall lives on the stack.
    EXPECT_EQ(assembly.addChild(&wall, -1), -1);
    auto* board = new CBoard;
    auto* door = new CDoor;
    EXPECT_EQ(assembly.addChild(board, -1), 0);
    // A given key is used as it is, while -1 takes the next free one. Keys are counted per
    // collection, so the first board, drawer and hardware item each get 0.
    EXPECT_EQ(assembly.addChild(door, 4), 4);
    EXPECT_EQ(assembly.addChild(new CDrawer, -1), 0);
    EXPECT_EQ(assembly.addChild(new CHardware, -1), 0);
    EXPECT_EQ(door->getParent(), &assembly);

    auto* doorBoard = new CBoard;
    EXPECT_EQ(door->addChild(doorBoard, -1), 0);
    CDoor other;
    EXPECT_EQ(door->addChild(&other, -1), -1) << "a door holds no doors";

    // A stored board removed from the door waits for the save; forgetting it takes it back out.
    doorBoard->setDatabaseId(21);
    // The three keys name assembly, door and board; the door finds the child by the kind and the
    // last key.
    const ItemIdentifier inDoor = ItemIdentifier::makeThreeLevels(0, 4, 0, ItemKind::BoardInDoor);
    door->removeChild(inDoor);
    EXPECT_EQ(door->CBoardMixinCollection::getCount(), 0);
    EXPECT_TRUE(door->CBoardMixinCollection::isRemoved(0));
    door->forgetRemovedChild(inDoor);
    EXPECT_FALSE(door->CBoardMixinCollection::isRemoved(0));
    // The door now holds the board neither as a child nor as a removed one, so the test has to
    // delete it.
    delete doorBoard;

    assembly.setCurrentChild(ItemIdentifier::makeTwoLevels(0, 4, ItemKind::DoorInAssembly));
    EXPECT_EQ(assembly.CDoorMixinCollection::getCurrentKey(), 4);
    assembly.removeChild(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    EXPECT_EQ(assembly.CBoardMixinCollection::getCount(), 0) << "an unstored board leaves at once";
    delete board;
}

// Each child kind reaches its own collection, and a kind of the other container does nothing.
TEST(ContainerEntitiesTest, ChildKindsReachTheirOwnCollections)
{
    CAssembly assembly;
    // Unstored children leave their collection at once and go back to the caller: kept here.
    std::vector<std::unique_ptr<IEntity>> children;
    // Keeps the entity and passes it on, so it can be created, kept and added in one expression.
    // The vector is destroyed before the assembly, which is right only because every kept child
    // has left its collection once the cases below have run.
    auto child = [&children](IEntity* entity)
    {
        children.emplace_back(entity);
        return entity;
    };
    assembly.addChild(child(new CBoard), -1);
    assembly.addChild(child(new CHardware), -1);
    // Door and drawer are not put into the vector, because they stay in the assembly to the end.
    auto* door = new CDoor;
    auto* drawer = new CDrawer;
    assembly.addChild(door, -1);
    assembly.addChild(drawer, -1);
    door->addChild(child(new CBoard), -1);
    door->addChild(child(new CHardware), -1);
    drawer->addChild(child(new CBoard), -1);
    drawer->addChild(child(new CHardware), -1);

    auto counts = [&]()
    {
        // The order is boards, hardware, doors and drawers of the assembly, then boards and
        // hardware of the door, then the same of the drawer. The expected lists below use these
        // positions.
        return std::vector<int>{
            assembly.CBoardMixinCollection::getCount(), assembly.CHardwareMixinCollection::getCount(),
            assembly.CDoorMixinCollection::getCount(),  assembly.CDrawerMixinCollection::getCount(),
            door->CBoardMixinCollection::getCount(),    door->CHardwareMixinCollection::getCount(),
            drawer->CBoardMixinCollection::getCount(),  drawer->CHardwareMixinCollection::getCount()};
    };
    // The kinds of the other container are ignored.
    door->removeChild(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::BoardInDrawer));
    door->removeChild(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer));
    drawer->removeChild(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::BoardInDoor));
    drawer->removeChild(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor));
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));

    // The cases build on each other: each removes one child, and its list is the state after all
    // steps so far, so their order must not change. The first takes the sixth number from 1 to 0.
    // The assembly's door and drawer counts stay 1 throughout.
    const struct
    {
        std::function<void(const ItemIdentifier&)> remove;
        ItemIdentifier identifier;
        std::vector<int> after;
    } cases[] = {
        {[&](const ItemIdentifier& id) { door->removeChild(id); },
         ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor),
         {1, 1, 1, 1, 1, 0, 1, 1}},
        {[&](const ItemIdentifier& id) { door->removeChild(id); },
         ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::BoardInDoor),
         {1, 1, 1, 1, 0, 0, 1, 1}},
        {[&](const ItemIdentifier& id) { drawer->removeChild(id); },
         ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer),
         {1, 1, 1, 1, 0, 0, 1, 0}},
        {[&](const ItemIdentifier& id) { drawer->removeChild(id); },
         ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::BoardInDrawer),
         {1, 1, 1, 1, 0, 0, 0, 0}},
        {[&](const ItemIdentifier& id) { assembly.removeChild(id); },
         ItemIdentifier::makeTwoLevels(0, 0, ItemKind::HardwareInAssembly),
         {1, 0, 1, 1, 0, 0, 0, 0}},
        {[&](const ItemIdentifier& id) { assembly.removeChild(id); },
         ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly),
         {0, 0, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        c.remove(c.identifier);
        EXPECT_EQ(counts(), c.after) << "kind " << kindValue(c.identifier.itemKind);
    }
}

TEST(ContainerEntitiesTest, AssemblyTakesTheOpenProjectsSizeAndTurns)
{
    // Made while no current model is installed, so the size stays at the default of 1.
    CAssembly lonely;
    EXPECT_EQ(lonely.getDimensions()[0], 1.0);

    CModel model;
    auto* project = new CProject;
    const double size[3] = {2000.0, 3000.0, 600.0};
    project->setSize(size);
    model.setProject(project);
    // New entities read the open project through this hook while they are constructed. It is
    // removed right after the two objects are made and before any check, so their values must have
    // been taken over by then.
    modelhooks::installCurrentModel([&model] { return &model; });
    CAssembly assembly;
    CDoor door;
    modelhooks::installCurrentModel({});
    EXPECT_EQ(assembly.getDimensions()[0], 2000.0);
    EXPECT_EQ(assembly.getDimensions()[1], 3000.0);
    EXPECT_EQ(assembly.getDimensions()[2], 600.0);
    EXPECT_TRUE(assembly.getDisplayUnits()) << "a new project is imperial";
    EXPECT_TRUE(door.getDisplayUnits());

    // Turn 1 is a half turn and leaves the size alone. Turns 0 and 2 are quarter turns and swap
    // width and depth, from 3000 to 600 and back.
    assembly.rotateInParent(1);
    EXPECT_EQ(assembly.getDimensions()[1], 3000.0);
    assembly.rotateInParent(0);
    EXPECT_EQ(assembly.getDimensions()[1], 600.0);
    assembly.rotateInParent(2);
    EXPECT_EQ(assembly.getDimensions()[1], 3000.0);
}

TEST(ContainerEntitiesTest, ImportRenamesOnlyStandardItemsAndForgetsEveryId)
{
    // The first hook gives back the id it receives. The second adds the type number to the name,
    // so the results show both that an item was renamed and which type was passed.
    importhooks::install([](ImportNameMap&, int id) { return id; },
                         [](ImportNameMap&, const std::string& name, int type)
                         { return name + "_import_" + std::to_string(type); });
    std::unique_ptr<CProject> project(projectfixtures::makeProject());
    CAssembly* assembly = project->CAssemblyMixinCollection::getById(0);
    assembly->setStandard(true);
    CDoor* door = assembly->CDoorMixinCollection::getById(0);
    door->setStandard(true);
    // Lying inside a standard door does not make the hinge standard; the flag counts for each item
    // by itself.
    CHardware* hinge = door->CHardwareMixinCollection::getById(0);
    struct SetIds : IItemDelegate
    {
        bool visit(IEntity* entity) override
        {
            entity->setDatabaseId(77);
            return true;
        }
    } setIds;
    // The project's own id is set and later checked apart, so the result does not depend on
    // whether traverse visits the project itself.
    project->setDatabaseId(77);
    project->traverse(&setIds);

    ImportNameMap map;
    EXPECT_TRUE(project->prepareForImport(map));
    // Back to empty hooks, so the renaming does not reach later tests.
    importhooks::install({}, {});
    EXPECT_EQ(assembly->getName(), "Assembly A_import_6");
    EXPECT_EQ(door->getName(), "Door A_import_7");
    EXPECT_EQ(hinge->getName(), "Hardware A hinge") << "not a standard item";
    struct CheckIds : IItemDelegate
    {
        int stored = 0;
        bool visit(IEntity* entity) override
        {
            // The comparison adds 1 for each entity that still has an id, so the sum is the number
            // of ids left over.
            stored += entity->getDatabaseId() != 0;
            return true;
        }
    } check;
    project->traverse(&check);
    EXPECT_EQ(check.stored, 0);
    EXPECT_EQ(project->getDatabaseId(), 0);
}

TEST(ContainerEntitiesTest, ProjectDefaultsAndMaterialUseTimes)
{
    {
        TestDatabase db;
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO material (material_material_name) VALUES ('Oak')")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO material (material_material_name) VALUES ('Ash')")));
        // Closed so that the project's constructor has to open the connection by itself; the check
        // after it shows that it also closes it.
        db.close();
        CProject project;
        EXPECT_FALSE(db.isOpen()) << "the project closes the connection it opened";
        EXPECT_EQ(project.getUnits(), 1);
        EXPECT_EQ(project.getBladeWidth(), 0.125);
        EXPECT_EQ(project.getTrimWidth(), 0.0);
        EXPECT_EQ(project.getItemKind(), ItemKind::Project);
        // The two inserted rows have ids 1 and 2. There is no material 3, so its time is invalid.
        EXPECT_TRUE(project.getMaterialLastUsed(1).isValid());
        EXPECT_TRUE(project.getMaterialLastUsed(2).isValid());
        EXPECT_FALSE(project.getMaterialLastUsed(3).isValid());
        CProject copy(project);
        EXPECT_EQ(copy.getMaterialLastUsed(2), project.getMaterialLastUsed(2));
    }
}

namespace
{
// A connection whose file is gone: it never opens.
class MissingDatabase : public IDatabase
{
  public:
    QString getDriverName() const override { return QStringLiteral("QSQLITE"); }
    bool open() override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    QSqlQuery newQuery() override { return QSqlQuery(); }
    bool transaction() override { return false; }
    bool rollback() override { return false; }
    bool commit() override { return false; }
};
} // namespace

TEST(ContainerEntitiesTest, ProjectWithoutDatabaseFileRecordsNoMaterials)
{
    MissingDatabase missing;
    CDatabaseServiceManager::init(&missing, nullptr);
    CProject opened;
    EXPECT_FALSE(opened.getMaterialLastUsed(1).isValid());
    // Takes the local connection out of the manager and at the same time sets up the second case:
    // with no database at all a project still starts with its default units.
    CDatabaseServiceManager::init(nullptr, nullptr);
    CProject none;
    EXPECT_EQ(none.getUnits(), 1);

    // The model is given the failing connection directly; load then returns false and leaves no
    // project behind.
    CModel model(&missing);
    EXPECT_FALSE(model.load(0, 1));
    EXPECT_EQ(model.getProject(), nullptr);
}

TEST(ContainerEntitiesTest, ProjectWalls)
{
    CProject project;
    auto* first = new CWall;
    auto* second = new CWall;
    second->setName("north");
    // The project takes both walls over under keys 0 and 1, and the last one added becomes the
    // current one.
    project.setWalls({first, second});
    EXPECT_EQ(project.CWallMixinCollection::getCount(), 2);
    EXPECT_EQ(project.CWallMixinCollection::getCurrentKey(), 1);

    EntityCollection<IWall> stored;
    auto* wall = new CWall;
    wall->setDatabaseId(8);
    wall->setName("south");
    stored.add(wall, 5);
    // The copy replaces both earlier walls. Key 5 and the name are kept, row id 8 becomes 0, and
    // the next free key follows the highest one used: 5 + 1 = 6.
    project.copyWallsFrom(stored);
    ASSERT_EQ(project.CWallMixinCollection::getCount(), 1);
    EXPECT_EQ(project.CWallMixinCollection::getCollection().getById(5)->getName(), "south");
    EXPECT_EQ(project.CWallMixinCollection::getCollection().getById(5)->getDatabaseId(), 0);
    EXPECT_EQ(project.CWallMixinCollection::getCollection().getNextFreeKey(), 6);
}

TEST(ContainerEntitiesTest, LevelCountsOfReferenceKinds)
{
    // Kinds 5 and 16 are the lowest and highest here that have levels; their neighbours 4 and 17
    // and the value -1 give 0.
    const std::pair<int, int> cases[] = {{5, 1}, {9, 2}, {10, 3}, {14, 3}, {16, 4}, {17, 0}, {-1, 0}, {4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(itemLevelCountOf(kindFromValue<ItemKind>(c.first)), c.second) << c.first;
    CDimensionLine line;
    // Only the kind is set, so the level count 3 must be worked out from kind 12.
    line.setSecondKind(12);
    int point = 0;
    EXPECT_EQ(line.getSecondReference(point)->itemLevelCount, 3);
}

TEST(ContainerEntitiesTest, LineReferencesKeepTheirClass)
{
    FaceIdentifier face;
    // Two item levels, 1 and 2, then the face key 5; itemLevelCount tells where the item part of
    // the path ends.
    face.path = {1, 2, 5};
    face.itemLevelCount = 2;
    face.itemKind = ItemKind::BoardInAssembly;
    face.faceKind = ItemKind::Surface;
    face.faceLevelCount = 1;
    CDimensionLine line;
    // The second argument is the point number, which the getter later returns through its
    // reference parameter.
    line.setFirstReference(face, 4);
    line.setSecondReference(ItemIdentifier::makeTwoLevels(1, 3, ItemKind::DrawerInAssembly), 2);
    int point = 0;
    auto first = line.getFirstReference(point);
    EXPECT_EQ(point, 4);
    // This check guards the cast in the next line: the reference comes back through its base
    // class, and class 1 is what marks it as a FaceIdentifier.
    ASSERT_EQ(first->getIdentifierClass(), 1);
    const auto& back = static_cast<const FaceIdentifier&>(*first);
    EXPECT_EQ(back.path, face.path);
    EXPECT_EQ(back.itemLevelCount, 2);
    EXPECT_EQ(back.itemKind, ItemKind::BoardInAssembly);
    EXPECT_EQ(back.faceKind, ItemKind::Surface);
    EXPECT_EQ(back.faceLevelCount, 1);
    auto second = line.getSecondReference(point);
    EXPECT_EQ(point, 2);
    EXPECT_EQ(second->getIdentifierClass(), 0);
    EXPECT_EQ(*second, ItemIdentifier::makeTwoLevels(1, 3, ItemKind::DrawerInAssembly));
    EXPECT_EQ(line.getFirstClass(), 1);
    EXPECT_EQ(line.getFirstFaceKind(), 18);
}

TEST(ContainerEntitiesTest, DrawingWithoutNameStoresNothingButDeletesRemovedLines)
{
    TestDatabase db;
    ASSERT_TRUE(db.isReady());
    CAssembly owner;
    // The owner needs its row first, because the drawing is saved with the owner's id.
    ASSERT_TRUE(owner.save(&db, 0, EntityType::Project));
    auto* drawing = projectfixtures::makeDrawing("x");
    owner.CDimensionDrawingMixinCollection::add(drawing);
    ASSERT_TRUE(drawing->save(&db, owner.getDatabaseId(), EntityType::Assembly));
    EXPECT_EQ(countRows(db, "dimension_line"), 2);
    EXPECT_EQ(drawing->getOwnerPath(), (std::vector<int>{owner.getCollectionKey()}))
        << "in memory the owner is named by keys";
    EXPECT_EQ(drawing->getOwnerKind(), 5);

    // The line already has a row, so the row goes only with the next save.
    drawing->CDimensionLineMixinCollection::remove(0);
    drawing->setName("");
    auto* fresh = new CDimensionLine;
    drawing->CDimensionLineMixinCollection::add(fresh);
    // With an empty name the save succeeds but stores neither the new line nor the empty name. Two
    // rows minus the removed one leave 1, the fresh line keeps id 0, and the reload below still
    // finds the name "Drawing x".
    EXPECT_TRUE(drawing->save(&db, owner.getDatabaseId(), EntityType::Assembly));
    EXPECT_EQ(countRows(db, "dimension_line"), 1);
    EXPECT_EQ(fresh->getDatabaseId(), 0);

    // The stored drawing reloads under its owner with its remaining line.
    CAssembly reloaded;
    reloaded.setDatabaseId(owner.getDatabaseId());
    ASSERT_TRUE(reloaded.loadChildren(&db, false));
    ASSERT_EQ(reloaded.CDimensionDrawingMixinCollection::getCount(), 1);
    auto* loaded = dynamic_cast<CDimensionDrawing*>(
        reloaded.CDimensionDrawingMixinCollection::getCollection().getAt(0, nullptr));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getName(), "Drawing x");
    EXPECT_EQ(loaded->CDimensionLineMixinCollection::getCount(), 1);
    EXPECT_EQ(loaded->getOwnerKind(), 5);
}

TEST(ContainerEntitiesTest, StandardChildrenGoToTheLibrarySetNotIntoTheTree)
{
    TestDatabase db;
    ASSERT_TRUE(db.isReady());
    CProject project;
    auto* library = projectfixtures::makeAssembly("library");
    library->setStandard(true);
    auto* plain = projectfixtures::makeAssembly("plain");
    // A standard board inside an assembly that is not standard: the library load must find it
    // although its assembly belongs to the normal tree.
    auto* standardBoard = new CBoard;
    standardBoard->setStandard(true);
    plain->CBoardMixinCollection::add(standardBoard);
    project.CAssemblyMixinCollection::add(library);
    project.CAssemblyMixinCollection::add(plain);
    ASSERT_TRUE(project.save(&db, 0, EntityType::CustomerInfo));

    CProject reloaded;
    reloaded.setDatabaseId(project.getDatabaseId());
    ASSERT_TRUE(reloaded.loadChildren(&db, false));
    // Two assemblies were saved, but the normal load leaves out the standard one.
    ASSERT_EQ(reloaded.getAssemblyCount(), 1);
    EXPECT_EQ(reloaded.CAssemblyMixinCollection::getAt(0, nullptr)->getName(), "Assembly plain");
    EXPECT_EQ(reloaded.CAssemblyMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::getCount(), 2);

    // The library load fills one collection per kind, whatever level the item sits on: here an
    // assembly directly in the project and a board one level further down.
    StandardItemCollections standard;
    EXPECT_TRUE(reloaded.loadStandardChildren(&db, standard));
    ASSERT_EQ(standard.assemblies.getCount(), 1);
    EXPECT_EQ(standard.assemblies.getAt(0, nullptr)->getName(), "Assembly library");
    EXPECT_EQ(standard.boards.getCount(), 1) << "the standard board of the plain assembly";
}

TEST(ContainerEntitiesTest, MirrorMovesItemsInsideTheirParentAndCarriesTheBoardsAlong)
{
    CAssembly assembly;
    const double room[3] = {10.0, 100.0, 50.0};
    assembly.setDimensions(room);
    auto* door = new CDoor;
    const double doorAt[3] = {1.0, 20.0, 5.0};
    const double doorSize[3] = {2.0, 30.0, 10.0};
    door->setLocation(doorAt);
    door->setDimensions(doorSize);
    assembly.addChild(door, -1);
    auto* hinge = new CHardware;
    const double hingeAt[3] = {0.0, 4.0, 0.0};
    const double hingeSize[3] = {1.0, 6.0, 1.0};
    hinge->setLocation(hingeAt);
    hinge->setDimensions(hingeSize);
    door->addChild(hinge, -1);
    auto* board = new CBoard;
    door->addChild(board, -1);
    const double boardBefore = board->getLocation()[1];

    // Mirroring at index 1 turns a position into parent size minus position minus own size: 100 -
    // (20 + 30) = 50 for the door. The door's position at index 0 stays. The hinge is measured
    // against the door's 30, not the assembly's 100.
    assembly.mirror(1);
    EXPECT_EQ(assembly.getLocation()[1], 0.0) << "the assembly itself stays";
    EXPECT_EQ(door->getLocation()[1], 50.0);
    EXPECT_EQ(door->getLocation()[0], 1.0);
    EXPECT_EQ(hinge->getLocation()[1], 20.0) << "30 - (4 + 6) inside the door";
    EXPECT_NE(board->getLocation()[1], boardBefore) << "the door's boards are mirrored too";

    // Without a parent only the children move.
    CDrawer loose;
    // There is no parent size to measure against, so the drawer's position 20 remains.
    loose.setLocation(doorAt);
    loose.mirror(1);
    EXPECT_EQ(loose.getLocation()[1], 20.0);
}

TEST(ContainerEntitiesTest, SlantedBoardIsFoundAtAnyDepth)
{
    CAssembly assembly;
    auto* drawer = new CDrawer;
    auto* runner = new CHardware;
    assembly.addChild(drawer, -1);
    drawer->addChild(runner, -1);
    runner->addChild(new CBoard, -1);
    assembly.addChild(new CBoard, -1);
    EXPECT_FALSE(assembly.hasSlantedBoard());

    auto* slanted = boardfixtures::makeFurnishedBoard();
    ASSERT_TRUE(slanted->hasNonZeroSlant());
    // Placed at the deepest level, so the drawer and the assembly can find it only by searching
    // the containers inside them.
    runner->addChild(slanted, -1);
    EXPECT_TRUE(runner->hasSlantedBoard());
    EXPECT_TRUE(drawer->hasSlantedBoard());
    EXPECT_TRUE(assembly.hasSlantedBoard());
}
