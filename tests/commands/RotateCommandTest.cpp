// Turning items: the composite a container gives, the turned placement inside the parent, and undo
// and redo restoring snapshots rather than turning back.
#include "ObjectFixture.h"
#include "ScriptedCommand.h"
#include "codes/KindValue.h"

#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace objectfixture;

namespace
{
using Triple = std::array<double, 3>;

// Copies the three values out, so a result keeps its numbers after the item changes, and
// std::array brings the == that the checks rely on. The pointer must lead to at least three
// doubles.
Triple triple(const double* values)
{
    return {values[0], values[1], values[2]};
}

// Location and dimensions of every item below (and of) an assembly, by name.
std::map<std::string, std::pair<Triple, Triple>> placements(const CAssembly& assembly)
{
    // The name is the key, so two items with the same name would share one entry. The announcement
    // count in the first test needs distinct names in the cabinet.
    std::map<std::string, std::pair<Triple, Triple>> result;
    result["assembly"] = {triple(assembly.getLocation()), triple(assembly.getDimensions())};
    auto boards = [&result](const CBoardMixinCollection& holder)
    {
        for (const auto& entry : holder.getCollection().items())
        {
            // An unchecked cast: it relies on this collection holding nothing but boards.
            auto* board = static_cast<CBoard*>(entry.second);
            result[board->getName()] = {triple(board->getLocation()), triple(board->getDimensions())};
        }
    };
    // Calls boards for each piece of hardware, so boards has to be defined first. It goes one
    // level down: hardware, then the boards in it.
    auto hardware = [&](const CHardwareMixinCollection& holder)
    {
        for (const auto& entry : holder.getCollection().items())
        {
            auto* item = static_cast<CHardware*>(entry.second);
            result[item->getName()] = {triple(item->getLocation()), triple(item->getDimensions())};
            boards(*item);
        }
    };
    boards(assembly);
    hardware(assembly);
    // The base class is named because an assembly has several collections, each with its own
    // getCollection.
    for (const auto& entry : assembly.CDoorMixinCollection::getCollection().items())
    {
        auto* door = static_cast<CDoor*>(entry.second);
        result[door->getName()] = {triple(door->getLocation()), triple(door->getDimensions())};
        boards(*door);
        hardware(*door);
    }
    for (const auto& entry : assembly.CDrawerMixinCollection::getCollection().items())
    {
        auto* drawer = static_cast<CDrawer*>(entry.second);
        result[drawer->getName()] = {triple(drawer->getLocation()), triple(drawer->getDimensions())};
        boards(*drawer);
        hardware(*drawer);
    }
    return result;
}

// Starts each test on a new model and drops it again afterwards, because the controller is shared
// by the whole process.
class RotateCommandTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The order matters: the fixture goes into the new model, and the model pointer is read
        // last so that it doesn't point to the one just replaced.
        controller->newModel();
        f = install();
        model = controller->getModel();
    }
    void TearDown() override { controller->newModel(); }

    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
    IModel* model = nullptr;
};
} // namespace

TEST_F(RotateCommandTest, AssemblyTurnIsUndoneExactlyAndRedoneWithoutTurningAgain)
{
    const auto before = placements(*f.cabinet);
    // Created after the fixture is installed, so the entries hold only what the command announces.
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(
        createRotateCommand(ItemKind::Assembly, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), raLeft90,
                            false),
        nullptr));
    const auto after = placements(*f.cabinet);
    EXPECT_NE(after, before);
    // The cabinet was 1000 x 2000 x 600. The turn keeps the 1000 and exchanges 2000 and 600.
    EXPECT_EQ(after.at("assembly").second, (Triple{1000, 600, 2000})) << "a quarter turn swaps the last two";
    // One announcement per turned item, then the current-element change.
    EXPECT_EQ(recorder.sources().back(), 5);
    EXPECT_EQ(recorder.entries.back().action, ActionDetails::CurrentChanged);
    // The map holds the assembly itself and each item below it, one announcement apiece; the extra
    // one is CurrentChanged.
    EXPECT_EQ(recorder.entries.size(), before.size() + 1);

    // The doubles are compared with ==, so a result that is off by rounding fails. Restored
    // snapshots meet this.
    controller->Undo();
    EXPECT_EQ(placements(*f.cabinet), before);
    controller->Redo();
    EXPECT_EQ(placements(*f.cabinet), after);
}

