// The design panel's scene lives and goes with its window: a window opened after another one closed, in
// the same process, builds its own scene and shows the project in its views, and a closed window leaves
// nothing of its scene registered.
#include "MainWindowFixture.h"

#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/BoardBatches.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QTest>

namespace
{
class WindowLifetime : public MainWindowTest
{
  protected:
    // The fixture installs the scene and the design panel through the composition root.
};
} // namespace

TEST_F(WindowLifetime, AWindowOpenedAgainAfterOneClosedShowsTheProjectInItsViews)
{
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE("window " + std::to_string(round));
        if (round > 1)
        {
            controller->newModel();
            window = std::make_unique<CMainWindow>();
            window->resize(1400, 900);
        }
        window->show();
        openKitchen();
        QTest::qWait(20);

        auto* panel = dynamic_cast<OrgeForm*>(window->centralFrame()->getOrgeForm());
        ASSERT_NE(panel, nullptr);
        // The design panel registers its project node under the bare project kind.
        ItemIdentifier projectId, boardId;
        projectId.itemKind = ItemKind::Project;
        board(0)->makeIdentifier(&boardId);
        SceneRegistry& registry = SceneRegistry::getInstance();
        EXPECT_EQ(registry.findObject(projectId), panel->getProjectNode());
        Board* node = registry.findBoard(boardId);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->getSceneNode(), nullptr);
        EXPECT_TRUE(node->getSceneNode()->isInSceneGraph());
        OgreViewLayout* layout = panel->getViewLayout();
        ASSERT_NE(layout, nullptr);
        EXPECT_GT(layout->getArrangedViewCount(), 0);
        EXPECT_EQ(layout->getRootObject(), panel->getProjectNode());
        BoardBatches::getInstance().update();
        EXPECT_GT(BoardBatches::getInstance().getBatchCount(), 0);

        window.reset();
        EXPECT_EQ(registry.findObject(projectId), nullptr);
        EXPECT_EQ(registry.findBoard(boardId), nullptr);
        EXPECT_EQ(BoardBatches::getInstance().getBatchCount(), 0);
    }
}
