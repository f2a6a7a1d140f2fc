// Insert, delete, clone, clone-and-mirror and merge run through the controller on a furnished model:
// keys, names, placement, the current element and undo and redo.
#include "ObjectFixture.h"
#include "ScriptedCommand.h"
#include "codes/KindValue.h"

#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"

#include <gtest/gtest.h>

#include <array>

using namespace objectfixture;

namespace
{
// Tests share one controller, which comes from a static function and outlives each test object, so
// every case starts from a project that SetUp installs. The pointers in f belong to the project of
// the latest SetUp; a test that calls SetUp again must read them from f afresh and keep no entity
// pointer from before.
class ObjectCommandsTest : public ::testing::Test
{
  protected:
    // Some tests also call this directly at the top of a loop, to give each table row an untouched
    // project on top of the one gtest has already set up. The order matters: newModel() comes
    // first, then install() fills the controller's model, and only then is the model pointer
    // taken.
    void SetUp() override
    {
        controller->newModel();
        f = install();
        model = controller->getModel();
    }
    void TearDown() override { controller->newModel(); }

    // The null second argument means that messages from a refused command are dropped; the merge
    // test calls executeCommand itself because it wants to print them.
    bool run(ICommand* command) { return controller->executeCommand(command, nullptr); }
    // An assembly inherits one getById per kind of child, so the call has to name the board
    // collection. A key with no board gives null, which several tests use to check that a board is
    // gone.
    CBoard* cabinetBoard(int key) { return f.cabinet->CBoardMixinCollection::getById(key); }
    IEntity* current() { return model->getCurrentEntity(); }
    // Copies the three values into an array so that EXPECT_EQ compares numbers; two raw pointers
    // would be compared by address. v must point to at least three doubles.
    static std::array<double, 3> triple(const double* v) { return {v[0], v[1], v[2]}; }
    using Triple = std::array<double, 3>;

    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
    IModel* model = nullptr;
};
} // namespace

TEST_F(ObjectCommandsTest, InsertedBoardIsNamedAfterItsKeyAndKeptApartFromItsSiblings)
{
    struct Case
    {
        std::vector<std::string> renames; // names given to the boards under keys 1, 2
        std::string expected;
    };
    // Side, Board1 and Board2 hold keys 0 to 2, so the new board gets key 3 and the default name
    // Board3. If a sibling already has that name, _1 is tried, then _2: with keys 1 and 2 renamed
    // to Board3 and Board3_1, the new board ends up as Board3_2.
    const Case cases[] = {{{}, "Board3"}, {{"Board3"}, "Board3_1"}, {{"Board3", "Board3_1"}, "Board3_2"}};
    for (const Case& c : cases)
    {
        SetUp();
        // Entry i goes to the board under key i + 1, so Side under key 0 keeps its name.
        for (size_t i = 0; i < c.renames.size(); ++i)
            cabinetBoard(static_cast<int>(i) + 1)->setName(c.renames[i]);
        ASSERT_TRUE(run(createInsertObjectCommands<ItemKind::BoardInAssembly>("", nullptr)));
        CBoard* inserted = cabinetBoard(3);
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(inserted->getName(), c.expected);
        EXPECT_EQ(current(), inserted);
    }
}

TEST_F(ObjectCommandsTest, RequestedNameIsComparedExactlyAndOnlyWithSiblingsOfItsKind)
{
    // One row per rule: "side" differs from Side only in case and is kept, Door0 is the name of a
    // door and not of a board, Side is taken and gets a suffix, and Shelf is free.
    const std::pair<std::string, std::string> cases[] = {
        {"side", "side"}, {"Door0", "Door0"}, {"Side", "Side_1"}, {"Shelf", "Shelf"}};
    for (const auto& c : cases)
    {
        SetUp();
        ASSERT_TRUE(run(createInsertObjectCommands<ItemKind::BoardInAssembly>(c.first, nullptr)));
        EXPECT_EQ(cabinetBoard(3)->getName(), c.second) << c.first;
    }
}

