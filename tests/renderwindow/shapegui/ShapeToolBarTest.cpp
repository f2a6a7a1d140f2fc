// The shape toolbar: the line record, tool buttons, grid controls, fraction display and orientation 1.
#include "ViewsTestSupport.h"

#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/shapegui/LineProperties.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

// One record is changed step by step, so each check builds on the one before. Setting length,
// angle or delta holds the first end and moves the second; setting the first end holds the second
// and recomputes length and angle.
TEST(LinePropertiesRecord, EndsLengthAngleAndDeltaStayInStep)
{
    LineProperties line;
    line.setEnds({3, 4}, {3, 4});
    EXPECT_EQ(line.angle, 0.0) << "a line of length 0 has angle 0";
    line.setLength(10);
    EXPECT_EQ(line.second, Ogre::Vector2(13, 4)) << "along the positive first axis";
    // Turns the line about (3, 4) at its length of 10, giving (3, 14). The comparison is
    // approximate because the cosine of 90 degrees does not come out as exactly 0.
    line.setAngle(90);
    EXPECT_NEAR(line.second.x, 3, 1e-5);
    EXPECT_NEAR(line.second.y, 14, 1e-5);
    EXPECT_EQ(line.first, Ogre::Vector2(3, 4));
    // (3, 4) plus (-5, 0) is (-2, 4), a line of length 5 pointing backwards, hence 180 degrees.
    line.setDelta({-5, 0});
    EXPECT_EQ(line.second, Ogre::Vector2(-2, 4));
    EXPECT_DOUBLE_EQ(line.length, 5);
    EXPECT_DOUBLE_EQ(line.angle, 180);
    line.setFirst({-2, 0});
    EXPECT_EQ(line.second, Ogre::Vector2(-2, 4)) << "the second end stays";
    EXPECT_DOUBLE_EQ(line.angle, 90);
}

namespace
{
class ToolBar : public ::testing::Test
{
  protected:
    // Takes the place of SetUp because the tests need different orientations. A test must call it
    // first: until then m_editor and m_bar are null.
    void make(int orientation)
    {
        m_project = viewstest::ProjectTree(new Project());
        m_board = static_cast<Board*>(viewstest::makeBoard(
            m_project.get(), Ogre::Vector3::ZERO,
            orientation == 1 ? Ogre::Vector3(18, 60, 60) : Ogre::Vector3(100, 40, 18), orientation));
        m_editor = std::make_unique<ContourEditor>(m_board);
        // The bar has to be created before getToolBar() is asked for it.
        m_editor->createShapeToolBar();
        m_bar = m_editor->getToolBar();
    }
    // The editor is destroyed before the project that holds its board.
    void TearDown() override
    {
        m_editor.reset();
        m_project.reset();
    }

    viewstest::ViewsEngine m_engine{true};
    viewstest::ProjectTree m_project;
    Board* m_board = nullptr;
    std::unique_ptr<ContourEditor> m_editor;
    ShapeToolBar* m_bar = nullptr;
};
} // namespace

TEST_F(ToolBar, ToolButtonsAreExclusiveAndOneShotsLeaveNoneChecked)
{
    make(0);
    const ShapeToolBarUI& ui = m_bar->ui();
    EXPECT_EQ(m_bar->windowTitle(), "Shape toolbar");
    EXPECT_EQ(ui.mTextEditToolDescription->toPlainText(), "No tool selected");
    ui.mBtnDeletePoint->click();
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolDeletePoint);
    EXPECT_EQ(ui.mTextEditToolDescription->toPlainText(), "Click on a point to delete it.");
    ui.mBtnSelect->click();
    EXPECT_FALSE(ui.mBtnDeletePoint->isChecked());
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolSelect);
    // A second click on the checked button switches the tool off instead of choosing it again.
    ui.mBtnSelect->click();
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolNone);
    EXPECT_EQ(ui.mTextEditToolDescription->toPlainText(), "No tool selected");
    // A tool is chosen first, so that Cancel has a checked button to clear.
    ui.mBtnPointFillet->click();
    ui.mBtnCancel->click();
    for (QPushButton* button : {ui.mBtnInsertPoint, ui.mBtnDeletePoint, ui.mBtnSelect, ui.mBtnPointFillet,
                                ui.mBtnConverToCurve, ui.mBtnConverToSegment, ui.mBtnConvertToSpline})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(m_editor->getToolMode(), ContourEditor::ToolNone);
}

// Metric projects see decimals; the angle box never shows inch fractions.
TEST_F(ToolBar, LengthsFollowTheUnitsAndAnglesStayDegrees)
{
    make(0);
    const ShapeToolBarUI& ui = m_bar->ui();
    m_editor->setToolBarFractionMode(false, false);
    ui.mSpinBoxLength->setExactValue(2.5);
    EXPECT_EQ(ui.mSpinBoxLength->text(), "2.5");
    // The value is not set again: the same 2.5 is merely written as a fraction once the second
    // flag is on.
    m_editor->setToolBarFractionMode(false, true);
    EXPECT_EQ(ui.mSpinBoxLength->text(), "2 1/2");
    ui.mSpinBoxAngle->setExactValue(22.5);
    EXPECT_EQ(ui.mSpinBoxAngle->text(), "22.5");
}

TEST_F(ToolBar, ABoardOfOrientationOneShowsItsEdgeWithExchangedAxes)
{
    make(1);
    OuterContour& outline = m_board->getOuterContour();
    // A triangle whose edge 0 runs from (10, 20) to (40, 20), along the outline's first axis. The
    // click's z = 25 and x = 20 become (25, 20), a place on that edge.
    outline.clear();
    for (Ogre::Vector2 p : {Ogre::Vector2(10, 20), Ogre::Vector2(40, 20), Ogre::Vector2(40, 50)})
        outline.addEdge(p, nullptr, nullptr);
    outline.setPointsDirty();
    outline.update();
    m_editor->setToolMode(ContourEditor::ToolSelect);
    // The click is read as (z, x) for orientation 1.
    m_editor->onMousePress(Ogre::Vector3(20, 0, 25));
    m_editor->onMouseRelease();
    ASSERT_EQ(m_bar->getSelectionKind(), ShapeToolBar::StraightEdge);
    const ShapeToolBarUI& ui = m_bar->ui();
    EXPECT_EQ(ui.mLabelFirstX->text(), "First Front");
    EXPECT_EQ(ui.mLabelFirstY->text(), "First Bottom");
    // The bar shows the outline's (10, 20) as 20 and 10. With the axes exchanged the edge runs
    // along the second one, so its delta of 30 is in Y and its angle reads 90 instead of 0.
    EXPECT_DOUBLE_EQ(ui.mSpinBoxFirstX->value(), 20);
    EXPECT_DOUBLE_EQ(ui.mSpinBoxFirstY->value(), 10);
    EXPECT_DOUBLE_EQ(ui.mSpinBoxSecondY->value(), 40);
    EXPECT_DOUBLE_EQ(ui.mSpinBoxDeltaY->value(), 30);
    EXPECT_DOUBLE_EQ(ui.mSpinBoxAngle->value(), 90);
    // Applying the untouched values must give back the same points, which shows that the exchange
    // is reversed on the way to the outline.
    ui.mBtnUpdateLine->click();
    EXPECT_EQ(outline.getControlPoint(0)->point, Ogre::Vector2(10, 20));
    EXPECT_EQ(outline.getControlPoint(1)->point, Ogre::Vector2(40, 20));
}
