// The controller's undo history: redo tail, dropping commands on undo, the applied count, undoMatching,
// re-entrance and the trace it writes on standard output.
#include "ScriptedCommand.h"

#include "commands/CNegateWrapperCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/ICommandSelectionPredicate.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Taken while the test program's static objects are made, before main.
IController* const g_controllerAtStart = getController();

class ControllerHistoryTest : public ::testing::Test
{
  protected:
    void SetUp() override { controller->newModel(); }
    void TearDown() override { controller->newModel(); }

    ScriptedCommand* command(const char* name, int source = 5)
    {
        return new ScriptedCommand(log, name, source);
    }
    void execute(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            ASSERT_TRUE(controller->executeCommand(command(name), nullptr));
    }

    CController* controller = AnnouncementRecorder::controller();
    CommandLog log;
};

class NamePredicate : public ICommandSelectionPredicate
{
  public:
    explicit NamePredicate(std::set<std::string> names) : m_names(std::move(names)) {}
    bool operator()(ICommand* command) override
    {
        auto* scripted = dynamic_cast<ScriptedCommand*>(command);
        return scripted && m_names.count(scripted->getName()) > 0;
    }

  private:
    std::set<std::string> m_names;
};
} // namespace

TEST_F(ControllerHistoryTest, ExecutingAfterUndoFreesTheRedoTail)
{
    execute({"a", "b", "c"});
    controller->Undo();
    controller->Undo();
    EXPECT_TRUE(controller->canRedo());
    EXPECT_TRUE(log.freed.empty());

    execute({"d"});
    EXPECT_EQ(log.freed, (std::set<std::string>{"b", "c"}));
    EXPECT_FALSE(controller->canRedo());
    EXPECT_TRUE(controller->canUndo());
    EXPECT_EQ(controller->getHistorySize(), 2);
}

TEST_F(ControllerHistoryTest, UndoWithoutRedoDropsAndFreesTheUndoneCommandsAfterAnnouncing)
{
    execute({"a", "b", "c"});
    controller->Undo();
    AnnouncementRecorder recorder;
    std::set<std::string> freedDuringAnnouncement;
    recorder.onAnnouncement = [&](int, ActionDetails* details)
    {
        freedDuringAnnouncement = log.freed;
        EXPECT_TRUE(details->undone) << "the undone command's record is still alive";
    };
    controller->Undo(false);

    EXPECT_TRUE(freedDuringAnnouncement.empty());
    EXPECT_EQ(log.freed, (std::set<std::string>{"b", "c"}));
    EXPECT_FALSE(controller->canRedo());
    EXPECT_EQ(controller->getHistorySize(), 1);
    EXPECT_EQ(controller->getPosition(), 1);
}

TEST_F(ControllerHistoryTest, NotRedoableCommandIsDroppedByUndo)
{
    execute({"a"});
    ScriptedCommand* once = command("once");
    once->setRedoable(false);
    ASSERT_TRUE(controller->executeCommand(once, nullptr));
    controller->Undo();
    EXPECT_FALSE(controller->canRedo());
    EXPECT_EQ(log.freed, (std::set<std::string>{"once"}));
}

TEST_F(ControllerHistoryTest, AppliedCountFollowsExecutionsUndosAndRedos)
{
    const int start = controller->getAppliedCount();
    execute({"a"});
    EXPECT_EQ(controller->getAppliedCount(), start + 1);
    controller->setExecutionBlocked(true);
    EXPECT_FALSE(controller->executeCommand(command("blocked"), nullptr));
    controller->setExecutionBlocked(false);
    EXPECT_EQ(controller->getAppliedCount(), start + 1);
    EXPECT_EQ(log.freed.count("blocked"), 1u);
    controller->Undo();
    EXPECT_EQ(controller->getAppliedCount(), start);
    controller->Redo();
    EXPECT_EQ(controller->getAppliedCount(), start + 1);
    EXPECT_FALSE(controller->isRedoing());
}

