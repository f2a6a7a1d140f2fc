// The controller on a real model: verification of what commands changed, rejection, the announced
// effective actions, saving and the modified state, and the announcements of a new or loaded model.
#include "ScriptedCommand.h"
#include "TestCommands.h"
#include "TestProject.h"
#include "codes/KindValue.h"

#include "../model/TestDatabase.h"
#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/ModelHooks.h"

#include <gtest/gtest.h>

namespace
{
// A board whose verification is scripted and recorded.
class ProbeBoard : public CBoard
{
  public:
    struct Call
    {
        IEntity* parent;
        ICommand* command;
        ItemKind kind;
        std::list<std::string>* messages;
    };

    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override
    {
        calls.push_back({parent, command, kind, messages});
        if (fails)
            messages->push_back("Board \"" + getName() + "\" does not fit.");
        return !fails;
    }

    bool fails = false;
    std::vector<Call> calls;
};

class ControllerModelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        project = installTestProject(2, 2);
        assembly = project->CAssemblyMixinCollection::getById(1);
        probe = new ProbeBoard;
        probe->setName("Probe");
        probeKey = assembly->CBoardMixinCollection::add(probe);
        probeId = ItemIdentifier::makeTwoLevels(1, probeKey, ItemKind::BoardInAssembly);
    }
    void TearDown() override { controller->newModel(); }

    CController* controller = AnnouncementRecorder::controller();
    CommandLog log;
    CProject* project = nullptr;
    CAssembly* assembly = nullptr;
    ProbeBoard* probe = nullptr;
    int probeKey = -1;
    ItemIdentifier probeId;
};
} // namespace

TEST_F(ControllerModelTest, UpdateIsVerifiedWithItsParentThenAnnounced)
{
    std::list<std::string> messages;
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(new SwapBoardWidthCommand(1, probeKey, 333.0), &messages));
    EXPECT_EQ(probe->getDimensions()[1], 333.0);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].parent, assembly);
    EXPECT_EQ(probe->calls[0].command, nullptr);
    EXPECT_EQ(probe->calls[0].kind, ItemKind::BoardInAssembly);
    EXPECT_EQ(probe->calls[0].messages, &messages);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 6);
    EXPECT_EQ(recorder.entries[0].action, ActionDetails::Updated);

    // Without the caller's list the verifier still gets one to write into.
    ASSERT_TRUE(controller->executeCommand(new SwapBoardWidthCommand(1, probeKey, 444.0), nullptr));
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_NE(probe->calls[1].messages, nullptr);

    // Undo and redo are not verified.
    controller->Undo();
    controller->Undo();
    EXPECT_NE(probe->getDimensions()[1], 333.0);
    controller->Redo();
    EXPECT_EQ(probe->getDimensions()[1], 333.0);
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(ControllerModelTest, InsertIsAnnouncedWithTheEffectiveActionOfEachDirection)
{
    AnnouncementRecorder recorder;
    auto* insert = new InsertBoardCommand(0);
    ASSERT_TRUE(controller->executeCommand(insert, nullptr));
    const int key = insert->getKey();
    CAssembly* first = project->CAssemblyMixinCollection::getById(0);
    ASSERT_NE(first->CBoardMixinCollection::getById(key), nullptr);
    controller->Undo();
    EXPECT_EQ(first->CBoardMixinCollection::getById(key), nullptr);
    controller->Redo();
    EXPECT_NE(first->CBoardMixinCollection::getById(key), nullptr) << "redo uses the key of the first run";

    std::vector<int> effective;
    for (const auto& entry : recorder.entries)
        effective.push_back(entry.effectiveAction);
    EXPECT_EQ(effective,
              (std::vector<int>{ActionDetails::Inserted, ActionDetails::Removed, ActionDetails::Inserted}));
}

TEST_F(ControllerModelTest, OnlyInsertsClonesAndUpdatesOfItemsAreVerified)
{
    probe->fails = true;
    struct Case
    {
        int source;
        int action;
        bool verified;
    };
    const Case cases[] = {{6, ActionDetails::Inserted, true},        {6, ActionDetails::Cloned, true},
                          {6, ActionDetails::Updated, true},         {6, ActionDetails::Removed, false},
                          {6, ActionDetails::CurrentChanged, false}, {6, ActionDetails::NoAction, false},
                          {17, ActionDetails::Updated, false},       {24, ActionDetails::Updated, false}};
    for (const Case& c : cases)
    {
        probe->calls.clear();
        std::list<std::string> messages;
        const bool accepted = controller->executeCommand(
            new ScriptedCommand(log, "c", c.source, c.action, &probeId), &messages);
        EXPECT_EQ(accepted, !c.verified) << "source " << c.source << " action " << c.action;
        EXPECT_EQ(probe->calls.size(), c.verified ? 1u : 0u)
            << "source " << c.source << " action " << c.action;
    }
}

