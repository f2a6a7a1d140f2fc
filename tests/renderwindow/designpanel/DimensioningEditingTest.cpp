// A scripted dimensioning session in the design panel's front view: a new drawing, a line placed with
// the location tool between two corners of a side, undone and redone through the controller, saved
// under a name and closed; then a drawing closed without saving takes its line and itself back.
#include "DesignPanelEditingSupport.h"

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/dimensioning/DimensioningToolbar.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/View.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
constexpr int FrontView = 3;

// The world point of candidate i of a board, as the coordinator builds it.
Ogre::Vector3 candidateInWorld(Board* board, int i)
{
    std::vector<Ogre::Vector3> points;
    ViewDimensioningCoordinator::collectSnapPoints(board, points, nullptr);
    const Ogre::Vector3 model = points[size_t(i)] + board->getPosition();
    return board->getParent()->getSceneNode()->_getFullTransform() * Object::swapYZ(model);
}

CDimensionDrawingMixinCollection* assemblyDrawings()
{
    return getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
}
} // namespace

TEST(DimensioningSession, ALinePlacedInTheViewIsACommandThatUndoesRedoesAndIsSaved)
{
    designtest::EditingPanel panel;
    panel.selectAssembly();
    OrgeForm* form = panel.form();
    OgreView* view = form->getViewLayout()->getView(FrontView);
    ASSERT_NE(view, nullptr);
    view->renderView();
    form->onInsertDimDrawing(FrontView);
    QApplication::processEvents();
    DimensioningToolbar* toolbar = form->getDimensioningToolbar(FrontView);
    ViewDimensioningCoordinator* coordinator = form->getDimensioningCoordinator(FrontView);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(coordinator, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(coordinator->isEnabled());
    EXPECT_TRUE(view->isDimensioning());
    CDimensionDrawingMixinCollection* drawings = assemblyDrawings();
    ASSERT_EQ(drawings->getCount(), 1);
    CDimensionDrawing* drawing = drawings->getAt(0, nullptr);
    view->renderView();

    toolbar->pushButtonLocation->click();
    EXPECT_EQ(coordinator->getToolMode(), ViewDimensioningCoordinator::Location);
    // The left side of the cabinet: its bottom and top front corners.
    Board* side = nullptr;
    for (Object* child : form->getViewLayout()->getView(FrontView)->getFocusedObject()->getChildren())
        if ((side = dynamic_cast<Board*>(child)))
            break;
    ASSERT_NE(side, nullptr);
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 0)));
    EXPECT_EQ(coordinator->getPickCount(), 1);
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 1)));
    ASSERT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1) << "the insertion became a command";
    ASSERT_EQ(coordinator->getItems().size(), 1u);
    EXPECT_GE(coordinator->lineIdAt(0), 0) << "the line's key is mapped";
    EXPECT_TRUE(toolbar->hasChanges());
    const DimensionItem item = coordinator->getItems().front();
    // Front and back corners show at one pixel in a front view: the height is what the line measures.
    EXPECT_NEAR(std::fabs(item.secondPoint.z - item.firstPoint.z), side->getSize().z, 0.01f);
    // The Select tool drags the line aside: an update command with the new offset.
    toolbar->pushButtonSelect->click();
    view->renderView();
    const QPoint middle = (designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 0)) +
                           designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 1))) /
                          2;
    designtest::EditingPanel::drag(view, middle, middle + QPoint(60, 0));
    const CDimensionLine* stored = drawing->CDimensionLineMixinCollection::getAt(0, nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_GT(std::fabs(stored->getOffset()), 10.0) << "the drag became an update command";
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "dimensioning-line.png");
    getController()->Undo();

    getController()->Undo();
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 0);
    EXPECT_TRUE(coordinator->getItems().empty());
    getController()->Redo();
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1);
    ASSERT_EQ(coordinator->getItems().size(), 1u);
    EXPECT_NEAR(coordinator->getItems().front().length, item.length, 1e-3f) << "rebuilt from the model";

    form->setNameAsker(
        [](ViewType, const QString& base, const QString&, QString& name)
        {
            name = base + "_Front_1";
            return true;
        });
    toolbar->pushButtonOK->click();
    EXPECT_FALSE(drawing->getName().empty());
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(coordinator->isEnabled());
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1) << "saved lines stay";

    // A second drawing closed without saving takes its line and itself back.
    form->onInsertDimDrawing(FrontView);
    ASSERT_EQ(drawings->getCount(), 2);
    toolbar->pushButtonLocation->click();
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 0)));
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, candidateInWorld(side, 1)));
    platform::ScopedMessagePresenter answerNo([](const platform::MessageRequest&) { return platform::No; });
    toolbar->pushButtonCancel->click();
    EXPECT_EQ(drawings->getCount(), 1);
    EXPECT_FALSE(coordinator->isEnabled());
}