TEST_F(ObjectCommandsTest, InsertUndoRedoReusesTheKeyAndTheNameItGot)
{
    AnnouncementRecorder recorder;
    ASSERT_TRUE(run(createInsertObjectCommands<ItemKind::DoorInAssembly>("Door0", nullptr)));
    // Door0 holds key 0, so the inserted door gets key 1. It asked for the name Door0, which a
    // sibling door has, hence Door0_1 below.
    CDoor* first = f.cabinet->CDoorMixinCollection::getById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "Door0_1");
    EXPECT_EQ(recorder.entries.back().source, 8);
    EXPECT_EQ(recorder.entries.back().action, ActionDetails::Inserted);

    // Drops what the insert announced, so that the exact list of sources checked below comes from
    // the undo alone.
    recorder.entries.clear();
    controller->Undo();
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(1), nullptr);
    // The insert's undo leaves nothing current; the composite's first command then restores the
    // element that was current before.
    ASSERT_EQ(recorder.sources(), (std::vector<int>{8, 5}));
    // Undoing an insert has to reach listeners as a removal, which is why the effective action is
    // checked here, where the insert itself was checked through its plain action.
    EXPECT_EQ(recorder.entries[0].effectiveAction, ActionDetails::Removed);
    EXPECT_EQ(current(), f.cabinet);

    controller->Redo();
    // Looked up again by key, because the undo took the first door out and that pointer must not
    // be relied on.
    CDoor* again = f.cabinet->CDoorMixinCollection::getById(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getName(), "Door0_1");
    EXPECT_EQ(current(), again);
    // The identifier lists keys from the outside in: assembly 0, then door 1. It shows that the
    // redo announces the same key as the first run.
    EXPECT_EQ(*recorder.entries.back().details->getItemIdentifier(),
              ItemIdentifier::makeTwoLevels(0, 1, ItemKind::DoorInAssembly));
}

TEST_F(ObjectCommandsTest, InsertIntoDoorsDrawersAndHardwareFixesTheLevelFirst)
{
    struct Case
    {
        ItemKind kind;
        ItemIdentifier container; // made current before the insert
        std::string expected;
    };
    // In the three-level rows the keys 0, 0, 0 mean cabinet, then door or drawer, then its
    // hardware item. Each of these containers starts with one board under key 0, and doors and
    // drawers also with one hardware item under key 0, so whatever is inserted gets key 1 and the
    // default name Board1 or Hardware1.
    const Case cases[] = {
        {ItemKind::BoardInDoor, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly), "Board1"},
        {ItemKind::HardwareInDoor, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly),
         "Hardware1"},
        {ItemKind::BoardInDrawer, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DrawerInAssembly), "Board1"},
        {ItemKind::HardwareInDrawer, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DrawerInAssembly),
         "Hardware1"},
        {ItemKind::BoardInHardware, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::HardwareInAssembly),
         "Board1"},
        {ItemKind::BoardInHardwareInDoor, ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor),
         "Board1"},
        {ItemKind::BoardInHardwareInDrawer,
         ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer), "Board1"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        model->setCurrentItem(c.container);
        // Read after the container is made current and before the command runs, because the
        // command may change the level on its way to the insert and the undo must return to
        // exactly this value.
        const EditingLevel levelBefore = model->getLevel();
        ASSERT_TRUE(run(createInsertStandardCommands(c.kind, "", nullptr))) << kindValue(c.kind);
        IEntity* inserted = current();
        ASSERT_NE(inserted, nullptr) << kindValue(c.kind);
        EXPECT_EQ(inserted->getItemKind(), c.kind);
        EXPECT_EQ(nameOf(inserted), c.expected) << kindValue(c.kind);
        EXPECT_EQ(inserted->getParent(), model->getEntityFromId(&c.container)) << kindValue(c.kind);

        controller->Undo();
        EXPECT_EQ(model->getLevel(), levelBefore) << "undo restores the level, kind " << kindValue(c.kind);
        ItemIdentifier parent = c.container;
        auto* container = model->getEntityFromId(&parent);
        // Stays 0 if the container cannot be found or is of another type. No row expects 0, so the
        // check after the casts also catches a lost container.
        int children = 0;
        if (auto* door = dynamic_cast<CDoor*>(container))
            children = door->CBoardMixinCollection::getCount() + door->CHardwareMixinCollection::getCount();
        else if (auto* drawer = dynamic_cast<CDrawer*>(container))
            children =
                drawer->CBoardMixinCollection::getCount() + drawer->CHardwareMixinCollection::getCount();
        else if (auto* hardware = dynamic_cast<CHardware*>(container))
            children = hardware->CBoardMixinCollection::getCount();
        // Back to the fixture's contents: a hardware item holds one board, while a door or drawer
        // holds one board and one hardware item, which makes 2.
        EXPECT_EQ(children, isBoardInHardwareKind(c.kind) ? 1 : 2) << kindValue(c.kind);
    }
}

