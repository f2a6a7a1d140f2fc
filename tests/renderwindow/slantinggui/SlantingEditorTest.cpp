// The slanting editor and its panel on the bottom board of a cabinet.
#include "ViewsTestSupport.h"

#include "codes/KindValue.h"
#include "platform/UserMessages.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class Slanting : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_project = viewstest::makeCabinets();
        m_cabinet = m_project->getChildren().front();
        // The cabinet's bottom: 76 wide, 56 deep, 2 thick, lying flat at x = 2.
        m_board = dynamic_cast<Board*>(*std::next(m_cabinet->getChildren().begin(), 2));
        // The cast gives null if the third child is not a board. A fatal failure in SetUp keeps
        // the test body from running, so the bodies can use m_board without a check.
        ASSERT_NE(m_board, nullptr);
        ASSERT_EQ(m_board->getOrientation(), ThicknessAxis::Horizontal);
        m_editor = std::make_unique<SlantingEditor>(m_board);
        m_editor->showPanel();
        // showPanel() must have run for the panel to be there. From here on the fixture's pointer
        // owns the panel and deletes it.
        m_panel.reset(m_editor->getSlantingPanel());
    }

    // Taken down against the order of creation: the panel belongs to the editor's work, and the
    // editor points to a board in the project's tree.
    void TearDown() override
    {
        m_panel.reset();
        m_editor.reset();
        m_project.reset();
    }

    std::string lastWarning()
    {
        const auto& messages = m_engine.messages();
        std::string text;
        // Looks just at messages that came after the previous call and keeps the last matching
        // one.
        for (size_t i = m_seen; i < messages.size(); ++i)
            if (!messages[i].isLogLine && messages[i].title == "Warning")
                text = messages[i].text;
        m_seen = messages.size();
        return text;
    }

    // Fills in the boxes and nothing more; the board is slanted when Apply is clicked.
    void setAngles(double horizontal, double vertical)
    {
        m_panel->mSpinBoxHorAngle->setValue(horizontal);
        m_panel->mSpinBoxVerAngle->setValue(vertical);
    }

    // First member, hence destroyed last, after the panel, the editor and the project.
    viewstest::ViewsEngine m_engine{true};
    viewstest::ProjectTree m_project;
    Object* m_cabinet = nullptr;
    Board* m_board = nullptr;
    std::unique_ptr<SlantingEditor> m_editor;
    std::unique_ptr<SlantingWidget> m_panel;
    size_t m_seen = 0;
};
} // namespace

// Opposite edges share their labels: 0 and 2 have one pair, 1 and 3 the other. Apply stays
// disabled because the boxes still show what the board has.
TEST_F(Slanting, AnUnslantedBoardLoadsZeroAnglesOnEveryEdgeWithTheEdgesLabels)
{
    const char* expected[4][2] = {{"Left-Right Slant", "Bottom-Top Slant"},
                                  {"Front-Back Slant", "Bottom-Top Slant"},
                                  {"Left-Right Slant", "Bottom-Top Slant"},
                                  {"Front-Back Slant", "Bottom-Top Slant"}};
    for (int edge = 0; edge < 4; ++edge)
    {
        m_editor->setEdge(edge);
        // Choosing an edge is followed by refresh(), which loads that edge's angles and labels
        // into the panel.
        m_panel->refresh();
        EXPECT_EQ(m_panel->mSpinBoxHorAngle->value(), 0.0) << edge;
        EXPECT_EQ(m_panel->mSpinBoxVerAngle->value(), 0.0) << edge;
        EXPECT_EQ(m_panel->mLabelHorAngle->text().toStdString(), expected[edge][0]) << edge;
        EXPECT_EQ(m_panel->mLabelVerAngle->text().toStdString(), expected[edge][1]) << edge;
        EXPECT_FALSE(m_panel->mBtnApply->isEnabled());
    }
    QString h, v;
    // The labels depend on orientation and edge alone, so the other two orientations are asked for
    // without building a board. The texts come back through the last two arguments.
    SlantingWidget::angleLabels(ThicknessAxis::Flat, 1, h, v);
    EXPECT_EQ(h, "Bottom-Top Slant");
    EXPECT_EQ(v, "Front-Back Slant");
    SlantingWidget::angleLabels(ThicknessAxis::Vertical, 0, h, v);
    EXPECT_EQ(h, "Bottom-Top Slant");
    EXPECT_EQ(v, "Left-Right Slant");
}

