// Current element, face, hole and level commands run through the controller on a real model.
#include "ScriptedCommand.h"
#include "TestProject.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentElementByType.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentHole.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "model/CHole.h"
#include "model/CSurface.h"

#include <gtest/gtest.h>

namespace
{
class CurrentElementCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        project = installTestProject(2, 3);
        model = controller->getModel();
    }
    void TearDown() override { controller->newModel(); }

    CBoard* board(int assembly, int key)
    {
        return project->CAssemblyMixinCollection::getById(assembly)->CBoardMixinCollection::getById(key);
    }
    bool select(const ItemIdentifier& identifier)
    {
        return controller->executeCommand(createChangeCurrentElementCommand(identifier, false), nullptr);
    }
    static FaceIdentifier face(int assembly, int board, int faceKey, ItemKind faceKind)
    {
        FaceIdentifier identifier;
        static_cast<ItemIdentifier&>(identifier) =
            ItemIdentifier::makeTwoLevels(assembly, board, ItemKind::BoardInAssembly);
        identifier.path.push_back(faceKey);
        identifier.faceKind = faceKind;
        identifier.faceLevelCount = 1;
        return identifier;
    }

    CController* controller = AnnouncementRecorder::controller();
    CProject* project = nullptr;
    IModel* model = nullptr;
};
} // namespace

TEST_F(CurrentElementCommandsTest, SelectionIsUndoneBackToThePreviousElement)
{
    const ItemIdentifier assembly = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    const ItemIdentifier boardInSecond = ItemIdentifier::makeTwoLevels(1, 2, ItemKind::BoardInAssembly);
    model->setCurrentItem(ItemIdentifier());
    ASSERT_EQ(model->getCurrentEntity(), nullptr);

    AnnouncementRecorder recorder;
    ASSERT_TRUE(select(assembly));
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentElementCommand(boardInSecond, true), nullptr));
    EXPECT_EQ(model->getCurrentEntity(), board(1, 2));
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].source, 6);
    EXPECT_EQ(recorder.entries[1].action, ActionDetails::CurrentChanged);
    EXPECT_TRUE(recorder.entries[1].details->multipleSelection);
    EXPECT_EQ(*recorder.entries[1].details->getItemIdentifier(), boardInSecond);

    recorder.entries.clear();
    controller->Undo();
    EXPECT_EQ(model->getCurrentIdentifier(), assembly);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 5);
    EXPECT_TRUE(recorder.entries[0].undone);

    // Nothing was current before the first selection: its undo changes nothing and says so.
    controller->Undo();
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].source, -1);
    EXPECT_EQ(recorder.entries[1].details, nullptr);
    EXPECT_EQ(model->getCurrentIdentifier(), assembly);

    recorder.entries.clear();
    controller->Redo();
    controller->Redo();
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 6}));
    EXPECT_EQ(model->getCurrentEntity(), board(1, 2));
}

TEST_F(CurrentElementCommandsTest, EmptyTargetClearsTheCurrentElement)
{
    ASSERT_TRUE(select(ItemIdentifier::makeOneLevel(1, ItemKind::Assembly)));
    AnnouncementRecorder recorder;
    ASSERT_TRUE(select(ItemIdentifier()));
    EXPECT_EQ(model->getCurrentEntity(), nullptr);
    EXPECT_EQ(recorder.sources(), (std::vector<int>{-1}));
    controller->Undo();
    EXPECT_EQ(model->getCurrentIdentifier(), ItemIdentifier::makeOneLevel(1, ItemKind::Assembly));
}

TEST_F(CurrentElementCommandsTest, LevelChangeToABoardLevelClearsFacesAndUndoRestoresLevelFirst)
{
    ASSERT_TRUE(select(ItemIdentifier::makeTwoLevels(0, 1, ItemKind::BoardInAssembly)));
    CBoard* current = board(0, 1);
    current->CEdgeMixinCollection::setCurrentId(current->CEdgeMixinCollection::getKeyAt(2));
    current->CSurfaceMixinCollection::setCurrentId(0);

    CNestedCommands* change = createChangeLevelCommand(EditingLevel::BoardInAssembly);
    ASSERT_EQ(change->getCommands().size(), 4u) << "element, edge, surface, level; no mode switches";
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(change, nullptr));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{6, 17, 18, 1}));
    EXPECT_EQ(model->getLevel(), EditingLevel::BoardInAssembly);
    EXPECT_EQ(current->CEdgeMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(current->CSurfaceMixinCollection::getCurrentKey(), -1);

    recorder.entries.clear();
    controller->Undo();
    EXPECT_EQ(recorder.sources(), (std::vector<int>{1, 18, 17, 6}));
    EXPECT_EQ(model->getLevel(), EditingLevel::Project);
    EXPECT_FALSE(recorder.entries[0].undone) << "the level record is never marked undone";
    // The face commands do not notify, so their undo makes no face current again.
    EXPECT_EQ(current->CEdgeMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(current->CSurfaceMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(model->getCurrentEntity(), current);
}

TEST_F(CurrentElementCommandsTest, LevelChangeSwitchesOffTheModesThatAreOn)
{
    ASSERT_TRUE(select(ItemIdentifier::makeOneLevel(1, ItemKind::Assembly)));
    model->setLevel(EditingLevel::Assembly);
    project->setEditSurfaceMode(true);
    project->setEditSlantingMode(true);
    CAssembly* assembly = model->getCurrentAssembly();
    ASSERT_NE(assembly, nullptr);
    assembly->setExploded(true);

    CNestedCommands* change = createChangeLevelCommand(EditingLevel::Project);
    ASSERT_EQ(change->getCommands().size(), 5u)
        << "element, three switches, level; no faces off a board level";
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(change, nullptr));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 22, 23, 21, 1}));
    EXPECT_FALSE(project->isEditSurfaceMode());
    EXPECT_FALSE(project->isEditSlantingMode());
    EXPECT_FALSE(assembly->isExploded());
    EXPECT_EQ(model->getLevel(), EditingLevel::Project);

    controller->Undo();
    EXPECT_TRUE(project->isEditSurfaceMode());
    EXPECT_TRUE(project->isEditSlantingMode());
    EXPECT_TRUE(assembly->isExploded());
    EXPECT_EQ(model->getLevel(), EditingLevel::Assembly);
}