// A new item started as a 1 x 1 x 1 box, which a 3/4" door could not hold: it now starts no larger
// than its parent on any axis and is accepted.
TEST_F(ObjectCommandsTest, NewItemsStartAtASizeTheirParentCanHold)
{
    // Only the third size is below 1, so one axis of the new item must shrink while the other two
    // stay at 1.
    const double thinDoor[3] = {30.0, 15.0, 0.75};
    f.door->setDimensions(thinDoor);
    const double shallowCabinet[3] = {0.5, 24.0, 0.625};
    struct Case
    {
        ItemKind kind;
        ItemIdentifier container;
        bool shallowCabinet;
        Triple expected;
    };
    // Each expected size is the smaller of 1 and the parent's size, axis by axis: in the 0.5 x 24
    // x 0.625 cabinet that gives 0.5, 1 and 0.625. These fractions are exact in binary, so plain
    // equality works.
    const Case cases[] = {
        {ItemKind::HardwareInDoor, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly), false,
         {1.0, 1.0, 0.75}},
        {ItemKind::HardwareInDrawer, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DrawerInAssembly), false,
         {1.0, 1.0, 1.0}},
        {ItemKind::DoorInAssembly, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), true, {0.5, 1.0, 0.625}},
        {ItemKind::DrawerInAssembly, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), true,
         {0.5, 1.0, 0.625}},
        {ItemKind::HardwareInAssembly, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), true,
         {0.5, 1.0, 0.625}},
    };
    // No SetUp here: the rows share one model and their order matters. The door and drawer rows
    // come first, because the shallow rows empty the cabinet that holds both.
    for (const Case& c : cases)
    {
        if (c.shallowCabinet)
        {
            // The contents go before the cabinet shrinks, since even the 19 wide Side would stick
            // out of a cabinet 0.5 wide. From the second shallow row on, this also takes out the
            // item inserted by the row before.
            f.cabinet->CBoardMixinCollection::getCollection().clear();
            f.cabinet->CDoorMixinCollection::getCollection().clear();
            f.cabinet->CDrawerMixinCollection::getCollection().clear();
            f.cabinet->CHardwareMixinCollection::getCollection().clear();
            f.cabinet->setDimensions(shallowCabinet);
        }
        model->setCurrentItem(c.container);
        ASSERT_TRUE(run(createInsertStandardCommands(c.kind, "", nullptr))) << kindValue(c.kind);
        IEntity* inserted = current();
        ASSERT_NE(inserted, nullptr);
        const double* size = nullptr;
        if (auto* hardware = dynamic_cast<CHardware*>(inserted))
            size = hardware->getDimensions();
        else if (auto* door = dynamic_cast<CDoor*>(inserted))
            size = door->getDimensions();
        else if (auto* drawer = dynamic_cast<CDrawer*>(inserted))
            size = drawer->getDimensions();
        // Stops the test before triple() would read through a null pointer, should the inserted
        // entity be none of the three types.
        ASSERT_NE(size, nullptr) << kindValue(c.kind);
        EXPECT_EQ(triple(size), c.expected) << kindValue(c.kind);
    }
}

