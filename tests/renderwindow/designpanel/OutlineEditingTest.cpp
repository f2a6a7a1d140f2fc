// A scripted mouse session of the outline editor in the design panel's view: a point of a shelf is
// dragged, the shape command is undone and redone through the controller, and the views are shot.
#include "DesignPanelEditingSupport.h"

#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/views/OgreView.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
Ogre::Vector2 modelPoint(const CBoard* board, int k)
{
    const CControlPoint* point = board->getEdgeStartPoint(k);
    return Ogre::Vector2(float(point->getX()), float(point->getY()));
}
} // namespace

TEST(OutlineEditingSession, ADraggedPointBecomesAShapeCommandThatUndoesAndRedoes)
{
    // Plain edges: the fillet below would cut the dowel or meet the round-over of the corner.
    designtest::EditingPanel panel(true);
    CBoard* shelf = panel.selectBoard(5);
    ASSERT_NE(shelf, nullptr);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSurfaceCommand(true), nullptr));
    QApplication::processEvents();
    OgreView* view = panel.firstView();
    auto* editor = dynamic_cast<ContourEditor*>(view->getContourEditor());
    ASSERT_NE(editor, nullptr) << "the running program's maker made the editor";
    ASSERT_NE(editor->getToolBar(), nullptr);
    editor->getToolBar()->ui().mBtnSelect->click();
    view->renderView();

    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    const Ogre::Vector2 corner = node->getOuterContour().getControlPoint(2)->point;
    const Ogre::Vector2 before = modelPoint(shelf, 2);
    const Ogre::Vector2 target = corner - Ogre::Vector2(60.0f, 40.0f);
    designtest::EditingPanel::drag(view, designtest::EditingPanel::pixelOf(view, {corner.x, 0, corner.y}),
                                   designtest::EditingPanel::pixelOf(view, {target.x, 0, target.y}));
    const Ogre::Vector2 after = modelPoint(shelf, 2);
    EXPECT_GT(before.distance(after), 30.0f) << "the model board follows the drag";
    EXPECT_LT(after.distance(node->getOuterContour().getControlPoint(2)->point), 0.01f);
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "outline-editor-dragged.png");

    controller->Undo();
    EXPECT_LT(modelPoint(shelf, 2).distance(before), 1e-4f);
    EXPECT_LT(node->getOuterContour().getControlPoint(2)->point.distance(corner), 1e-4f)
        << "the scene follows";
    view->renderView();
    {
        // The picture agrees: the outline is drawn at the undone corner, not at the dragged one, and
        // the grey fill starts at the outline (it was drawn beside it, at the board's place in its
        // cabinet).
        const QImage picture = viewstest::viewPicture(view);
        viewstest::saveShot(picture, "outline-editor-undone.png");
        auto blueNear = [&](const QPoint& at)
        {
            int count = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                {
                    const QPoint p = at + QPoint(dx, dy);
                    if (!picture.rect().contains(p))
                        continue;
                    const QColor c = picture.pixelColor(p);
                    count += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                }
            return count;
        };
        // Half way along the edge that ends at the corner (the corner itself shows its handle).
        const Ogre::Vector2 edgeMiddle = (node->getOuterContour().getControlPoint(1)->point + corner) * 0.5f;
        const QPoint undone = designtest::EditingPanel::pixelOf(view, {edgeMiddle.x, 0, edgeMiddle.y});
        const QPoint dragged = designtest::EditingPanel::pixelOf(view, {target.x, 0, target.y});
        EXPECT_GT(blueNear(undone), 0) << "the outline shows the undone edge";
        EXPECT_EQ(blueNear(dragged), 0) << "the outline no longer shows the dragged corner";
        const Ogre::Vector2 first = node->getOuterContour().getControlPoint(0)->point;
        const Ogre::Vector2 third = node->getOuterContour().getControlPoint(2)->point;
        const Ogre::Vector2 middle = (first + third) * 0.5f;
        const QPoint inside = designtest::EditingPanel::pixelOf(view, {first.x, 0, middle.y}) + QPoint(4, 0);
        const QPoint outside = designtest::EditingPanel::pixelOf(view, {first.x, 0, middle.y}) - QPoint(4, 0);
        EXPECT_NE(picture.pixelColor(inside), picture.pixelColor(outside))
            << "the fill begins at the outline's edge";
        const QColor fill = picture.pixelColor(designtest::EditingPanel::pixelOf(view, {middle.x, 0, middle.y}));
        EXPECT_EQ(picture.pixelColor(inside), fill) << "just inside the outline is the board's fill";
    }
    controller->Redo();
    EXPECT_LT(modelPoint(shelf, 2).distance(after), 1e-4f);
    EXPECT_LT(node->getOuterContour().getControlPoint(2)->point.distance(after), 0.01f);

    // A fillet on the opposite corner through the toolbar's tool, then the cancel of all changes.
    editor->getToolBar()->ui().mBtnPointFillet->click();
    const Ogre::Vector2 first = node->getOuterContour().getControlPoint(0)->point;
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, {first.x, 0, first.y}));
    EXPECT_EQ(node->getOuterContour().getControlPointCount(), 5);
    EXPECT_EQ(shelf->CControlPointMixinCollection::getCount(), 5);
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "outline-editor-fillet.png");
    editor->getToolBar()->ui().mBtnCancel->click();
    EXPECT_EQ(shelf->CControlPointMixinCollection::getCount(), 4);
    EXPECT_LT(modelPoint(shelf, 2).distance(before), 1e-4f);

    ASSERT_TRUE(controller->executeCommand(createSwitchEditSurfaceCommand(false), nullptr));
    EXPECT_EQ(view->getContourEditor(), nullptr);
}