// A front-view dimension from the carcass's left outer corner to its right outer corner measures the
// cabinet's width, at the panel's zoom and zoomed out until a side's thickness is a few pixels; the marker
// shown before each click is the point the line takes. Shift pressed with the pointer still on the right
// side's top corner constrains the pick to the first point's column: the marker moves there at once.
TEST(DimensioningSession, CarcassCornerToCarcassCornerMeasuresTheWidth)
{
    designtest::EditingPanel panel;
    panel.selectAssembly();
    OrgeForm* form = panel.form();
    OgreView* view = form->getViewLayout()->getView(FrontView);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getViewType(), View::Front);
    view->renderView();
    form->onInsertDimDrawing(FrontView);
    QApplication::processEvents();
    DimensioningToolbar* toolbar = form->getDimensioningToolbar(FrontView);
    ViewDimensioningCoordinator* coordinator = form->getDimensioningCoordinator(FrontView);
    ASSERT_NE(coordinator, nullptr);
    std::vector<Board*> sides;
    for (Object* child : view->getFocusedObject()->getChildren())
        if (auto* board = dynamic_cast<Board*>(child); board && board->getOrientation() == ThicknessAxis::Vertical)
            sides.push_back(board);
    ASSERT_GE(sides.size(), 2u);
    std::sort(sides.begin(), sides.end(),
              [](Board* a, Board* b) { return a->getPosition().x < b->getPosition().x; });
    Board* left = sides.front();
    Board* right = sides.back();
    const int n = left->getOuterContour().getControlPointCount();
    const float width = view->getFocusedObject()->getSize().x;
    const float height = left->getSize().z;
    const float ortho = view->getCamera()->getOrthoWindowWidth();
    struct Row
    {
        float zoom;
        bool shift;
        float across, up;
    };
    for (const Row& row : {Row{1.0f, false, width, 0.0f}, Row{8.0f, false, width, 0.0f},
                           Row{1.0f, true, 0.0f, height}})
    {
        SCOPED_TRACE(testing::Message() << "zoom " << row.zoom << (row.shift ? ", Shift" : ""));
        view->getCamera()->setOrthoWindowWidth(ortho * row.zoom);
        view->renderView();
        toolbar->pushButtonLocation->click();
        const size_t before = coordinator->getItems().size();
        // The left side's outer face is at its thickness 0, the right side's at its full thickness;
        // the right end is its top corner for the Shift row.
        Ogre::Vector3 marker[2];
        const Ogre::Vector3 ends[2] = {candidateInWorld(left, 0), candidateInWorld(right, row.shift ? n + 1 : n)};
        for (int r = 0; r < 2; ++r)
        {
            const QPoint at = designtest::EditingPanel::pixelOf(view, ends[r]);
            designtest::EditingPanel::move(view, at);
            if (r == 1 && row.shift)
            {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
                QApplication::sendEvent(view, &press);
            }
            marker[r] = coordinator->getPendingLine().firstPoint;
            designtest::EditingPanel::click(view, at);
        }
        if (row.shift)
        {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
            QApplication::sendEvent(view, &release);
        }
        ASSERT_EQ(coordinator->getItems().size(), before + 1);
        const DimensionItem& item = coordinator->getItems().back();
        EXPECT_NEAR(std::fabs(item.secondPoint.x - item.firstPoint.x), row.across, 0.01f);
        EXPECT_NEAR(std::fabs(item.secondPoint.z - item.firstPoint.z), row.up, 0.01f);
        EXPECT_LT(Object::swapYZ(item.firstPoint).distance(marker[0]), 0.01f);
        EXPECT_LT(Object::swapYZ(item.secondPoint).distance(marker[1]), 0.01f);
    }
    view->getCamera()->setOrthoWindowWidth(ortho);
}
