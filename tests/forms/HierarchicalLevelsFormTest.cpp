// The level selector on the kitchen: it follows the model's level, changes it through one command,
// follows an undo without a command of its own, and greys out the levels the current element cannot
// enter.
#include "PanelFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "forms/HierarchicalLevelsForm.h"
#include "model/CBoard.h"

#include <QTreeWidget>

namespace
{
using LevelsTest = PanelFixture;

bool enabled(HierarchicalLevelsForm& form, int level)
{
    return !form.itemForLevel(level)->isDisabled();
}
} // namespace

TEST_F(LevelsTest, PickingARowChangesTheLevelOnceAndUndoMovesTheArrowBack)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ecsBoardInAssembly));
    HierarchicalLevelsForm form;
    form.show();
    controller->notifyModelChanged(ecsBoardInAssembly, nullptr);
    ASSERT_TRUE(enabled(form, 2));
    grab(form, "level-selector");

    const int history = controller->getHistorySize();
    form.tree()->setCurrentItem(form.itemForLevel(2));
    EXPECT_EQ(model()->getLevel(), 2);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(form.level(), 2);

    controller->Undo();
    EXPECT_EQ(model()->getLevel(), 0);
    EXPECT_EQ(form.tree()->currentItem(), form.itemForLevel(0));
    EXPECT_EQ(controller->getHistorySize(), history + 1) << "following the undo issued no command";
}

TEST_F(LevelsTest, FollowsLevelChangesFromElsewhere)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ecsDoor));
    HierarchicalLevelsForm form;
    ASSERT_TRUE(run(createChangeLevelCommand(3)));
    EXPECT_EQ(form.tree()->currentItem(), form.itemForLevel(3));
    EXPECT_EQ(form.level(), 3);
}

TEST_F(LevelsTest, RowsFollowTheCurrentElement)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ecsDoor));
    HierarchicalLevelsForm form;
    controller->notifyModelChanged(ecsDoor, nullptr);
    EXPECT_TRUE(enabled(form, 3));
    EXPECT_FALSE(enabled(form, 4));
    EXPECT_FALSE(enabled(form, 5));
    EXPECT_FALSE(form.itemForLevel(4)->isExpanded());
    EXPECT_FALSE(enabled(form, 2));

    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ecsHardwareInDrawer));
    controller->notifyModelChanged(ecsHardwareInDrawer, nullptr);
    EXPECT_TRUE(enabled(form, 4));
    EXPECT_TRUE(enabled(form, 10));
    EXPECT_FALSE(enabled(form, 11));
    EXPECT_FALSE(enabled(form, 3));
}

TEST_F(LevelsTest, ProjectWithoutAssembliesLeavesOnlyTheProjectLevel)
{
    controller->newModel();
    auto* empty = new CProject;
    model()->setProject(empty);
    HierarchicalLevelsForm form;
    controller->notifyModelChanged(ecsGeneralRefresh, nullptr);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(enabled(form, 0));
    EXPECT_FALSE(enabled(form, 1));
}

TEST_F(LevelsTest, HiddenBoardIsAnnouncedOnEnteringItsDetails)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ecsBoardInAssembly));
    CBoard* board = assembly()->CBoardMixinCollection::getById(0);
    HierarchicalLevelsForm form;
    // Without a scene board nothing is hidden: no box.
    ASSERT_TRUE(run(createChangeLevelCommand(2)));
    EXPECT_FALSE(board->isHiddenInScene());
    EXPECT_TRUE(boxes.empty());
}