TEST_F(ObjectCommandsTest, StandardItemsAreInsertedAsIndependentUnstoredCopiesUnderTheirOwnName)
{
    // A clone of the cabinet serves as the stored item. It is never added to the project, so the
    // test owns it and deletes it at the end; the inserts work from copies.
    auto* standard = static_cast<CAssembly*>(f.cabinet->clone(true, true));
    // Any value other than 0 will do: it makes the check for 0 on the copies show that the id was
    // not carried over.
    standard->setDatabaseId(77);
    standard->setName("Tall unit");
    ASSERT_TRUE(run(createInsertStandardCommands(ItemKind::Assembly, "", standard)));
    ASSERT_TRUE(run(createInsertStandardCommands(ItemKind::Assembly, "", standard)));
    // Cabinet and Spare hold keys 0 and 1, so the two copies land under 2 and 3.
    CAssembly* first = f.project->CAssemblyMixinCollection::getById(2);
    CAssembly* second = f.project->CAssemblyMixinCollection::getById(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The copies keep the stored item's name, made unique among their siblings.
    EXPECT_EQ(first->getName(), "Tall unit");
    EXPECT_EQ(second->getName(), "Tall unit_1");
    for (CAssembly* copy : {first, second})
    {
        EXPECT_EQ(copy->getDatabaseId(), 0);
        EXPECT_EQ(copy->CDoorMixinCollection::getCount(), 1);
        EXPECT_EQ(copy->CBoardMixinCollection::getCount(), 3);
    }
    // Different door objects show that the copy goes down to the children; with a shared door, a
    // change in one assembly would show up in the other.
    EXPECT_NE(first->CDoorMixinCollection::getById(0), second->CDoorMixinCollection::getById(0));

    // Undo and redo bring the copy back under the name it got; a name asked for wins over the item's.
    controller->Undo();
    controller->Redo();
    ASSERT_NE(f.project->CAssemblyMixinCollection::getById(3), nullptr);
    EXPECT_EQ(f.project->CAssemblyMixinCollection::getById(3)->getName(), "Tall unit_1");
    ASSERT_TRUE(run(createInsertStandardCommands(ItemKind::Assembly, "Pantry", standard)));
    EXPECT_EQ(dynamic_cast<CAssembly*>(current())->getName(), "Pantry");

    // A door handed to a board insert gives a blank board.
    ASSERT_TRUE(run(createInsertStandardCommands(ItemKind::BoardInAssembly, "", f.door)));
    auto* blank = dynamic_cast<CBoard*>(current());
    ASSERT_NE(blank, nullptr);
    // The default name built from key 3, with nothing taken over from the door, whose own name is
    // Door0.
    EXPECT_EQ(blank->getName(), "Board3");
    delete standard;
}

TEST_F(ObjectCommandsTest, DeleteAndUndoPutTheSameBackupBackUnderTheSameKey)
{
    const ItemIdentifier door = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly);
    auto* command = new CDeleteObjectCommand(door);
    // The backup exists as soon as the command is built, before it runs. The pointer is kept to
    // compare identity after each undo.
    const IEntity* backup = command->getBackup();
    ASSERT_TRUE(run(command));
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(0), nullptr);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(command->getChangeSource(), eElementChangeSource::ecsDoor);

    controller->Undo();
    CDoor* restored = f.cabinet->CDoorMixinCollection::getById(0);
    // Compares addresses, not contents: the undo must hand in the backup object itself and not a
    // further copy of it.
    ASSERT_EQ(restored, backup);
    EXPECT_EQ(current(), restored);
    EXPECT_EQ(restored->CBoardMixinCollection::getById(0)->getName(), "Panel");
    EXPECT_EQ(restored->CHardwareMixinCollection::getById(0)->CBoardMixinCollection::getCount(), 1);
    EXPECT_EQ(command->getChangeSource(), eElementChangeSource::ecsDoor);

    // A second round shows that the redo only takes the door out and does not destroy it, as the
    // next undo must bring back the very same object.
    controller->Redo();
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(0), nullptr);
    controller->Undo();
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(0), backup);
    EXPECT_EQ(command->getIdentifier(), door);
}