TEST_F(RotateCommandTest, DoorIsPlacedInTheAlreadyTurnedAssembly)
{
    struct Case
    {
        int code;
        Triple location;
        Triple dimensions;
    };
    // Assembly 400 x 60 x 100 (turned by a quarter: 400 x 100 x 60); door at (0, 10, 20), 50 x 5 x 30.
    const Case cases[] = {{raLeft90, {0, 50, 10}, {50, 30, 5}},
                          {ra180, {0, 60 - 10 - 5, 100 - 20 - 30}, {50, 5, 30}},
                          {raRight90, {0, 20, 60 - 10 - 5}, {50, 30, 5}}};
    for (const Case& c : cases)
    {
        // The framework calls SetUp once per test, so it is repeated here for each code. Otherwise
        // the second turn would start from an assembly that had already been turned.
        SetUp();
        const double location[3] = {1000, 0, 0};
        const double dimensions[3] = {400, 60, 100};
        place(f.spare, "Spare", location, dimensions);
        auto* door = make<CDoor>("Flap", {0, 10, 20}, {50, 5, 30});
        f.spare->addChild(door, -1);
        ASSERT_TRUE(controller->executeCommand(
            createRotateCommand(ItemKind::Assembly, ItemIdentifier::makeOneLevel(1, ItemKind::Assembly),
                                c.code, false),
            nullptr));
        // x stays 0 although the assembly stands at 1000, as a door's location is relative to its
        // parent. For raLeft90 the new y is 100 - 20 - 30 = 50 and the new z is the old y, 10. For
        // raRight90 the new y is the old z, 20, and the new z is 60 - 10 - 5 = 45.
        EXPECT_EQ(triple(door->getLocation()), c.location) << "code " << c.code;
        EXPECT_EQ(triple(door->getDimensions()), c.dimensions) << "code " << c.code;
        EXPECT_EQ(triple(f.spare->getDimensions()),
                  c.code == ra180 ? (Triple{400, 60, 100}) : (Triple{400, 100, 60}));
    }
}

TEST_F(RotateCommandTest, CompositesHoldTheContainerAndThenEachChild)
{
    struct Case
    {
        ItemKind kind;
        ItemIdentifier identifier;
        // Counts the top level only: the container's own turn, one command per direct child and,
        // for an assembly, the current element. The door's Panel and Handle are therefore not part
        // of the cabinet's 8.
        size_t commands;
    };
    const Case cases[] = {
        {ItemKind::Assembly, ItemIdentifier::makeOneLevel(1, ItemKind::Assembly),
         2}, // empty: its turn and the current element
        {ItemKind::Assembly, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
         2 + 3 + 1 + 1 + 1}, // 3 boards, door, hinge, drawer
        {ItemKind::DoorInAssembly, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly),
         3}, // Panel, Handle
        {ItemKind::HardwareInAssembly, ItemIdentifier::makeTwoLevels(0, 0, ItemKind::HardwareInAssembly),
         2}, // Plate
        {ItemKind::HardwareInDoor, ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor),
         2}, // Grip
        {ItemKind::HardwareInDrawer, ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer),
         2}, // Rail
    };
    for (const Case& c : cases)
    {
        // The command is built but not run, so the test owns it and has to free it.
        std::unique_ptr<ICommand> command(createRotateCommand(c.kind, c.identifier, raLeft90, false));
        auto* composite = dynamic_cast<CNestedCommands*>(command.get());
        ASSERT_NE(composite, nullptr) << kindValue(c.kind);
        EXPECT_EQ(composite->getCommands().size(), c.commands) << kindValue(c.kind);
        // The container's turn must come first, since the children are placed in the parent as it
        // is after turning.
        EXPECT_EQ(composite->getCommands().front()->getChangeSource(), changeSourceOf(c.kind));
    }
    // The identifier is the one that works for an assembly, so the kind alone leads to the null
    // result.
    for (ItemKind kind : {ItemKind::Project, ItemKind::Edge, ItemKind::Surface, ItemKind::HoleInEdge})
        EXPECT_EQ(
            createRotateCommand(kind, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), raLeft90, false),
            nullptr);
    // A board has no children to turn with it, so it gets the plain command and no composite.
    std::unique_ptr<ICommand> board(
        createRotateCommand(ItemKind::BoardInAssembly,
                            ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly), ra180, true));
    EXPECT_NE(dynamic_cast<CRotateItemCommand*>(board.get()), nullptr);
}

