// The project's one selection kept in line with the model by the controller: what a new current item,
// a pick of several items, a deletion, its undo, a cleared current item and a level change leave picked
// and current.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/ProjectSelection.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{
class ProjectSelectionTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        installTestProject(2, 3);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    }
    void TearDown() override { controller->newModel(); }

    static ItemIdentifier board(int assembly, int key)
    {
        return ItemIdentifier::makeTwoLevels(assembly, key, ItemKind::BoardInAssembly);
    }
    static ItemIdentifier assembly(int key) { return ItemIdentifier::makeOneLevel(key, ItemKind::Assembly); }
    bool run(ICommand* command) { return controller->executeCommand(command, nullptr); }
    ItemIdentifier current() { return controller->getModel()->getCurrentIdentifier(); }
    QList<ItemIdentifier> picked() { return controller->selection().picked(); }

    CController* controller = AnnouncementRecorder::controller();
};
} // namespace

TEST_F(ProjectSelectionTest, PickersAndCommandsLeaveOneAgreeingSelection)
{
    ProjectSelection& selection = controller->selection();
    QSignalSpy changed(&selection, &ProjectSelection::changed);
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::Assembly)));

    // A command that makes an item current picks it, and the change is announced once.
    changed.clear();
    ASSERT_TRUE(run(createChangeCurrentElementCommand(board(0, 1), false)));
    EXPECT_EQ(picked(), QList<ItemIdentifier>{board(0, 1)});
    EXPECT_EQ(changed.count(), 1);

    // Several picked: the current one stays current while it is among them, else the last one is.
    selection.setPicked({board(0, 0), board(0, 1)});
    EXPECT_EQ(current(), board(0, 1));
    selection.setPicked({board(0, 2), board(0, 0), ItemIdentifier::makeTwoLevels(0, 99, ItemKind::BoardInAssembly)});
    EXPECT_EQ(picked(), (QList<ItemIdentifier>{board(0, 2), board(0, 0)})) << "only items that exist";
    EXPECT_EQ(current(), board(0, 0));

    // Deleting the current board: its assembly is current, nothing is picked; undo picks the board again.
    ASSERT_TRUE(run(createChangeCurrentElementCommand(board(0, 1), false)));
    ASSERT_TRUE(run(createDeleteObjectCommand(board(0, 1))));
    EXPECT_EQ(current(), assembly(0));
    EXPECT_TRUE(picked().isEmpty());
    controller->Undo();
    EXPECT_EQ(current(), board(0, 1));
    EXPECT_EQ(picked(), QList<ItemIdentifier>{board(0, 1)});

    // The project level shows the board's assembly picked, the board still current inside it; back at
    // the assembly level the board is picked again.
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::Project)));
    EXPECT_EQ(picked(), QList<ItemIdentifier>{assembly(0)});
    EXPECT_EQ(current(), board(0, 1));
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::Assembly)));
    EXPECT_EQ(picked(), QList<ItemIdentifier>{board(0, 1)});

    // A current item cleared on purpose leaves nothing picked and nothing current.
    ASSERT_TRUE(run(createChangeCurrentElementCommand(ItemIdentifier(), false)));
    EXPECT_TRUE(picked().isEmpty());
    EXPECT_TRUE(current().path.empty());

    // Another model: nothing of the last one stays picked.
    selection.setPicked({board(1, 0)});
    controller->newModel();
    EXPECT_TRUE(picked().isEmpty());
}