TEST_F(ObjectCommandsTest, DeletingAnAssemblyClearsTheCurrentElementAndUndoSelectsIt)
{
    ASSERT_TRUE(run(createDeleteObjectCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly))));
    EXPECT_EQ(f.project->CAssemblyMixinCollection::getById(0), nullptr);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(f.project->CAssemblyMixinCollection::getById(1), f.spare) << "siblings keep their keys";
    controller->Undo();
    // Fetched by key and not compared with f.cabinet, because what the undo puts back is the
    // command's backup.
    CAssembly* restored = f.project->CAssemblyMixinCollection::getById(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(current(), restored);
    EXPECT_EQ(restored->CDrawerMixinCollection::getCount(), 1);
}

TEST_F(ObjectCommandsTest, PlainClonesLieOnTheSourceAndAreMarkedCommon)
{
    const ItemIdentifier side = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
    // A null direction with an empty name, distance 0 and number 0 asks for a plain clone. The
    // name still counts from 1, giving Side(clone1).
    ASSERT_TRUE(run(createCloneObjectCommand(side, nullptr, QString(), 0.0, 0)));
    CBoard* first = cabinetBoard(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "Side(clone1)");
    EXPECT_TRUE(first->getCommonFlag());
    EXPECT_EQ(first->getDatabaseId(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(first->getLocation()[i], cabinetBoard(0)->getLocation()[i]);
    EXPECT_EQ(current(), first);

    ASSERT_TRUE(run(createCloneObjectCommand(side, nullptr, QString(), 0.0, 0)));
    // The first clone already has the name Side(clone1), so the usual suffix for siblings is added
    // after the closing bracket.
    EXPECT_EQ(cabinetBoard(4)->getName(), "Side(clone1)_1");

    controller->Undo();
    EXPECT_EQ(cabinetBoard(4), nullptr);
    EXPECT_EQ(current(), cabinetBoard(0)) << "undo makes the source current";
    // Renaming the source between undo and redo tells apart a redo that copies afresh from one
    // that puts an old copy back. Stile(clone1) needs no suffix, because the copy under key 3 is
    // still called Side(clone1).
    cabinetBoard(0)->setName("Stile");
    controller->Redo();
    ASSERT_NE(cabinetBoard(4), nullptr) << "the redo's copy gets the first copy's key";
    EXPECT_EQ(cabinetBoard(4)->getName(), "Stile(clone1)") << "named from the source as it is now";
}

TEST_F(ObjectCommandsTest, CloneAndSpacePlacesNumberedCopiesAlongTheDirection)
{
    const double along[3] = {1.0, 0.0, 0.0};
    const ItemIdentifier cabinet = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    auto* composite = new CNestedCommands;
    // The three commands are built before any of them runs, so each takes its distance and number
    // from its arguments and not from the copies before it. The last copy starts at 1800 and ends
    // at 2800, within the project's 3000.
    for (int i = 1; i <= 3; ++i)
        composite->addCommand(createCloneObjectCommand(cabinet, along, QString(), 600.0 * i, i));
    ASSERT_TRUE(run(composite));
    for (int i = 1; i <= 3; ++i)
    {
        // Keys 0 and 1 are taken by Cabinet and Spare, so copy i is found under 1 + i.
        CAssembly* copy = f.project->CAssemblyMixinCollection::getById(1 + i);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getName(), "Cabinet(clone" + std::to_string(i) + ")");
        EXPECT_EQ(copy->getLocation()[0], 600.0 * i);
        EXPECT_EQ(copy->getLocation()[1], 0.0);
        // Unlike the plain clones, copies placed along a direction are not marked common.
        EXPECT_FALSE(copy->getCommonFlag());
        EXPECT_EQ(copy->CDoorMixinCollection::getCount(), 1);
    }

    // A given base and number; a negative number keeps the base name.
    const ItemIdentifier side = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
    // With distance 0 the copy stays on its source, yet the given base and number are still used,
    // because a direction was passed.
    ASSERT_TRUE(run(createCloneObjectCommand(side, along, "Unit", 0.0, 2)));
    EXPECT_EQ(dynamic_cast<CBoard*>(current())->getName(), "Unit(clone2)");
    ASSERT_TRUE(run(createCloneObjectCommand(side, along, QString(), 50.0, -1)));
    auto* kept = dynamic_cast<CBoard*>(current());
    // With -1 no clone part is added. The base name Side then clashes with the source itself and
    // becomes Side_1.
    EXPECT_EQ(kept->getName(), "Side_1");
    EXPECT_EQ(kept->getLocation()[0], 50.0);
}

TEST_F(ObjectCommandsTest, MirroredDoorIsFlippedInsideTheAssemblyWithItsContents)
{
    ASSERT_TRUE(run(
        createCloneAndMirrorObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly))));
    CDoor* copy = f.cabinet->CDoorMixinCollection::getById(1);
    ASSERT_NE(copy, nullptr);
    // The flip runs along the second axis only: the new start is the container's size minus the
    // far edge of the source, so the first and third coordinates stay as they were.
    EXPECT_EQ(copy->getLocation()[1], 1400.0) << "2000 - (100 + 500)";
    EXPECT_EQ(copy->getLocation()[0], 0.0);
    EXPECT_EQ(copy->getLocation()[2], 0.0);
    // A mirrored copy takes the source's name with the usual suffix and gets no clone number.
    EXPECT_EQ(copy->getName(), "Door0_1");
    EXPECT_FALSE(copy->getCommonFlag());
    EXPECT_EQ(current(), copy);
    // The contents are flipped by the same rule, but within the door's own 500 and not the
    // cabinet's 2000.
    CHardware* handle = copy->CHardwareMixinCollection::getById(0);
    EXPECT_EQ(handle->getLocation()[1], 80.0) << "500 - (400 + 20) inside the door";
    EXPECT_EQ(f.handle->getLocation()[1], 400.0) << "the source is untouched";

    controller->Undo();
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(1), nullptr);
    EXPECT_EQ(current(), f.door);
    controller->Redo();
    ASSERT_NE(f.cabinet->CDoorMixinCollection::getById(1), nullptr) << "a redo puts the copy back under its key";
    // Key 2 must stay free: a redo that took the next key instead of the old one would leave the
    // copy there.
    EXPECT_EQ(f.cabinet->CDoorMixinCollection::getById(2), nullptr);
    EXPECT_EQ(current(), f.cabinet->CDoorMixinCollection::getById(1));
}