// An imperial project's fraction mode reaches the panel too: its angles stay decimal degrees.
TEST_F(Slanting, TheAnglesShowDecimalDegreesWhateverTheProjectsUnits)
{
    const struct
    {
        bool lock;
        bool fraction;
    } units[] = {{false, false}, {false, true}, {true, true}, {true, false}};
    // Runs through the four combinations of lock and fraction. The angles are set after the mode
    // calls, so their texts are written under the mode being tried.
    for (const auto& u : units)
    {
        SCOPED_TRACE(testing::Message() << "lock " << u.lock << ", fraction " << u.fraction);
        m_panel->lockFractionMode(u.lock);
        m_panel->setFractionMode(u.fraction);
        setAngles(22.5, -0.25);
        for (Widgets::FractionSpinBoxRW* box : {m_panel->mSpinBoxHorAngle, m_panel->mSpinBoxVerAngle})
        {
            EXPECT_FALSE(box->isFractionMode());
            EXPECT_FALSE(box->isFractionLocked());
        }
        EXPECT_EQ(m_panel->mSpinBoxHorAngle->text().toStdString(), "22.5");
        EXPECT_EQ(m_panel->mSpinBoxVerAngle->text().toStdString(), "-0.25");
    }
}

// Follows one slant from the panel to the board and back: Apply slants the board, the signal
// reports it, and the boxes are loaded again from the result.
TEST_F(Slanting, AppliedAnglesComeBackFromTheSlantedCornersAndAnnounceOneSlant)
{
    QSignalSpy spy(m_editor.get(), &OgreSlantingEditor::slantingChanged);
    m_editor->setEdge(1);
    m_panel->refresh();
    // A disabled button ignores the click, so no signal comes out.
    m_panel->mBtnApply->click();
    EXPECT_EQ(spy.count(), 0) << "unchanged values apply nothing";
    setAngles(0, 10);
    EXPECT_TRUE(m_panel->mBtnApply->isEnabled());
    m_panel->mBtnApply->click();
    ASSERT_EQ(spy.count(), 1) << lastWarning();
    EXPECT_TRUE(m_board->isSlanted(false));
    EXPECT_FALSE(m_panel->mBtnApply->isEnabled());
    // The angles are worked out again from the slanted corners, so they match within rounding and
    // not exactly.
    EXPECT_NEAR(m_panel->mSpinBoxVerAngle->value(), 10.0, 1e-3);
    EXPECT_NEAR(m_panel->mSpinBoxHorAngle->value(), 0.0, 1e-3);
    const auto data = spy.at(0).at(0).value<SlantingActionData>();
    // The record gives the slant as a rise and not as an angle; for 10 degrees it is about 13.4.
    EXPECT_EQ(data.slant.edge, 1);
    // The rise across the 76 wide board is 76 tan 10 degrees.
    EXPECT_NEAR(data.slant.rise, 76.0 * std::tan(10.0 * M_PI / 180.0), 1e-3);
    EXPECT_EQ(m_editor->getHandleColour(1), Ogre::ColourValue(0.6f, 0.6f, 0, 1));
}

TEST_F(Slanting, AnAngleGivingAnOffsetBelowTheToleranceAppliesNoSlant)
{
    m_editor->setEdge(1);
    m_panel->refresh();
    // Over a width of 76 this angle gives an offset of about 0.000066, which is treated as no
    // slant at all.
    setAngles(0, 0.00005);
    m_panel->mBtnApply->click();
    EXPECT_FALSE(m_board->isSlanted(true));
}

