// The location and size block: axis checks and highlighting, recalculation and its warnings,
// project-relative display through the controller, name and notes, fraction display.
#include "SpinBoxTyping.h"

#include "commands/CController.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "platform/UserMessages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

using typing::shownText;
using typing::typeAndEnter;

namespace
{
class GeneralDimLocWidgetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        widget.m_dBottom = 0.0;
        widget.m_dHeight = 10.0;
        widget.m_dLeft = 0.0;
        widget.m_dWidth = 20.0;
        widget.m_dFront = 0.0;
        widget.m_dDepth = 30.0;
        widget.m_strName = "Side";
        widget.applyValues();
        widget.show();
    }

    QString colour(FractionSpinBox* field) const { return field->styleSheet(); }

    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
    GeneralDimLocWidget widget;
    Ui::GeneralDimLocWidgetClass& ui = widget.ui;
};

const QString red = "color: red";
const QString green = "color: green";
} // namespace

TEST_F(GeneralDimLocWidgetTest, ShowsTheStoredValuesWithFarEdgesDerived)
{
    EXPECT_EQ(shownText(*ui.doubleSpinBoxTop), "10");
    EXPECT_EQ(shownText(*ui.doubleSpinBoxRight), "20");
    EXPECT_EQ(shownText(*ui.doubleSpinBoxBack), "30");
    EXPECT_EQ(ui.lineEditName->text(), "Side");
    EXPECT_EQ(ui.doubleSpinBoxBottom->decimals(), 6);
    EXPECT_EQ(ui.doubleSpinBoxDepth->maximum(), 1e9);
    EXPECT_EQ(ui.doubleSpinBoxHeight->maximum(), 1e8);
    EXPECT_EQ(ui.doubleSpinBoxTop->maximum(), 1e11);
    EXPECT_TRUE(widget.isValid());
    EXPECT_TRUE(ui.m_labelNotesBoardSize->isHidden());
}