TEST_F(ControllerModelTest, RejectedCompositeIsUndoneInReverseFreedAndNotAnnounced)
{
    probe->fails = true;
    auto* composite = new CNestedCommands;
    composite->addCommand(new ScriptedCommand(log, "a", 5));
    composite->addCommand(new ScriptedCommand(log, "b", 6, ActionDetails::Updated, &probeId));
    composite->addCommand(new ScriptedCommand(log, "c", 6, ActionDetails::Updated, &probeId));
    const auto compositeAddress = reinterpret_cast<std::uintptr_t>(static_cast<ICommand*>(composite));
    const int applied = controller->getAppliedCount();
    const int historySize = controller->getHistorySize();

    AnnouncementRecorder recorder;
    std::list<std::string> messages{"earlier"};
    EXPECT_FALSE(controller->executeCommand(composite, &messages));

    EXPECT_EQ(log.events,
              (std::vector<std::string>{"exec a", "exec b", "exec c", "undo c", "undo b", "undo a"}));
    EXPECT_EQ(log.freed, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(messages, (std::list<std::string>{"earlier", "Board \"Probe\" does not fit."}));
    ASSERT_EQ(probe->calls.size(), 1u) << "verification stops at the first failure";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(probe->calls[0].command), compositeAddress);
    EXPECT_EQ(controller->getAppliedCount(), applied);
    EXPECT_EQ(controller->getHistorySize(), historySize);
    EXPECT_FALSE(controller->isExecutionBlocked());

    // Without a message list the composite is not handed to the verifier.
    auto* second = new CNestedCommands;
    second->addCommand(new ScriptedCommand(log, "d", 6, ActionDetails::Updated, &probeId));
    EXPECT_FALSE(controller->executeCommand(second, nullptr));
    EXPECT_EQ(probe->calls.back().command, nullptr);
}

TEST_F(ControllerModelTest, NewModelAnnouncesReplacementRefreshLevelAndRepaint)
{
    ASSERT_TRUE(controller->executeCommand(new ScriptedCommand(log, "a", 5), nullptr));
    std::vector<int> sequence;
    modelhooks::installViewUpdates([&] { sequence.push_back(-100); }, nullptr);
    AnnouncementRecorder recorder;
    recorder.onAnnouncement = [&](int source, ActionDetails* details)
    {
        sequence.push_back(source);
        EXPECT_EQ(details, nullptr);
    };

    controller->newModel();
    modelhooks::installViewUpdates(nullptr, nullptr);
    EXPECT_EQ(sequence, (std::vector<int>{19, -100, 0, 1, 34}));
    EXPECT_EQ(controller->getModel()->getProject(), nullptr);
    EXPECT_FALSE(controller->canUndo());
    EXPECT_EQ(log.freed, (std::set<std::string>{"a"}));
    EXPECT_FALSE(controller->isModified());
}

class ControllerDatabaseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        installTestProject(2, 2);
    }
    void TearDown() override
    {
        controller->setModelFactory(nullptr);
        controller->newModel();
    }
    bool execute(const char* name)
    {
        return controller->executeCommand(new ScriptedCommand(log, name, 5), nullptr);
    }

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    CommandLog log;
};

TEST_F(ControllerDatabaseTest, ModifiedFollowsTheSavedCommandThroughUndoAndRedo)
{
    EXPECT_FALSE(controller->isModified());
    ASSERT_TRUE(controller->saveModel()) << "saving with an empty history";
    EXPECT_FALSE(controller->isModified());

    ASSERT_TRUE(execute("a"));
    EXPECT_TRUE(controller->isModified());
    ASSERT_TRUE(controller->saveModel());
    EXPECT_FALSE(controller->isModified());

    ASSERT_TRUE(execute("b"));
    EXPECT_TRUE(controller->isModified());
    controller->Undo();
    EXPECT_FALSE(controller->isModified()) << "back at the saved command";
    controller->Undo();
    EXPECT_TRUE(controller->isModified());
    controller->Redo();
    EXPECT_FALSE(controller->isModified());

    // A failed save keeps the model modified.
    ASSERT_TRUE(execute("c"));
    controller->getModel()->setProject(nullptr);
    EXPECT_FALSE(controller->saveModel());
    EXPECT_TRUE(controller->isModified());
}