// A board keeps one slanted edge, so slanting another one replaces the first slant. The question
// comes before that, and Cancel must leave both the old slant and the typed angles.
TEST_F(Slanting, SlantingAnotherEdgeAsksFirstAndCancelKeepsTheSlant)
{
    m_editor->setEdge(1);
    m_panel->refresh();
    setAngles(0, 10);
    m_panel->mBtnApply->click();
    ASSERT_TRUE(m_board->isSlanted(false));
    EXPECT_FALSE(m_editor->needsResetWarning(1, 5, 5, 0)) << "the same edge";
    // The last argument is 7 here and still calls for no question while both angles are zero.
    EXPECT_FALSE(m_editor->needsResetWarning(2, 0, 0, 7)) << "zero angles";
    EXPECT_TRUE(m_editor->needsResetWarning(2, 0, 3, 0));

    int asked = 0;
    // Answers message boxes for as long as this object lives. The test thus runs without a user,
    // and the count shows that the question came exactly once.
    platform::ScopedMessagePresenter answer(
        [&](const platform::MessageRequest& request)
        {
            ++asked;
            EXPECT_EQ(request.title, "Warning");
            return platform::Cancel;
        });
    m_editor->setEdge(2);
    setAngles(0, 5);
    m_panel->mBtnApply->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_board->getShape().getSlantEdge(), 1) << "Cancel keeps the slant";
    // The typed 5 degrees were not applied, so the panel still differs from the board and Apply
    // remains open.
    EXPECT_TRUE(m_panel->mBtnApply->isEnabled());
}

// Measures the slanted board first and then sizes the parent around that measure, so the limit is
// tested without a fixed number for the reach.
TEST_F(Slanting, TheParentsBoxIsCheckedWithinATolerance)
{
    m_editor->setEdge(1);
    m_panel->refresh();
    // First in a roomy cabinet, to learn how far the slant reaches.
    const Ogre::Vector3 size = m_cabinet->getSize();
    m_cabinet->setSize(Ogre::Vector3(1000, 1000, 1000));
    ASSERT_TRUE(m_editor->applyAndVerify(1, false, false, false, 0.0f, 20.0f, 0.0f));
    const Ogre::AxisAlignedBox box = m_board->getShape().getBoundingBox(true);
    // Zero angles take the slant away again, so the next attempt starts from the plain board.
    ASSERT_TRUE(m_editor->applyAndVerify(1, false, false, false, 0.0f, 0.0f, 0.0f));
    (void)size;
    // The parent's scene size: (x, y up, z) of its model (x, y, z up).
    const Ogre::Vector3 reach = box.getMaximum();
    // A parent wider than the reach by 0.0005 accepts the slant, and one narrower by 0.002 refuses
    // it, so the tolerance is smaller than 0.002.
    m_cabinet->setSize(Ogre::Vector3(reach.x + 0.0005f, 1000, 1000));
    EXPECT_TRUE(m_editor->applyAndVerify(1, false, false, false, 0.0f, 20.0f, 0.0f)) << lastWarning();
    ASSERT_TRUE(m_editor->applyAndVerify(1, false, false, false, 0.0f, 0.0f, 0.0f));
    m_cabinet->setSize(Ogre::Vector3(reach.x - 0.002f, 1000, 1000));
    // Created after the accepted slants, so it counts signals of the refused one alone.
    QSignalSpy spy(m_editor.get(), &OgreSlantingEditor::slantingChanged);
    EXPECT_FALSE(m_editor->applyAndVerify(1, false, false, false, 0.0f, 20.0f, 0.0f));
    EXPECT_EQ(lastWarning(), "Board goes outside the assembly.");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(m_board->isSlanted(true)) << "the refused slant is taken back";
}

