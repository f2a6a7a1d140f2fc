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

bool enabled(HierarchicalLevelsForm& form, EditingLevel level)
{
    return !form.itemForLevel(level)->isDisabled();
}
} // namespace

TEST_F(LevelsTest, PickingARowChangesTheLevelOnceAndUndoMovesTheArrowBack)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    HierarchicalLevelsForm form;
    form.show();
    controller->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, nullptr);
    ASSERT_TRUE(enabled(form, EditingLevel::BoardInAssembly));
    grab(form, "level-selector");

    const int history = controller->getHistorySize();
    form.tree()->setCurrentItem(form.itemForLevel(EditingLevel::BoardInAssembly));
    EXPECT_EQ(model()->getLevel(), EditingLevel::BoardInAssembly);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(form.level(), EditingLevel::BoardInAssembly);

    controller->Undo();
    EXPECT_EQ(model()->getLevel(), EditingLevel::Project);
    EXPECT_EQ(form.tree()->currentItem(), form.itemForLevel(EditingLevel::Project));
    EXPECT_EQ(controller->getHistorySize(), history + 1) << "following the undo issued no command";
}

TEST_F(LevelsTest, FollowsLevelChangesFromElsewhere)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    HierarchicalLevelsForm form;
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::Door)));
    EXPECT_EQ(form.tree()->currentItem(), form.itemForLevel(EditingLevel::Door));
    EXPECT_EQ(form.level(), EditingLevel::Door);
}

TEST_F(LevelsTest, RowsFollowTheCurrentElement)
{
    makeCurrent(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::DoorInAssembly));
    HierarchicalLevelsForm form;
    controller->notifyModelChanged(eElementChangeSource::ecsDoor, nullptr);
    EXPECT_TRUE(enabled(form, EditingLevel::Door));
    EXPECT_FALSE(enabled(form, EditingLevel::Drawer));
    EXPECT_FALSE(enabled(form, EditingLevel::HardwareInAssembly));
    EXPECT_FALSE(form.itemForLevel(EditingLevel::Drawer)->isExpanded());
    EXPECT_FALSE(enabled(form, EditingLevel::BoardInAssembly));

    makeCurrent(ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDrawer));
    controller->notifyModelChanged(eElementChangeSource::ecsHardwareInDrawer, nullptr);
    EXPECT_TRUE(enabled(form, EditingLevel::Drawer));
    EXPECT_TRUE(enabled(form, EditingLevel::HardwareInDrawer));
    EXPECT_FALSE(enabled(form, EditingLevel::BoardInHardwareInDrawer));
    EXPECT_FALSE(enabled(form, EditingLevel::Door));
}

TEST_F(LevelsTest, ProjectWithoutAssembliesLeavesOnlyTheProjectLevel)
{
    controller->newModel();
    auto* empty = new CProject;
    model()->setProject(empty);
    HierarchicalLevelsForm form;
    controller->notifyModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(enabled(form, EditingLevel::Project));
    EXPECT_FALSE(enabled(form, EditingLevel::Assembly));
}
