// A scripted mouse session of the slanting editor in the design panel's view: an edge is picked by its
// handle, a vertical angle is applied from the panel, and the slant command is undone and redone.
#include "DesignPanelEditingSupport.h"

#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QApplication>
#include <QPushButton>

#include "platform/UserMessages.h"
#include "model/CSlantingData.h"
#include <QCheckBox>
#include "renderwindow/scene/BoardShape.h"
#include "renderwindow/scene/Board.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SlantingSession, APickedEdgeSlantedFromThePanelUndoesAndRedoes)
{
    designtest::EditingPanel panel;
    CBoard* shelf = panel.selectBoard(5);
    ASSERT_NE(shelf, nullptr);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    ASSERT_NE(editor, nullptr) << "the running program's maker made the editor";
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(editor->getEdge(), 0);

    designtest::EditingPanel::click(view,
                                    designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    EXPECT_EQ(editor->getEdge(), 1) << "the handle of edge 1 was picked";

    widget->mSpinBoxVerAngle->setValue(8.0);
    ASSERT_TRUE(widget->mBtnApply->isEnabled());
    widget->mBtnApply->click();
    EXPECT_NE(shelf->getSlantingData(), nullptr) << "the slant command wrote the model board";
    EXPECT_TRUE(node->isSlanted(false));
    view->renderView();
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "slanting-editor-applied.png");

    controller->Undo();
    EXPECT_EQ(shelf->getSlantingData(), nullptr);
    EXPECT_FALSE(node->isSlanted(true)) << "the scene board follows the undo";
    EXPECT_EQ(node->getShape().getLocalSize().y, 18.0f);
    controller->Redo();
    EXPECT_NE(shelf->getSlantingData(), nullptr);
    EXPECT_TRUE(node->isSlanted(false));
    EXPECT_NEAR(widget->mSpinBoxVerAngle->value(), 8.0, 1e-3) << "the panel reloads after the redo";

    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    EXPECT_EQ(layout->getSlantingEditor(), nullptr);
    // The main window deletes the panel when the mode ends.
    delete widget;
}

// A 2 degree slant on a shelf keeps its sizes in their places: the box the panels show after the slant
// has the shelf's thickness as its height and its depth as its depth (the two came out exchanged).
TEST(SlantingSession, ASmallSlantKeepsTheShelfsHeightAndDepth)
{
    designtest::EditingPanel panel;
    CBoard* shelf = panel.selectBoard(5);
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->getThicknessDirection(), 0) << "a shelf";
    double location[3], before[3];
    shelf->getEffectiveLocationAndDimensions(location, before);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    designtest::EditingPanel::click(view,
                                    designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    widget->mSpinBoxVerAngle->setValue(2.0);
    widget->mBtnApply->click();
    ASSERT_TRUE(shelf->hasNonZeroSlant());
    double after[3];
    shelf->getEffectiveLocationAndDimensions(location, after);
    // Slanted by 2 degrees along its depth the shelf's box grows in height by about its depth times
    // sin 2 degrees and its thickness, no more.
    const double rise = before[2] * std::sin(2.0 * M_PI / 180.0);
    EXPECT_GE(after[0], before[0] - 0.01) << "height " << after[0] << " was " << before[0];
    EXPECT_LE(after[0], 2.0 * before[0] + rise) << "height " << after[0] << " was " << before[0];
    EXPECT_NEAR(after[2], before[2], 0.05 * before[2]) << "depth " << after[2] << " was " << before[2];
    EXPECT_NEAR(after[1], before[1], 0.1 * before[1]) << "width " << after[1] << " was " << before[1];
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}

// A full-height side (720 in a 720 cabinet) tilted 5 degrees towards the inside. Untrimmed, its bottom
// corner goes below the cabinet by the thickness times sin 5 degrees and the editor refuses it; with Trim
// Edges it stands on the bottom and is taken. The slant keeps one size for the board: the slanting data
// holds its dimensions in their places (height, width, depth), the real dimensions are the same with the
// slanted thickness, and the parts list and cutting layout read them (the reference sizes came out in the
// scene's order, 18 x 560 x 720, so a side was listed 560 thick and fitted no sheet).
TEST(SlantingSession, AFullHeightSideSlantedWithTrimKeepsItsSizesInTheirPlaces)
{
    designtest::EditingPanel panel;
    CBoard* side = panel.selectBoard(0);
    ASSERT_EQ(side->getThicknessDirection(), 1);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    ASSERT_EQ(editor->getEdge(), 1);

    widget->mSpinBoxVerAngle->setValue(5.0);
    widget->mBtnApply->click();
    EXPECT_FALSE(side->hasNonZeroSlant());
    ASSERT_FALSE(panel.messages().empty());
    EXPECT_EQ(panel.messages().back().text, "Board goes outside the assembly.");

    widget->mCheckBoxTrimEdges->setChecked(true);
    widget->mSpinBoxVerAngle->setValue(5.0);
    widget->mBtnApply->click();
    ASSERT_TRUE(side->hasNonZeroSlant()) << "trimmed, the side stands on the cabinet's bottom";
    const CSlantingData* data = static_cast<const CBoard*>(side)->getSlantingData();
    ASSERT_NE(data, nullptr);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension0(), 720.0);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension1(), 18.0);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension2(), 560.0);
    EXPECT_NEAR(side->getRealDimension(0), 720.0, 1e-6);
    EXPECT_NEAR(side->getRealDimension(1), 18.0 / std::cos(5.0 * M_PI / 180.0), 0.01) << "the slanted thickness";
    EXPECT_NEAR(side->getRealDimension(2), 560.0, 1e-6);
    // The box it takes in the cabinet: as high and deep as before, as wide as its lean.
    double location[3], box[3];
    side->getEffectiveLocationAndDimensions(location, box);
    EXPECT_NEAR(box[0], 720.0, 0.01);
    EXPECT_NEAR(box[2], 560.0, 0.01);
    EXPECT_NEAR(box[1], 18.0 / std::cos(5.0 * M_PI / 180.0) + 720.0 * std::tan(5.0 * M_PI / 180.0), 0.5);
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "slanted-full-height-side.png");
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}
