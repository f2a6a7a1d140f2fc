// Picks in the design panel's views made current through one nested command (the face that loses the
// selection cleared first), and the explode mode and graphical options followed by the views: undo,
// redo, a level change out of the exploded assembly and a new explosion distance.
#include "DesignPanelEditingSupport.h"

#include "commands/CToggleExplodeModeCommand.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <OGRE/OgreSceneNode.h>

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
constexpr int EdgePick = 64;
constexpr int BoardPick = 32;

CAssembly* firstCabinet()
{
    return getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
}

Board* nodeOf(const CBoard* board)
{
    ItemIdentifier id;
    return board && board->makeIdentifier(&id) ? SceneRegistry::getInstance().findBoard(id) : nullptr;
}

std::vector<Ogre::Vector3> partPositions(Object* assembly)
{
    std::vector<Ogre::Vector3> positions;
    for (Object* part : assembly->getChildren())
        positions.push_back(part->getSceneNode()->_getDerivedPosition());
    return positions;
}

float largestMove(const std::vector<Ogre::Vector3>& before, const std::vector<Ogre::Vector3>& after)
{
    float largest = 0.0f;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        largest = std::max(largest, before[i].distance(after[i]));
    return largest;
}

int undoSteps()
{
    int steps = 0;
    while (getController()->canUndo() && steps < 1000)
    {
        getController()->Undo();
        ++steps;
    }
    for (int i = 0; i < steps; ++i)
        getController()->Redo();
    return steps;
}
} // namespace

TEST(PanelSelection, AnEdgePickMakesTheFaceCurrentAndAPickElsewhereClearsIt)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    CBoard* shelf = panel.selectBoard(5);
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(OrgeForm::itemKindOfObject(node), ItemKind::BoardInAssembly);
    EXPECT_EQ(OrgeForm::itemKindOfObject(node->getParent()), ItemKind::Assembly);

    // A click on edge 2: the board's current edge, in one undoable step.
    const int before = undoSteps();
    SelectionManager::ActionData edge;
    edge.selected[0].push_back(SelectionItem(2, node, EdgePick));
    form->onSelectionChanged(edge);
    EXPECT_EQ(shelf->CEdgeMixinCollection::getCurrentEdgeIndex(), 2);
    EXPECT_EQ(undoSteps(), before + 1);

    // A click on another board while the edge is selected: one nested command that first leaves the
    // shelf without a current edge and then makes the other board current.
    CBoard* side = firstCabinet()->CBoardMixinCollection::getAt(0, nullptr);
    SelectionManager::ActionData other;
    other.selected[0].push_back(SelectionItem(-1, nodeOf(side), BoardPick));
    other.deselected[0].push_back(SelectionItem(2, node, EdgePick));
    QSignalSpy deselected(form, &OrgeForm::deselectAll);
    form->onSelectionChanged(other);
    EXPECT_EQ(deselected.count(), 0);
    EXPECT_EQ(shelf->CEdgeMixinCollection::getCurrentEdgeIndex(), -1);
    ItemIdentifier sideId;
    ASSERT_TRUE(side->makeIdentifier(&sideId));
    EXPECT_EQ(getController()->getModel()->getCurrentIdentifier(), sideId);
    EXPECT_EQ(undoSteps(), before + 2);
    // Undone as one step: the shelf and its edge 2 are current again.
    getController()->Undo();
    EXPECT_EQ(shelf->CEdgeMixinCollection::getCurrentEdgeIndex(), 2);

    // A click on empty space deselecting a board: deselectAll(), and no command.
    SelectionManager::ActionData empty;
    empty.deselected[0].push_back(SelectionItem(-1, nodeOf(side), BoardPick));
    form->onSelectionChanged(empty);
    EXPECT_EQ(deselected.count(), 1);
    EXPECT_EQ(undoSteps(), before + 1);
}

TEST(PanelExplode, TheViewsFollowTheExplodeFlagThroughUndoRedoLevelsAndANewDistance)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    OgreViewLayout* layout = form->getViewLayout();
    panel.selectAssembly();
    IController* controller = getController();
    ASSERT_FALSE(layout->isExploded());

    // The command alone (as undo and redo run it) explodes and gathers the views.
    ASSERT_TRUE(controller->executeCommand(createToggleExplodeModeCommand(true), nullptr));
    EXPECT_TRUE(firstCabinet()->isExploded());
    EXPECT_TRUE(layout->isExploded());
    controller->Undo();
    EXPECT_FALSE(layout->isExploded());
    controller->Redo();
    EXPECT_TRUE(layout->isExploded());

    // Out of the exploded assembly to a board: the level change ends the explosion in the model and the
    // views; back at the assembly it stays off until the user explodes it again.
    Board* shelfNode = nodeOf(panel.selectBoard(5));
    ASSERT_NE(shelfNode, nullptr);
    EXPECT_FALSE(firstCabinet()->isExploded());
    EXPECT_FALSE(layout->isExploded());
    panel.selectAssembly();
    EXPECT_FALSE(layout->isExploded());
    // An assembly that is exploded when its level is entered is laid out exploded for it.
    firstCabinet()->setExploded(true);
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    EXPECT_TRUE(layout->isExploded());
    layout->getView(1)->renderView();
    viewstest::saveShot(viewstest::layoutPicture(layout), "explode-distance-5.png");

    // A new explosion distance (the graphical options' command writes it into the view settings and
    // announces it) moves the parts at once.
    ViewSettings* settings = ViewSettings::getInstance();
    const std::vector<Ogre::Vector3> at5 = partPositions(shelfNode->getParent());
    const float distance = settings->explosionDistance;
    settings->explosionDistance = distance * 2.0f;
    controller->notifyModelChanged(eElementChangeSource::ecsGraphicalOptions, nullptr);
    EXPECT_GT(largestMove(at5, partPositions(shelfNode->getParent())), 1.0f) << "the parts moved apart further";
    EXPECT_TRUE(layout->isExploded());
    layout->getView(1)->renderView();
    viewstest::saveShot(viewstest::layoutPicture(layout), "explode-distance-10.png");
    settings->explosionDistance = distance;
    controller->notifyModelChanged(eElementChangeSource::ecsGraphicalOptions, nullptr);
    EXPECT_LT(largestMove(at5, partPositions(shelfNode->getParent())), 0.01f);
}
