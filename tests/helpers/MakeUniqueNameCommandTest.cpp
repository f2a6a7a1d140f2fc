// The name check of the panels: which collections it asks, the question and its exact text, and the
// outcomes of Yes, No and Escape; the model is never changed.
#include "FixtureProject.h"
#include "codes/KindValue.h"

#include "dataaccess/FaceIdentifier.h"
#include "helpers/CMakeUniqueNameCommand.h"
#include "model/ModelHooks.h"
#include "platform/UserMessages.h"

#include <gtest/gtest.h>

#include <vector>

using helpers::CMakeUniqueNameCommand;
using helpers::createMakeUniqueNameCommand;

namespace
{
// Answers every box with one button and keeps the requests.
struct AnsweringUser
{
    explicit AnsweringUser(platform::MessageButton answer) : answer(answer) {}
    platform::MessageButton answer;
    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return answer;
                                               }};
};

QString questionText(const char* proposed, const char* offered)
{
    return QString::fromUtf8(
        std::string("There is already an object with the same name. Do you want to rename ") + proposed +
        " to " + offered + "?");
}

std::unique_ptr<CMakeUniqueNameCommand> checkName(FixtureProject& f, IEntity* item, const std::string& name)
{
    auto command = createMakeUniqueNameCommand(name, FixtureProject::identifierOf(item), &f.model());
    EXPECT_TRUE(command) << name;
    if (command)
    {
        EXPECT_EQ(command->execute(&f.model()), nullptr);
    }
    return command;
}

struct Check
{
    const char* what;
    IEntity* item;
    std::string typed;
};
} // namespace

TEST(MakeUniqueNameCommand, AFreeNameOrTheItemsOwnNameIsAcceptedWithoutAQuestion)
{
    FixtureProject f;
    AnsweringUser user(platform::No);
    const std::vector<Check> checks = {
        {"own name of an assembly", f.cabinet, "Cabinet"},
        {"own name of an assembly board", f.side, "Side"},
        {"own name of a board in a door's hardware", f.rose, "Rose"},
        {"a new name", f.door, "Left door"},
        {"board of a hardware item named like a board of the assembly", f.plate, "Side"},
        {"board of a door named like a board of the assembly", f.panel, "Side"},
        {"hardware of a drawer named like the assembly's hardware", f.runner, "Hinge"},
        {"name used in another assembly", f.shelf, "Side"},
        {"board of one hardware item named like a board of another", f.rose, "Bracket"},
        {"names differ in case", f.back, "side"},
        {"an assembly named like a board", f.wardrobe, "Side"},
    };
    for (const Check& c : checks)
    {
        auto command = checkName(f, c.item, c.typed);
        ASSERT_TRUE(command) << c.what;
        EXPECT_TRUE(command->accepted) << c.what;
        EXPECT_EQ(command->resultName, c.typed) << c.what;
    }
    EXPECT_TRUE(user.boxes.empty());
}

TEST(MakeUniqueNameCommand, YesTakesTheOfferedNameFromTheCollectionThatHoldsTheClash)
{
    FixtureProject f;
    addNamed(CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>(), f.runner, "Clip");
    struct Clash
    {
        const char* what;
        IEntity* item;
        std::string typed;
        const char* offered;
        std::string stored;
    };
    const std::vector<Clash> clashes = {
        {"assembly like another assembly", f.wardrobe, "Cabinet", "Cabinet_1", "Wardrobe"},
        {"board like a board", f.side, "Back", "Back_1", "Side"},
        {"board like the assembly's hardware", f.back, "Hinge", "Hinge_1", "Back"},
        {"door like a board of the assembly", f.door, "Side", "Side_1", "Door"},
        {"drawer like the door", f.drawer, "Door", "Door_1", "Drawer"},
        {"hardware like the drawer", f.hinge, "Drawer", "Drawer_1", "Hinge"},
        {"board of a door like the door's hardware", f.panel, "Knob", "Knob_1", "Panel"},
        {"hardware of a drawer like the drawer's board", f.runner, "Front", "Front_1", "Runner"},
        {"board of a drawer's hardware like its sibling", f.bracket, "Clip", "Clip_1", "Bracket"},
    };
    for (const Clash& c : clashes)
    {
        AnsweringUser user(platform::Yes);
        auto command = checkName(f, c.item, c.typed);
        ASSERT_TRUE(command) << c.what;
        EXPECT_EQ(command->getStoredName(), c.stored) << c.what;
        ASSERT_EQ(user.boxes.size(), 1u) << c.what;
        const platform::MessageRequest& box = user.boxes.front();
        EXPECT_EQ(box.title, QStringLiteral("Apply changes"));
        EXPECT_EQ(box.text, questionText(c.typed.c_str(), c.offered)) << c.what;
        EXPECT_EQ(box.buttons, unsigned(platform::Yes | platform::No));
        EXPECT_EQ(box.parent, nullptr);
        EXPECT_TRUE(command->accepted) << c.what;
        EXPECT_EQ(command->resultName, c.offered) << c.what;
    }
    // The check changes nothing: the rename travels in the panel's own update command.
    EXPECT_EQ(f.wardrobe->getName(), "Wardrobe");
    EXPECT_EQ(f.door->getName(), "Door");
}