// A reopened project keeps an assembly's stored explode mode on the way from the project level to the
// assembly's level, where the views show it exploded again.
TEST_F(CurrentElementCommandsTest, TheWayToTheAssemblyLevelKeepsItsStoredExplodeMode)
{
    ASSERT_TRUE(select(ItemIdentifier::makeOneLevel(1, ItemKind::Assembly)));
    ASSERT_EQ(model->getLevel(), EditingLevel::Project);
    CAssembly* assembly = model->getCurrentAssembly();
    ASSERT_NE(assembly, nullptr);
    assembly->setExploded(true);
    CNestedCommands* change = createChangeLevelCommand(EditingLevel::Assembly);
    EXPECT_EQ(change->getCommands().size(), 2u) << "element and level";
    ASSERT_TRUE(controller->executeCommand(change, nullptr));
    EXPECT_TRUE(assembly->isExploded());
    // Leaving that level again ends the explosion as before.
    ASSERT_TRUE(controller->executeCommand(createChangeLevelCommand(EditingLevel::Project), nullptr));
    EXPECT_FALSE(assembly->isExploded());
}

TEST_F(CurrentElementCommandsTest, FaceSelectionIsUndoneToThePreviousFaceOrNone)
{
    CBoard* target = board(1, 0);
    const int first = target->CEdgeMixinCollection::getKeyAt(0);
    const int third = target->CEdgeMixinCollection::getKeyAt(2);
    target->CEdgeMixinCollection::setCurrentId(third);

    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentFaceCommand(face(1, 0, first, ItemKind::Edge)), nullptr));
    EXPECT_EQ(target->CEdgeMixinCollection::getCurrentKey(), first);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 17);
    EXPECT_EQ(recorder.entries[0].details->getItemIdentifier()->path.back(), first);
    controller->Undo();
    EXPECT_EQ(target->CEdgeMixinCollection::getCurrentKey(), third);
    EXPECT_EQ(recorder.entries[1].source, 17);
    controller->Redo();
    EXPECT_EQ(target->CEdgeMixinCollection::getCurrentKey(), first);

    target->CSurfaceMixinCollection::setCurrentId(-1);
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentFaceCommand(face(1, 0, 1, ItemKind::Surface)), nullptr));
    EXPECT_EQ(target->CSurfaceMixinCollection::getCurrentKey(), 1);
    controller->Undo();
    EXPECT_EQ(target->CSurfaceMixinCollection::getCurrentKey(), -1);
    EXPECT_EQ(recorder.entries.back().source, 18);
}

TEST_F(CurrentElementCommandsTest, HoleSelectionAlternatesBetweenTwoHoles)
{
    CSurface* surface = board(0, 0)->CSurfaceMixinCollection::getById(0);
    ASSERT_NE(surface, nullptr);
    const int firstHole = surface->CHoleMixinCollection::add(new CHole, -1);
    const int secondHole = surface->CHoleMixinCollection::add(new CHole, -1);
    surface->CHoleMixinCollection::setCurrentId(firstHole);

    AttributeIdentifier hole;
    static_cast<FaceIdentifier&>(hole) = face(0, 0, 0, ItemKind::Surface);
    hole.path.push_back(secondHole);
    hole.attributeKind = ItemKind::HoleInSurface;
    hole.attributeLevelCount = 1;

    AnnouncementRecorder recorder;
    ICommand* command = createChangeCurrentHoleCommand(hole);
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_EQ(surface->CHoleMixinCollection::getCurrentKey(), secondHole);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 27);
    EXPECT_NE(dynamic_cast<AttributeActionDetails*>(recorder.entries[0].details), nullptr);
    controller->Undo();
    EXPECT_EQ(surface->CHoleMixinCollection::getCurrentKey(), firstHole);
    controller->Redo();
    EXPECT_EQ(surface->CHoleMixinCollection::getCurrentKey(), secondHole);

    // A hole that is gone is not selected; the face keeps its current hole.
    hole.path.back() = secondHole + 10;
    ASSERT_TRUE(controller->executeCommand(createChangeCurrentHoleCommand(hole), nullptr));
    EXPECT_EQ(surface->CHoleMixinCollection::getCurrentKey(), secondHole);
}

TEST_F(CurrentElementCommandsTest, SelectionByTypeFindsTheAncestorOnceAndKeepsIt)
{
    ASSERT_TRUE(select(ItemIdentifier::makeTwoLevels(1, 2, ItemKind::BoardInAssembly)));
    AnnouncementRecorder recorder;
    ASSERT_TRUE(
        controller->executeCommand(createChangeCurrentElementByTypeCommand(ItemKind::Assembly), nullptr));
    EXPECT_EQ(model->getCurrentIdentifier(), ItemIdentifier::makeOneLevel(1, ItemKind::Assembly));
    controller->Undo();
    EXPECT_EQ(model->getCurrentEntity(), board(1, 2));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{5, 6}));

    ICommand* door = createChangeCurrentElementByTypeCommand(ItemKind::DoorInAssembly);
    EXPECT_EQ(door->getChangeSource(), eElementChangeSource::ecsDoor);
    EXPECT_EQ(door->execute(model), nullptr) << "no door above a board of an assembly";
    delete door;
}