TEST_F(RotateCommandTest, RedoRestoresTheBoardAsItWasRightAfterTheTurn)
{
    // Board2 (800 x 19 x 600 at height 1000) still fits the cabinet when turned on its own.
    CBoard* side = f.cabinet->CBoardMixinCollection::getById(2);
    // Receives the reason if the turn is refused, which the failed assertion then prints.
    std::list<std::string> messages;
    ASSERT_TRUE(controller->executeCommand(
        createRotateCommand(ItemKind::BoardInAssembly,
                            ItemIdentifier::makeTwoLevels(0, 2, ItemKind::BoardInAssembly), raLeft90, true),
        &messages))
        << (messages.empty() ? std::string() : messages.front());
    const Triple turnedLocation = triple(side->getLocation());
    const Triple turnedDimensions = triple(side->getDimensions());
    // The edge count is compared after the redo to show that restoring neither loses nor doubles
    // edges.
    const int edges = side->CEdgeMixinCollection::getCount();
    controller->Undo();
    EXPECT_EQ(triple(side->getDimensions()), (Triple{800, 19, 600}));
    // This edit tells the two ways of redoing apart: a new turn would keep the note, while the
    // snapshot brings back the empty one.
    side->setNotes("edited outside the history");
    controller->Redo();
    EXPECT_EQ(triple(side->getLocation()), turnedLocation);
    EXPECT_EQ(triple(side->getDimensions()), turnedDimensions);
    EXPECT_EQ(side->getNotes(), "") << "the after snapshot, not a new turn";
    EXPECT_EQ(side->CEdgeMixinCollection::getCount(), edges);
    // The same pointer is used throughout, so the board must be restored in place and stay
    // attached to the cabinet.
    EXPECT_EQ(side->getParent(), f.cabinet);
}

TEST_F(RotateCommandTest, ABoardTurnedOutOfItsAssemblyIsRefusedAsARotation)
{
    // Side (19 x 2000 x 600) turned a quarter needs a depth of 2000 in a cabinet 600 deep.
    CBoard* side = f.cabinet->CBoardMixinCollection::getById(0);
    // Verifiers see the command only when it is a composite, as a container's turn is.
    auto* steps = new CNestedCommands;
    steps->addCommand(createRotateCommand(ItemKind::BoardInAssembly,
                                          ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly),
                                          raLeft90, true));
    std::list<std::string> messages;
    EXPECT_FALSE(controller->executeCommand(steps, &messages));
    // Stops the test here if there is no message, because front() on an empty list is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("\"Side\" is being rotated outside of the current "), std::string::npos)
        << messages.front();
    // The refusal must leave the board unturned; a quarter turn would have made it 19 x 600 x
    // 2000.
    EXPECT_EQ(triple(side->getDimensions()), (Triple{19, 2000, 600}));
}