TEST_F(Slanting, ABoardThatDoesNotFitTheSheetIsRefusedUnlessItLeavesItsParent)
{
    // The board measures 76 by 56 and the sheet 50 by 60, so the 76 fits in neither direction.
    m_editor->setMaterialFit(BoardGrain::NoGrain, MaterialGrain::None, Ogre::Vector3(2, 50, 60));
    EXPECT_FALSE(m_editor->applyAndVerify(1, false, false, false, 5.0f, 0.0f, 0.0f));
    EXPECT_EQ(lastWarning(), "Board does not fit into the material selected.");
    EXPECT_EQ(m_board->getShape().getLocalSize(), Ogre::Vector3(76, 2, 56))
        << "the refused slant is taken back";
    // The same slant with a larger sheet passes, which shows that the sheet was the cause of the
    // refusal.
    m_editor->setMaterialFit(BoardGrain::NoGrain, MaterialGrain::None, Ogre::Vector3(2, 2000, 3000));
    EXPECT_TRUE(m_editor->applyAndVerify(1, false, false, false, 5.0f, 0.0f, 0.0f));

    using G = BoardGrain;
    using M = MaterialGrain;
    // With no grain the board may be turned, so 76 by 56 fits both 60 by 80 and 80 by 60. With
    // grain the direction is bound: 76 along the sheet's 80 fits, 76 along its 60 does not, and
    // laying the 56 along the 80 leaves the 76 against the 60. A sheet of size zero sets no limit.
    const struct
    {
        BoardGrain grain;
        MaterialGrain materialGrain;
        Ogre::Vector3 local, sheet;
        bool fits;
    } cases[] = {{G::NoGrain, M::None, {76, 2, 56}, {2, 60, 80}, true},
                 {G::NoGrain, M::None, {76, 2, 56}, {2, 80, 60}, true},
                 {G::AlongWidth, M::AlongSheetLength, {76, 2, 56}, {2, 60, 80}, true},
                 {G::AlongWidth, M::AlongSheetWidth, {76, 2, 56}, {2, 60, 80}, false},
                 {G::AlongHeight, M::AlongSheetLength, {76, 2, 56}, {2, 60, 80}, false},
                 {G::AlongDepth, M::AlongSheetLength, {76, 2, 56}, {0, 0, 0}, true}};
    for (const auto& c : cases)
    {
        SlantingMaterialFit fit{c.grain, c.materialGrain, c.sheet};
        EXPECT_EQ(fit.fits(ThicknessAxis::Horizontal, c.local), c.fits)
            << kindValue(c.grain) << " " << kindValue(c.materialGrain) << " " << c.sheet;
    }
}

// Switching to an arc resets the horizontal angle to 0 and locks it together with the trim boxes.
// Switching back unlocks them again.
TEST_F(Slanting, ArcSlantingTakesTheHorizontalAngleAndTheTrimOptionsAway)
{
    // Checked before the arc is switched on, because the second trim box is enabled again later
    // just on account of this one.
    m_panel->mCheckBoxTrimEdges->setChecked(true);
    m_panel->mSpinBoxHorAngle->setValue(12);
    m_panel->mCheckBoxArcSlanting->setChecked(true);
    EXPECT_EQ(m_panel->mSpinBoxHorAngle->value(), 0.0);
    EXPECT_FALSE(m_panel->mSpinBoxHorAngle->isEnabled());
    EXPECT_FALSE(m_panel->mCheckBoxTrimEdges->isEnabled());
    EXPECT_FALSE(m_panel->mCheckBoxTrimSelEdgeOpDir->isEnabled());
    EXPECT_TRUE(m_editor->isArc());
    m_panel->mCheckBoxArcSlanting->setChecked(false);
    EXPECT_TRUE(m_panel->mSpinBoxHorAngle->isEnabled());
    EXPECT_TRUE(m_panel->mCheckBoxTrimSelEdgeOpDir->isEnabled()) << "Trim Edges is checked";

    // The text chosen in the list becomes the step of the angle box.
    m_panel->mSingleStepAmountComboBox->setCurrentText("0.1");
    EXPECT_DOUBLE_EQ(m_panel->mSpinBoxVerAngle->singleStep(), 0.1);
    // 95 is beyond the box's range and is held at its upper end of 89 degrees.
    m_panel->mSpinBoxVerAngle->setValue(95);
    EXPECT_EQ(m_panel->mSpinBoxVerAngle->value(), 89.0);
    // Degrees, not inch fractions, whatever the project's units.
    m_panel->setFractionMode(true);
    m_panel->mSpinBoxVerAngle->setValue(22.5);
    EXPECT_EQ(m_panel->mSpinBoxVerAngle->text(), "22.5");
}