TEST_F(GeneralDimLocWidgetTest, DisagreeingAxisWithholdsVerifiedUntilRecalculated)
{
    QSignalSpy verified(&widget, &GeneralDimLocWidget::Verified);
    QSignalSpy sizeChanged(&widget, &GeneralDimLocWidget::sizeChanged);
    typeAndEnter(*ui.doubleSpinBoxHeight, "12");
    EXPECT_EQ(colour(ui.doubleSpinBoxBottom), red);
    EXPECT_EQ(colour(ui.doubleSpinBoxTop), red);
    EXPECT_EQ(colour(ui.doubleSpinBoxHeight), green);
    EXPECT_EQ(verified.count(), 0);
    EXPECT_EQ(widget.m_dHeight, 12.0);

    QTest::mouseClick(ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(ui.doubleSpinBoxTop->value(), 12.0);
    for (FractionSpinBox* field : widget.m_spinBoxes[GeneralDimLocWidget::Vertical])
        EXPECT_EQ(colour(field), green);
    EXPECT_GE(verified.count(), 1);
    EXPECT_EQ(sizeChanged.count(), 1);
    EXPECT_FALSE(widget.m_bSizeChanged);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GeneralDimLocWidgetTest, SizesOfATenThousandthOrLessAreNeverConsistent)
{
    QSignalSpy verified(&widget, &GeneralDimLocWidget::Verified);
    ui.doubleSpinBoxTop->setExactValue(0.0001);
    ui.doubleSpinBoxHeight->setExactValue(0.0001);
    EXPECT_FALSE(widget.isValid());
    EXPECT_EQ(verified.count(), 0);

    // Recalculated above 1e-10 but not above 0.0001: written, still not verified.
    ui.doubleSpinBoxTop->setExactValue(0.00005);
    QTest::mouseClick(ui.pushButtonHeight, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(ui.doubleSpinBoxHeight->value(), 0.00005);
    EXPECT_EQ(verified.count(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GeneralDimLocWidgetTest, BottomRecalculationNeedsTopAtLeastHeight)
{
    ui.doubleSpinBoxBottom->setExactValue(3.0);
    ui.doubleSpinBoxTop->setExactValue(10.0); // top equal to height
    QTest::mouseClick(ui.pushButtonBottom, Qt::LeftButton);
    EXPECT_EQ(ui.doubleSpinBoxBottom->value(), 0.0);
    EXPECT_TRUE(boxes.empty());

    ui.doubleSpinBoxTop->setExactValue(9.0);
    QTest::mouseClick(ui.pushButtonBottom, Qt::LeftButton);
    EXPECT_EQ(ui.doubleSpinBoxBottom->value(), 0.0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_EQ(boxes[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(boxes[0].text,
              "\"Bottom\" recalculation gives not positive value.\n\"Height\" has to be less than "
              "\"Top\" and cannot be 0.");
}

TEST_F(GeneralDimLocWidgetTest, EveryRecalculationWarnsWhenItsConditionFails)
{
    widget.clear();
    const std::pair<QPushButton*, const char*> cases[] = {
        {ui.pushButtonTop,
         "\"Top\" recalculation gives not positive \"Height\" value.\n\"Height\" cannot be 0."},
        {ui.pushButtonBottom, "\"Bottom\" recalculation gives not positive value.\n\"Height\" has to be less "
                              "than \"Top\" and cannot be 0."},
        {ui.pushButtonHeight,
         "\"Height\" recalculation gives not positive value.\n\"Bottom\" has to be less than \"Top\"."},
        {ui.pushButtonLeft, "\"Left\" recalculation gives not positive value.\n\"Width\" has to be less than "
                            "\"Right\" and cannot be 0."},
        {ui.pushButtonRight,
         "\"Right\" recalculation gives not positive \"Width\" value.\n\"Width\" cannot be 0."},
        {ui.pushButtonWidth,
         "\"Width\" recalculation gives not positive value.\n\"Left\" has to be less than \"Right\"."},
        {ui.pushButtonFront,
         "\"Front\" recalculation gives not positive value.\n\"Depth\" has to be less than "
         "\"Back\" and cannot be 0."},
        {ui.pushButtonBack,
         "\"Back\" recalculation gives not positive \"Depth\" value.\n\"Depth\" cannot be 0."},
        {ui.pushButtonDepth,
         "\"Depth\" recalculation gives not positive value.\n\"Front\" has to be less than \"Back\"."},
    };
    for (const auto& [button, message] : cases)
    {
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u) << message;
        EXPECT_EQ(boxes[0].text, message);
    }
    for (auto& axis : widget.m_spinBoxes)
        for (FractionSpinBox* field : axis)
            EXPECT_EQ(field->value(), 0.0);
}

TEST_F(GeneralDimLocWidgetTest, ProjectRelativeDisplayFollowsTheController)
{
    auto* controller = qobject_cast<CController*>(getController());
    ASSERT_NE(controller, nullptr);
    widget.m_dParentBottom = 100.0;
    widget.m_dBottom = 5.0;
    widget.applyValues();
    controller->setProjectRelatedCoords(true);
    EXPECT_EQ(ui.doubleSpinBoxBottom->value(), 105.0);
    EXPECT_EQ(ui.doubleSpinBoxTop->value(), 115.0);
    EXPECT_EQ(ui.doubleSpinBoxHeight->value(), 10.0);

    typeAndEnter(*ui.doubleSpinBoxBottom, "110");
    EXPECT_EQ(widget.m_dBottom, 10.0);
    EXPECT_EQ(widget.m_dHeight, 10.0);
    controller->setProjectRelatedCoords(false);
    EXPECT_EQ(ui.doubleSpinBoxBottom->value(), 10.0);
}

TEST_F(GeneralDimLocWidgetTest, BlankNameIsRefusedWhenLeavingTheField)
{
    QLineEdit other(&widget);
    other.show();
    ASSERT_TRUE(typing::focus(*ui.lineEditName));
    ui.lineEditName->clear();
    EXPECT_EQ(widget.m_strName, "Side");
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, 1000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Name Error");
    EXPECT_EQ(boxes[0].text, "The name cannot be blank.Please provide a name!");
    EXPECT_EQ(ui.lineEditName->text(), "Side");
    EXPECT_TRUE(ui.lineEditName->hasFocus());

    // A disabled block does not ask.
    boxes.clear();
    ui.lineEditName->clear();
    widget.setEnabled(false);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(ui.lineEditName, &out);
    EXPECT_TRUE(boxes.empty());
}

// Typing "Base 30" where "Base 3" exists once asked to rename mid-word and made an undo step a key: a name
// is applied on Enter or when the field is left, a note when its field is left, each once.
TEST_F(GeneralDimLocWidgetTest, NameAndNotesApplyOnceWhenEnteredOrLeft)
{
    QSignalSpy verified(&widget, &GeneralDimLocWidget::Verified);
    QLineEdit other(&widget);
    other.show();
    ASSERT_TRUE(typing::focus(*ui.lineEditName));
    QTest::keyClicks(ui.lineEditName, " 30");
    EXPECT_EQ(verified.count(), 0) << "nothing applied while typing";
    EXPECT_EQ(widget.m_strName, "Side");
    QTest::keyClick(ui.lineEditName, Qt::Key_Return);
    EXPECT_EQ(verified.count(), 1);
    EXPECT_EQ(widget.m_strName, "Side 30");
    EXPECT_TRUE(ui.lineEditName->hasFocus());
    // Leaving after Enter applies nothing more; leaving after a change applies it.
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(verified.count(), 1);
    ASSERT_TRUE(typing::focus(*ui.lineEditName));
    QTest::keyClicks(ui.lineEditName, "b");
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(verified.count(), 2);
    EXPECT_EQ(widget.m_strName, "Side 30b");

    ASSERT_TRUE(typing::focus(*ui.textEdit));
    QTest::keyClicks(ui.textEdit, "xyz");
    EXPECT_EQ(verified.count(), 2);
    EXPECT_TRUE(widget.m_strNotes.isEmpty());
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(verified.count(), 3);
    EXPECT_EQ(widget.m_strNotes, "xyz");
    // Values set by the panel are no edit of the user's.
    widget.m_strNotes = "from the model";
    widget.applyValues();
    ASSERT_TRUE(typing::focus(*ui.textEdit));
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(verified.count(), 3);
}

TEST_F(GeneralDimLocWidgetTest, ThicknessAxisDisablesOnlyItsSize)
{
    widget.setThicknessAxis(1);
    EXPECT_FALSE(ui.doubleSpinBoxWidth->isEnabled());
    EXPECT_FALSE(ui.pushButtonWidth->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.doubleSpinBoxHeight, ui.doubleSpinBoxDepth, ui.doubleSpinBoxLeft, ui.doubleSpinBoxRight,
             ui.doubleSpinBoxTop, ui.doubleSpinBoxBottom, ui.doubleSpinBoxFront, ui.doubleSpinBoxBack,
             ui.pushButtonHeight, ui.pushButtonDepth, ui.pushButtonTop})
        EXPECT_TRUE(control->isEnabled()) << qPrintable(control->objectName());
    widget.setThicknessAxis(0);
    EXPECT_TRUE(ui.doubleSpinBoxWidth->isEnabled());
    EXPECT_FALSE(ui.doubleSpinBoxHeight->isEnabled());
}

TEST_F(GeneralDimLocWidgetTest, ImperialShowsFractionsAndKeepsTyped64ths)
{
    widget.m_bImperial = true;
    widget.m_dHeight = 10.5;
    widget.applyValues();
    EXPECT_EQ(shownText(*ui.doubleSpinBoxHeight), "10 1/2");
    EXPECT_EQ(shownText(*ui.doubleSpinBoxTop), "10 1/2");
    typeAndEnter(*ui.doubleSpinBoxHeight, "10 1/64");
    EXPECT_EQ(widget.m_dHeight, 10.015625);

    // Metric with the item's own fraction choice.
    widget.m_bImperial = false;
    widget.m_bFractions = false;
    widget.applyValues();
    EXPECT_EQ(shownText(*ui.doubleSpinBoxHeight), "10.015625");
    widget.m_bFractions = true;
    widget.applyFractionModes();
    EXPECT_EQ(shownText(*ui.doubleSpinBoxHeight), "10 1/64");
}

// The edges dropped a typed minus sign ("-3/4" became 3/4): an element may lie left of, below or in
// front of its parent's origin. Sizes still take no sign.
TEST_F(GeneralDimLocWidgetTest, EdgesTakeNegativeValuesAndSizesDoNot)
{
    widget.m_bImperial = true;
    widget.applyValues();
    typeAndEnter(*ui.doubleSpinBoxLeft, "-3/4");
    EXPECT_EQ(widget.m_dLeft, -0.75);
    EXPECT_EQ(shownText(*ui.doubleSpinBoxLeft), "-3/4");
    typeAndEnter(*ui.doubleSpinBoxRight, "19 1/4");
    EXPECT_EQ(widget.m_dRight, 19.25);
    EXPECT_TRUE(widget.isValid());
    typeAndEnter(*ui.doubleSpinBoxBottom, "-1 1/2");
    EXPECT_EQ(widget.m_dBottom, -1.5);
    typeAndEnter(*ui.doubleSpinBoxTop, "-1/2");
    EXPECT_EQ(widget.m_dTop, -0.5);

    widget.m_bImperial = false;
    widget.m_bFractions = false;
    widget.applyValues();
    typeAndEnter(*ui.doubleSpinBoxFront, "-12.5");
    EXPECT_EQ(widget.m_dFront, -12.5);
    EXPECT_EQ(shownText(*ui.doubleSpinBoxFront), "-12.5");
    typeAndEnter(*ui.doubleSpinBoxBack, "17.5");
    EXPECT_EQ(widget.m_dBack, 17.5);
    EXPECT_TRUE(widget.isValid());

    typeAndEnter(*ui.doubleSpinBoxDepth, "-5");
    EXPECT_EQ(widget.m_dDepth, 5.0);
    EXPECT_EQ(ui.doubleSpinBoxDepth->minimum(), 0.0);
}

TEST_F(GeneralDimLocWidgetTest, ClearEmptiesEverything)
{
    widget.m_strNotes = "Notes";
    widget.applyValues();
    widget.clear();
    for (auto& axis : widget.m_spinBoxes)
        for (FractionSpinBox* field : axis)
        {
            EXPECT_EQ(field->value(), 0.0);
            EXPECT_FALSE(field->isFractionMode());
            EXPECT_EQ(colour(field), green);
        }
    EXPECT_TRUE(widget.m_strName.isEmpty());
    EXPECT_TRUE(widget.m_strNotes.isEmpty());
    EXPECT_TRUE(ui.lineEditName->text().isEmpty());
    EXPECT_TRUE(ui.textEdit->toPlainText().isEmpty());
    EXPECT_EQ(widget.m_dHeight, 0.0);
}

TEST_F(GeneralDimLocWidgetTest, BoardSizeNoteOfSlantedBoards)
{
    widget.showBoardSizeNote(true, 812.5, 300);
    EXPECT_FALSE(ui.m_labelNotesBoardSize->isHidden());
    EXPECT_EQ(ui.m_labelNotesBoardSize->text(), "Length = 812.5\nWidth = 300");
    widget.showBoardSizeNote(false, 0, 0);
    EXPECT_TRUE(ui.m_labelNotesBoardSize->isHidden());
}
