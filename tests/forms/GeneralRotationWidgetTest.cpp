// The rotation block: reading the controls into the fields, refresh, reset and the focus chain.
#include "SpinBoxTyping.h"

#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using typing::shownText;
using typing::typeAndEnter;

namespace
{
class GeneralRotationWidgetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        widget.setEnabled(true);
        widget.show();
    }

    GeneralRotationWidget widget;
    Ui::GeneralRotationWidgetClass& ui = widget.ui;
};
} // namespace

TEST_F(GeneralRotationWidgetTest, BuiltDisabledWithTheFixedAngles)
{
    GeneralRotationWidget fresh;
    EXPECT_FALSE(fresh.isEnabled());
    QStringList angles;
    for (int i = 0; i < fresh.ui.comboBoxRotation->count(); ++i)
        angles << fresh.ui.comboBoxRotation->itemText(i);
    EXPECT_EQ(angles, QStringList({"0", "45", "90", "135", "180", "215", "270"}));
    EXPECT_TRUE(fresh.ui.comboBoxRotation->isEditable());
    EXPECT_EQ(fresh.ui.comboBoxRotation->maxCount(), 100);
    EXPECT_TRUE(fresh.ui.radioButtonCounterclockwise->isChecked());
    EXPECT_EQ(fresh.ui.doubleSpinBoxPivotLeft->minimum(), -1e11);
}

TEST_F(GeneralRotationWidgetTest, TypedAngleAndCoordinatesReachTheFields)
{
    QSignalSpy verified(&widget, &GeneralRotationWidget::Verified);
    ASSERT_TRUE(typing::focus(*ui.comboBoxRotation));
    ui.comboBoxRotation->lineEdit()->selectAll();
    QTest::keyClicks(ui.comboBoxRotation, "30");
    QTest::keyClick(ui.comboBoxRotation, Qt::Key_Return);
    EXPECT_EQ(widget.m_dAngle, 30.0);
    EXPECT_EQ(verified.count(), 1);

    // Not a number: the angle is 0.
    ui.comboBoxRotation->lineEdit()->selectAll();
    QTest::keyClicks(ui.comboBoxRotation, "abc");
    QTest::keyClick(ui.comboBoxRotation, Qt::Key_Return);
    EXPECT_EQ(widget.m_dAngle, 0.0);

    // Pivot boxes take negative values, in fractions or decimals.
    typeAndEnter(*ui.doubleSpinBoxPivotLeft, "-2 1/2");
    EXPECT_EQ(widget.m_dPivotLeft, -2.5);
    typeAndEnter(*ui.doubleSpinBoxHandleBottom, "12.25");
    EXPECT_EQ(widget.m_dHandleBottom, 12.25);
    EXPECT_EQ(verified.count(), 4);
}

TEST_F(GeneralRotationWidgetTest, ChoosingADirectionVerifiesOnce)
{
    ui.radioButtonClockWise->setChecked(true);
    QSignalSpy verified(&widget, &GeneralRotationWidget::Verified);
    QTest::mouseClick(ui.radioButtonCounterclockwise, Qt::LeftButton);
    EXPECT_EQ(verified.count(), 1);
    EXPECT_EQ(widget.m_nDirection, GeneralRotationWidget::Counterclockwise);
}

TEST_F(GeneralRotationWidgetTest, RefreshShowsTheFieldsAndTheLockWins)
{
    widget.m_dAngle = 22.5;
    widget.m_dPivotLeft = 12.5;
    widget.m_dHandleFront = 3.0 / 64.0;
    widget.m_nDirection = GeneralRotationWidget::Clockwise;
    widget.m_bImperial = true;
    widget.m_bFractions = false;
    widget.refresh();
    EXPECT_EQ(ui.comboBoxRotation->currentText(), "22.5");
    EXPECT_EQ(ui.comboBoxRotation->itemText(0), "0");
    EXPECT_EQ(ui.comboBoxRotation->itemText(6), "270");
    EXPECT_TRUE(ui.radioButtonClockWise->isChecked());
    EXPECT_EQ(shownText(*ui.doubleSpinBoxPivotLeft), "12 1/2");
    EXPECT_EQ(shownText(*ui.doubleSpinBoxHandleFront), "3/64");
    EXPECT_EQ(ui.doubleSpinBoxHandleFront->value(), 3.0 / 64.0);

    // A fixed angle is chosen from the list, not added again.
    widget.m_dAngle = 90;
    widget.refresh();
    EXPECT_EQ(ui.comboBoxRotation->currentIndex(), 2);

    widget.m_bImperial = false;
    widget.refresh();
    EXPECT_EQ(shownText(*ui.doubleSpinBoxPivotLeft), "12.5");
}

TEST_F(GeneralRotationWidgetTest, ResetZeroesTheBoxesButNotTheFields)
{
    widget.m_dPivotLeft = 12.5;
    widget.m_bImperial = false;
    widget.m_bFractions = true;
    widget.refresh();
    widget.reset();
    EXPECT_EQ(shownText(*ui.doubleSpinBoxPivotLeft), "0");
    EXPECT_FALSE(ui.doubleSpinBoxPivotLeft->isFractionMode());
    EXPECT_EQ(widget.m_dPivotLeft, 12.5);
}

// Regression: the chain used to leave the Tab key to Qt after moving the focus itself, so Tab in the
// notes typed a tab character and Tab at the last box jumped back to the name.
TEST(FocusChainTest, TabAndBacktabWalkThePanelAcrossBothBlocks)
{
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* dimLoc = new GeneralDimLocWidget(&panel);
    auto* rotation = new GeneralRotationWidget(&panel);
    auto* firstButton = new QPushButton("Clone", &panel);
    layout->addWidget(dimLoc);
    layout->addWidget(rotation);
    layout->addWidget(firstButton);
    rotation->setEnabled(true);
    rotation->installFocusFilters();
    dimLoc->m_strName = "Side";
    dimLoc->applyValues();
    QObject::connect(dimLoc, &GeneralDimLocWidget::FocusForwards, rotation,
                     &GeneralRotationWidget::Focus_1stEnabled);
    QObject::connect(rotation, &GeneralRotationWidget::FocusBackwards, dimLoc,
                     &GeneralDimLocWidget::FocusLastEnabled);
    QObject::connect(rotation, &GeneralRotationWidget::FocusForwards, firstButton,
                     [firstButton] { firstButton->setFocus(); });
    // Keys go to whichever widget has the focus, as in the running program.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    { QTest::keyClick(QApplication::focusWidget(), key, modifiers); };

    ASSERT_TRUE(typing::focus(*dimLoc->ui.textEdit));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rotation->ui.comboBoxRotation);
    EXPECT_TRUE(dimLoc->ui.textEdit->toPlainText().isEmpty());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dimLoc->ui.textEdit);

    rotation->FocusLastEnabled();
    EXPECT_EQ(QApplication::focusWidget(), rotation->ui.doubleSpinBoxHandleBottom);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), firstButton);
}