TEST_F(ObjectCommandsTest, MirroredAssemblyStandsAgainstTheOriginalsSideAndFlipsEverythingInside)
{
    ASSERT_TRUE(run(createCloneAndMirrorObjectCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly))));
    CAssembly* copy = f.project->CAssemblyMixinCollection::getById(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "Cabinet_1");
    EXPECT_EQ(copy->getLocation()[0], f.cabinet->getLocation()[0]);
    // An assembly is not flipped within the project but set next to the source: 0 + 2000 puts the
    // copy's start where the original ends.
    EXPECT_EQ(copy->getLocation()[1], f.cabinet->getLocation()[1] + f.cabinet->getDimensions()[1])
        << "the copy is not dropped onto the original";
    EXPECT_EQ(copy->getLocation()[2], f.cabinet->getLocation()[2]);
    // Inside the copy each child is flipped within the assembly's 2000, so the door lands at the
    // same 1400 as when it is mirrored by itself.
    EXPECT_EQ(copy->CDoorMixinCollection::getById(0)->getLocation()[1], 1400.0);
    EXPECT_EQ(copy->CDrawerMixinCollection::getById(0)->getLocation()[1], 500.0) << "2000 - (1200 + 300)";
    EXPECT_EQ(copy->CHardwareMixinCollection::getById(0)->getLocation()[1], 1600.0) << "2000 - (300 + 100)";
    EXPECT_EQ(copy->CBoardMixinCollection::getById(2)->getLocation()[1], 981.0) << "2000 - (1000 + 19)";
}