// Clicking levels and rows, or switching a mode, changes nothing that is saved: no save prompt follows.
TEST_F(ControllerDatabaseTest, SelectionLevelAndModeStepsLeaveTheProjectUnmodified)
{
    IModel* model = controller->getModel();
    ItemIdentifier assembly;
    model->getProject()->CAssemblyMixinCollection::getAt(1, nullptr)->makeIdentifier(&assembly);
    const auto browse = [&]
    {
        EXPECT_TRUE(controller->executeCommand(createChangeCurrentElementCommand(assembly, false), nullptr));
        EXPECT_TRUE(controller->executeCommand(createChangeLevelCommand(EditingLevel::Assembly), nullptr));
        EXPECT_TRUE(controller->executeCommand(createSwitchEditSurfaceCommand(true), nullptr));
        EXPECT_TRUE(controller->executeCommand(createSwitchEditSurfaceCommand(false), nullptr));
    };
    browse();
    EXPECT_FALSE(controller->isModified()) << "browsing a project that was never changed";

    ASSERT_TRUE(execute("a"));
    ASSERT_TRUE(controller->saveModel());
    browse();
    EXPECT_FALSE(controller->isModified()) << "browsing after a save";
    controller->Undo();
    controller->Undo();
    EXPECT_FALSE(controller->isModified()) << "undoing browsing steps";

    // An edit among browsing steps is a modification until it is undone.
    ASSERT_TRUE(execute("b"));
    browse();
    EXPECT_TRUE(controller->isModified());
    for (int i = 0; i < 4; ++i)
        controller->Undo();
    EXPECT_TRUE(controller->isModified());
    controller->Undo();
    EXPECT_FALSE(controller->isModified());
    // Undoing past the saved edit is a modification, whatever browsing follows.
    while (controller->canUndo())
        controller->Undo();
    browse();
    EXPECT_TRUE(controller->isModified());
}

TEST_F(ControllerDatabaseTest, LoadingReplacesTheModelBetweenItsAnnouncements)
{
    controller->getModel()->getProject()->setName("Stored kitchen");
    ASSERT_TRUE(controller->saveModel());
    const int projectId = controller->getModel()->getProject()->getDatabaseId();
    ASSERT_GT(projectId, 0);
    ASSERT_TRUE(execute("a"));

    EXPECT_FALSE(controller->loadModel(0, projectId + 1000)); // no such project

    AnnouncementRecorder recorder;
    EXPECT_TRUE(controller->loadModel(0, projectId));

    const std::vector<int> sources = recorder.sources();
    ASSERT_GE(sources.size(), 4u);
    EXPECT_EQ(sources.front(), 19);
    EXPECT_EQ(std::vector<int>(sources.end() - 3, sources.end()), (std::vector<int>{20, 0, 1}));
    ASSERT_NE(controller->getModel()->getProject(), nullptr);
    EXPECT_EQ(controller->getModel()->getProject()->getName(), "Stored kitchen");
    EXPECT_EQ(controller->getModel()->getProject()->CAssemblyMixinCollection::getCount(), 2);
    EXPECT_FALSE(controller->canUndo());
    EXPECT_FALSE(controller->isModified());
    EXPECT_EQ(log.freed, (std::set<std::string>{"a"}));
}

// The controller installs the model's hooks when it is made: the model finds it and announces through it.
TEST_F(ControllerModelTest, ModelReachesItsControllerThroughTheInstalledHooks)
{
    EXPECT_EQ(modelhooks::currentModel(), controller->getModel());
    AnnouncementRecorder recorder;
    modelhooks::announce(eElementChangeSource::ecsBoardInAssembly, ActionDetails::Updated, &probeId);
    modelhooks::announce(eElementChangeSource::ecsGraphicalOptions, ActionDetails::Updated, nullptr);
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].source, 6);
    EXPECT_EQ(recorder.entries[0].action, ActionDetails::Updated);
    EXPECT_EQ(recorder.entries[1].source, 2);
    EXPECT_EQ(recorder.entries[1].details, nullptr);
}
