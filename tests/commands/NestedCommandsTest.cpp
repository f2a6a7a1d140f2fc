// The composite command: order of children, flattened results, per-child announcements through the
// controller in both directions and the execution block while later children are announced undone.
#include "ScriptedCommand.h"
#include "TestCommands.h"
#include "TestProject.h"

#include "commands/CNegateWrapperCommand.h"
#include "commands/CNestedCommands.h"

#include <gtest/gtest.h>

namespace
{
class NestedCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override { controller->newModel(); }
    void TearDown() override { controller->newModel(); }

    CNestedCommands* makeComposite(std::initializer_list<std::pair<const char*, int>> children)
    {
        auto* composite = new CNestedCommands;
        for (const auto& child : children)
            composite->addCommand(new ScriptedCommand(log, child.first, child.second));
        return composite;
    }

    CController* controller = AnnouncementRecorder::controller();
    CommandLog log;
};
} // namespace

TEST_F(NestedCommandsTest, ChildrenRunInOrderAndResultsAreFlattened)
{
    CNestedCommands* inner = makeComposite({{"b", 6}, {"c", 7}});
    CNestedCommands* outer = makeComposite({{"a", 5}});
    outer->addCommand(nullptr);
    outer->addCommand(inner);
    outer->addCommand(new ScriptedCommand(log, "d", 8));
    ASSERT_EQ(outer->getCommands().size(), 3u) << "a null child is ignored";

    IModel* model = controller->getModel();
    ActionDetails* last = outer->execute(model);
    const auto results = outer->getChildResults();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].first, eElementChangeSource::ecsAssembly);
    EXPECT_EQ(results[1].first, eElementChangeSource::ecsBoardInAssembly);
    EXPECT_EQ(results[2].first, eElementChangeSource::ecsHardwareInAssembly);
    EXPECT_EQ(results[3].first, eElementChangeSource::ecsDoor);
    EXPECT_EQ(results[3].second, last);
    EXPECT_EQ(outer->getChangeSource(), eElementChangeSource::ecsDoor);

    outer->undo(model);
    EXPECT_EQ(outer->getChangeSource(), eElementChangeSource::ecsAssembly);
    EXPECT_EQ(outer->getChildResults().size(), 4u) << "undo leaves the results of the execute";
    EXPECT_FALSE(controller->isExecutionBlocked());
    EXPECT_EQ(log.events, (std::vector<std::string>{"exec a", "exec b", "exec c", "exec d", "undo d",
                                                    "undo c", "undo b", "undo a"}));

    delete outer;
    EXPECT_EQ(log.freed, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST_F(NestedCommandsTest, EachChildIsAnnouncedOnceInBothDirections)
{
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(makeComposite({{"a", 5}, {"b", 6}, {"c", 7}}), nullptr));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 6, 7}));

    recorder.entries.clear();
    controller->Undo();
    EXPECT_EQ(recorder.sources(), (std::vector<int>{7, 6, 5}));
    for (const auto& entry : recorder.entries)
        EXPECT_TRUE(entry.undone);

    recorder.entries.clear();
    controller->Redo();
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 6, 7}));
    for (const auto& entry : recorder.entries)
        EXPECT_FALSE(entry.undone);
}

TEST_F(NestedCommandsTest, SingleChildIsAnnouncedOnlyByTheController)
{
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(makeComposite({{"a", 9}}), nullptr));
    controller->Undo();
    EXPECT_EQ(recorder.sources(), (std::vector<int>{9, 9}));
    EXPECT_FALSE(recorder.entries[0].undone);
    EXPECT_TRUE(recorder.entries[1].undone);
}

TEST_F(NestedCommandsTest, CommandsRunByReceiversAreRejectedWhileLaterChildrenAreUndone)
{
    ASSERT_TRUE(controller->executeCommand(makeComposite({{"a", 5}, {"b", 6}, {"c", 7}}), nullptr));
    const int applied = controller->getAppliedCount();
    const int historySize = controller->getHistorySize();

    CProject* project = installTestProject(1, 1);
    CBoard* board = project->CAssemblyMixinCollection::getById(0)->CBoardMixinCollection::getById(0);
    const double width = board->getDimensions()[1];

    AnnouncementRecorder recorder;
    std::vector<bool> blocked;
    std::vector<bool> accepted;
    int intruders = 0;
    recorder.onAnnouncement = [&](int, ActionDetails*)
    {
        blocked.push_back(controller->isExecutionBlocked());
        if (!blocked.back())
            return;
        accepted.push_back(controller->executeCommand(
            new ScriptedCommand(log, "intruder" + std::to_string(intruders++), 5), nullptr));
        accepted.push_back(controller->executeCommand(new SwapBoardWidthCommand(0, 0, 5.0), nullptr));
    };
    controller->Undo();

    EXPECT_EQ(blocked, (std::vector<bool>{true, true, false})) << "cleared before child 0 is undone";
    EXPECT_EQ(accepted, (std::vector<bool>(4, false)));
    EXPECT_EQ(log.freed.count("intruder0") + log.freed.count("intruder1"), 2u);
    EXPECT_EQ(board->getDimensions()[1], width) << "the refused edits are taken back";
    EXPECT_EQ(controller->getAppliedCount(), applied - 1) << "rejected commands leave the count alone";
    EXPECT_EQ(controller->getHistorySize(), historySize);
    EXPECT_FALSE(controller->isExecutionBlocked());
}

TEST_F(NestedCommandsTest, EmptyCompositeIsRefused)
{
    AnnouncementRecorder recorder;
    EXPECT_FALSE(controller->executeCommand(new CNestedCommands, nullptr));
    EXPECT_EQ(controller->getHistorySize(), 0);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(NestedCommandsTest, NegateWrapperTurnsTheCommandAround)
{
    ScriptedCommand wrapped(log, "w", 12);
    CNegateWrapperCommand wrapper(&wrapped);
    ActionDetails* undone = wrapper.execute(controller->getModel());
    ASSERT_NE(undone, nullptr);
    EXPECT_TRUE(undone->undone);
    EXPECT_FALSE(wrapper.undo(controller->getModel())->undone);
    EXPECT_EQ(wrapper.getChangeSource(), eElementChangeSource::ecsHardwareInDoor);
    EXPECT_EQ(log.events, (std::vector<std::string>{"undo w", "exec w"}));
}