TEST_F(ObjectCommandsTest, MergeEnclosesBothAssembliesAndKeepsEveryPartInPlace)
{
    // b0 is where B starts on the first axis and merged0 where the result must start. A shift is
    // the old start of an assembly minus merged0: the amount its parts must move inside the merged
    // assembly to stay in place in the project.
    struct Case
    {
        double b0;
        double merged0;
        double shiftA;
        double shiftB;
    };
    // A at (1000, 0, 2000), 600 x 700 x 500, clear of the fixture's assemblies; B (400 x 700 x 500)
    // beside it on the right, then on the left.
    const Case cases[] = {{1600.0, 1000.0, 0.0, 600.0}, {600.0, 600.0, 400.0, 0.0}};
    // With B on the right, A covers 1000 to 1600 and B 1600 to 2000: the result starts at 1000 and
    // B's parts move by 1600 - 1000 = 600. With B on the left, it covers 600 to 1000, so the
    // result starts at 600 and A's parts move by 400. Both results are 1000 wide.
    for (const Case& c : cases)
    {
        SetUp();
        auto* a = make<CAssembly>("A", {1000, 0, 2000}, {600, 700, 500});
        const int aKey = f.project->CAssemblyMixinCollection::add(a);
        a->addChild(make<CBoard>("Side", {0, 0, 0}, {19, 700, 500}), -1);
        a->addChild(make<CBoard>("Shelf", {19, 300, 0}, {562, 19, 500}), -1);
        auto* b = make<CAssembly>("B", {c.b0, 0, 2000}, {400, 700, 500});
        const int bKey = f.project->CAssemblyMixinCollection::add(b);
        // Named like A's Side on purpose, so that the merge has to resolve a clash between the two
        // sets of boards.
        b->addChild(make<CBoard>("Side", {10, 0, 0}, {19, 700, 500}), -1);
        b->addChild(make<CDoor>("Flap", {0, 100, 0}, {400, 300, 19}), -1);
        // Counts A and B along with Cabinet and Spare, so 4. The merge takes two out and puts one
        // in, which leaves 3.
        const int assemblies = f.project->CAssemblyMixinCollection::getCount();

        AnnouncementRecorder recorder;
        std::list<std::string> messages;
        ASSERT_TRUE(controller->executeCommand(
            createMergeAssembliesCommand(ItemIdentifier::makeOneLevel(aKey, ItemKind::Assembly),
                                         ItemIdentifier::makeOneLevel(bKey, ItemKind::Assembly)),
            &messages))
            << (messages.empty() ? std::string() : messages.front());
        EXPECT_EQ(f.project->CAssemblyMixinCollection::getCount(), assemblies - 1);
        // The merged assembly has the highest key and is what is current.
        CAssembly* merged = f.project->CAssemblyMixinCollection::getAt(assemblies - 2, nullptr);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(current(), merged);
        // Kept as a plain number, since the merged object must not be relied on after the undo.
        const int mergedKey = merged->getCollectionKey();
        EXPECT_EQ(merged->getName(), "A");
        EXPECT_EQ(triple(merged->getLocation()), (Triple{c.merged0, 0, 2000}));
        EXPECT_EQ(triple(merged->getDimensions()), (Triple{1000, 700, 500}));
        EXPECT_EQ(merged->CBoardMixinCollection::getById(0)->getLocation()[0], 0.0 + c.shiftA) << "A's Side";
        EXPECT_EQ(merged->CBoardMixinCollection::getById(1)->getLocation()[0], 19.0 + c.shiftA);
        // A's boards come first and keep keys 0 and 1, so B's Side follows under key 2 and is the
        // one to be renamed.
        CBoard* fromB = merged->CBoardMixinCollection::getById(2);
        ASSERT_NE(fromB, nullptr);
        EXPECT_EQ(fromB->getName(), "Side_1");
        // In the first row this is 610 inside an assembly at 1000, which is 1610 in the project:
        // the same place as 10 inside B at 1600.
        EXPECT_EQ(fromB->getLocation()[0], 10.0 + c.shiftB);
        ASSERT_NE(merged->CDoorMixinCollection::getById(0), nullptr);
        EXPECT_EQ(merged->CDoorMixinCollection::getById(0)->getName(), "Flap");
        EXPECT_EQ(merged->CDoorMixinCollection::getById(0)->getLocation()[0], 0.0 + c.shiftB);
        EXPECT_EQ(recorder.entries.back().source, 5);

        controller->Undo();
        ASSERT_EQ(f.project->CAssemblyMixinCollection::getCount(), assemblies);
        // Both are looked up by their old keys; a and b are not used again once the merge has run.
        CAssembly* backA = f.project->CAssemblyMixinCollection::getById(aKey);
        CAssembly* backB = f.project->CAssemblyMixinCollection::getById(bKey);
        ASSERT_NE(backA, nullptr);
        ASSERT_NE(backB, nullptr);
        EXPECT_EQ(backA->CBoardMixinCollection::getById(1)->getName(), "Shelf");
        EXPECT_EQ(backB->CBoardMixinCollection::getById(0)->getName(), "Side");
        EXPECT_EQ(backB->getLocation()[0], c.b0);
        EXPECT_EQ(current(), backB) << "B is restored last";

        controller->Redo();
        EXPECT_NE(f.project->CAssemblyMixinCollection::getById(mergedKey), nullptr)
            << "a redo puts the merged assembly back under its key";
        // Guards against a redo that adds the merged assembly under a fresh key, or a second time
        // next to the first.
        EXPECT_EQ(f.project->CAssemblyMixinCollection::getById(mergedKey + 1), nullptr);
        EXPECT_EQ(current(), f.project->CAssemblyMixinCollection::getById(mergedKey));
    }
}