TEST(MakeUniqueNameCommand, NoOrEscapeGivesBackTheStoredNameUnaccepted)
{
    for (platform::MessageButton answer : {platform::No, platform::Escape, platform::Cancel})
    {
        FixtureProject f;
        AnsweringUser user(answer);
        auto command = checkName(f, f.wardrobe, "Cabinet");
        ASSERT_TRUE(command);
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_FALSE(command->accepted) << answer;
        EXPECT_EQ(command->resultName, "Wardrobe") << answer;
    }
}

TEST(MakeUniqueNameCommand, NamesAreUtf8InTheQuestion)
{
    FixtureProject f;
    f.back->setName("T\xC3\xBCr");
    AnsweringUser user(platform::Yes);
    auto command = checkName(f, f.side, "T\xC3\xBCr");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes.front().text,
              QString::fromUtf8("There is already an object with the same name. Do you want "
                                "to rename Tür to Tür_1?"));
    EXPECT_EQ(command->resultName, "T\xC3\xBCr_1");
}

TEST(MakeUniqueNameCommand, OneVerifierPerCollectionWhereTheNameMustBeFree)
{
    FixtureProject f;
    const std::vector<std::pair<IEntity*, int>> counts = {
        {f.cabinet, 1}, {f.side, 4}, {f.hinge, 4},  {f.door, 4},  {f.drawer, 4}, {f.panel, 2},
        {f.front, 2},   {f.knob, 2}, {f.runner, 2}, {f.plate, 1}, {f.rose, 1},   {f.bracket, 1},
    };
    for (const auto& [item, count] : counts)
    {
        auto command = createMakeUniqueNameCommand("x", FixtureProject::identifierOf(item), &f.model());
        ASSERT_TRUE(command);
        EXPECT_EQ(command->getVerifierCount(), count)
            << kindValue(FixtureProject::identifierOf(item).itemKind);
    }
}

TEST(MakeUniqueNameCommand, IdentifiersOfNoNamedItemGiveNoCommand)
{
    FixtureProject f;
    FaceIdentifier edge;
    edge.path = {0, 0, 1};
    edge.itemLevelCount = 2;
    edge.itemKind = ItemKind::BoardInAssembly;
    edge.faceKind = ItemKind::Edge;
    edge.faceLevelCount = 1;
    const std::vector<ItemIdentifier> identifiers = {
        ItemIdentifier(),
        ItemIdentifier::makeOneLevel(0, ItemKind::Project),
        ItemIdentifier::makeTwoLevels(0, 0, ItemKind::Edge),
        ItemIdentifier::makeTwoLevels(0, 99, ItemKind::BoardInAssembly),
        ItemIdentifier::makeOneLevel(0, ItemKind::BoardInAssembly),
        ItemIdentifier::makeThreeLevels(0, 2, 5, ItemKind::BoardInDoor),
    };
    for (const ItemIdentifier& identifier : identifiers)
        EXPECT_FALSE(createMakeUniqueNameCommand("Side", identifier, &f.model())) << identifier.keyText();
    EXPECT_FALSE(createMakeUniqueNameCommand("Side", edge, &f.model()));
    CModel empty;
    EXPECT_FALSE(createMakeUniqueNameCommand("Side", FixtureProject::identifierOf(f.side), &empty));
}

TEST(MakeUniqueNameCommand, WhenTheLastCheckFindsNoParentTheResultStaysUnsettled)
{
    FixtureProject f;
    AnsweringUser user(platform::Yes);
    auto command = createMakeUniqueNameCommand("Back", FixtureProject::identifierOf(f.side), &f.model());
    ASSERT_TRUE(command);
    // The assembly goes before the check runs (it was never stored, so it comes back to us).
    CAssemblyHelper assemblies;
    assemblies.removeChild(f.project(), 0);
    std::unique_ptr<CAssembly> removed(f.cabinet);
    EXPECT_EQ(command->execute(&f.model()), nullptr);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_FALSE(command->accepted);
    EXPECT_EQ(command->resultName, "");
    EXPECT_EQ(command->undo(&f.model()), nullptr);
    EXPECT_EQ(command->getChangeSource(), -1);
}

TEST(MakeUniqueNameCommand, WithoutAModelItChecksTheCurrentModel)
{
    FixtureProject f;
    struct CurrentModel
    {
        explicit CurrentModel(IModel* model)
        {
            modelhooks::installCurrentModel([model] { return model; });
        }
        ~CurrentModel() { modelhooks::installCurrentModel(nullptr); }
    } current(&f.model());
    AnsweringUser user(platform::Yes);
    auto command = createMakeUniqueNameCommand("Back", FixtureProject::identifierOf(f.side));
    ASSERT_TRUE(command);
    command->execute(nullptr);
    EXPECT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(command->resultName, "Back_1");
}