TEST_F(ControllerHistoryTest, UndoMatchingUndoesTheChosenCommandsAsOneStep)
{
    log.events.reserve(64);
    ASSERT_TRUE(controller->executeCommand(command("a", 5), nullptr));
    ASSERT_TRUE(controller->executeCommand(command("b", 6), nullptr));
    ASSERT_TRUE(controller->executeCommand(command("c", 7), nullptr));
    log.events.clear();

    AnnouncementRecorder recorder;
    NamePredicate predicate({"a", "c"});
    controller->undoMatching(3, predicate);
    ASSERT_EQ(controller->getHistorySize(), 4);
    // The last run is the announced one: the newer match is undone first.
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.events.end() - 2, log.events.end()),
              (std::vector<std::string>{"undo c", "undo a"}));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{7, 5}));

    log.events.clear();
    recorder.entries.clear();
    controller->Undo();
    EXPECT_EQ(log.events, (std::vector<std::string>{"exec a", "exec c"}));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 7}));

    // Clearing the history frees each command once; the step's composite does not free them again.
    controller->clearHistory();
    EXPECT_EQ(log.freed, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(ControllerHistoryTest, UndoMatchingWithoutMatchesExecutesNothing)
{
    execute({"a", "b"});
    NamePredicate predicate({"a"});
    AnnouncementRecorder recorder;
    controller->undoMatching(1, predicate);
    controller->undoMatching(0, predicate);
    EXPECT_EQ(controller->getHistorySize(), 2);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(ControllerHistoryTest, UndoStepOfUndoMatchingIsFreedWhenDropped)
{
    execute({"a", "b"});
    NamePredicate predicate({"a", "b"});
    controller->undoMatching(2, predicate);
    ASSERT_EQ(controller->getHistorySize(), 3);
    controller->Undo(false);
    EXPECT_EQ(controller->getHistorySize(), 2);
    EXPECT_TRUE(log.freed.empty()) << "the history still owns the chosen commands";
    controller->Undo();
    controller->Undo();
    EXPECT_EQ(log.events.back(), "undo a");
}

TEST_F(ControllerHistoryTest, ReceiverCannotStepTheHistoryDuringAnUndoAnnouncement)
{
    execute({"a", "b"});
    AnnouncementRecorder recorder;
    recorder.onAnnouncement = [&](int, ActionDetails*)
    {
        controller->Undo();
        controller->Redo();
    };
    controller->Undo();
    EXPECT_EQ(controller->getPosition(), 1);
    EXPECT_EQ(recorder.entries.size(), 1u);
}

TEST_F(ControllerHistoryTest, CommandRunByAReceiverOfUndoKeepsTheAnnouncedRecordAlive)
{
    execute({"a", "b"});
    AnnouncementRecorder recorder;
    bool executed = false;
    recorder.onAnnouncement = [&](int, ActionDetails* details)
    {
        if (executed)
            return;
        executed = true;
        EXPECT_TRUE(controller->executeCommand(command("c"), nullptr));
        EXPECT_EQ(log.freed.count("b"), 0u) << "freed only once the undo announcement is over";
        EXPECT_TRUE(details->undone);
    };
    controller->Undo();
    EXPECT_EQ(log.freed.count("b"), 1u);
    EXPECT_EQ(controller->getHistorySize(), 2);
}

TEST_F(ControllerHistoryTest, RelativeCoordinateModeIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy spy(controller, &CController::relativeToProjectChanged);
    controller->setProjectRelatedCoords(true);
    controller->setProjectRelatedCoords(true);
    controller->setProjectRelatedCoords(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST_F(ControllerHistoryTest, TraceLinesOnStandardOutput)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(controller->executeCommand(command("a", 6), nullptr));
    controller->Undo();
    controller->Redo();
    controller->Redo();
    controller->setExecutionBlocked(true);
    EXPECT_FALSE(controller->executeCommand(command("b", 7), nullptr));
    controller->setExecutionBlocked(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n"
                                                      "executeCommand before: 0 of 0\n"
                                                      "Update source: 6\n"
                                                      "executeCommand after: 1 of 1\n"
                                                      "\n"
                                                      "\n"
                                                      "Undo before: 1 of 1\n"
                                                      "Undo after: 0 of 1\n"
                                                      "\n"
                                                      "\n"
                                                      "Redo before: 0 of 1\n"
                                                      "Redo after: 1 of 1\n"
                                                      "\n"
                                                      "\n"
                                                      "Redo before: 1 of 1\n"
                                                      "Redo after: 1 of 1\n"
                                                      "\n"
                                                      "\n"
                                                      "executeCommand before: 1 of 1\n"
                                                      "Update source: 7\n");
}

TEST(ControllerHolderTest, OneControllerWithAModelExistsBeforeMain)
{
    ASSERT_NE(g_controllerAtStart, nullptr);
    EXPECT_EQ(getController(), g_controllerAtStart);
    EXPECT_NE(getController()->getModel(), nullptr);
}