TEST_F(ObjectCommandsTest, MergeOfOneAssemblyWithItselfOrNothingIsNotBuilt)
{
    const ItemIdentifier a = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    // The factory answers null when the two identifiers are equal, when no assembly has the key (9
    // here), and when the second identifier names a door. A caller must check for null before it
    // runs the result.
    EXPECT_EQ(createMergeAssembliesCommand(a, a), nullptr);
    EXPECT_EQ(createMergeAssembliesCommand(a, ItemIdentifier::makeOneLevel(9, ItemKind::Assembly)), nullptr);
    EXPECT_EQ(createMergeAssembliesCommand(a, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly)),
              nullptr);
}

TEST_F(ObjectCommandsTest, DeleteOfAnElementThatIsGoneChangesNothingEitherWay)
{
    // The cabinet's boards have keys 0 to 2, so key 9 finds nothing and the command is built
    // without a backup.
    auto* command = new CDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 9, ItemKind::BoardInAssembly));
    EXPECT_EQ(command->getBackup(), nullptr);
    // It finds nothing to take out: refused, and no step on the history.
    EXPECT_FALSE(run(command));
    // Holds only because SetUp leaves the history empty; a step left from earlier work would make
    // canUndo() true.
    EXPECT_FALSE(controller->canUndo());
    EXPECT_EQ(f.cabinet->CBoardMixinCollection::getCount(), 3);

    // Built while the board existed, run after it went: nothing is taken out, nothing put back.
    std::unique_ptr<CDeleteObjectCommand> late(
        new CDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 2, ItemKind::BoardInAssembly)));
    // The board leaves the collection before it is deleted, so that the cabinet never holds a
    // pointer to a destroyed board.
    CBoard* gone = cabinetBoard(2);
    f.cabinet->CBoardMixinCollection::remove(2);
    delete gone;
    // Called on the model directly and not through the controller, which is why the test keeps the
    // command in a unique_ptr.
    EXPECT_EQ(late->execute(model), nullptr);
    // The command was built while the board was there, yet the undo must not insert a backup,
    // because execute() took nothing out.
    EXPECT_EQ(late->undo(model), nullptr);
    EXPECT_EQ(cabinetBoard(2), nullptr);
}
