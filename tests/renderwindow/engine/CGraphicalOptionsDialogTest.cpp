// The graphical options dialog: the slider and spin box follow each other, and a change is
// reported only against the model's value.
#include "renderwindow/engine/CGraphicalOptionsDialog.h"

#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

// Opens the options dialog with a start value, works it through its slider, spin box and buttons,
// and reads back the result and the change flag. The two controls mirror each other at once, while
// isChanged compares the current value with the start value.
TEST(CGraphicalOptionsDialogTest, FormHasItsNamesAndTexts)
{
    CGraphicalOptionsDialog dialog(5.0f);
    EXPECT_EQ(dialog.objectName(), "CGraphicalOptionsDialogForm");
    EXPECT_EQ(dialog.windowTitle(), "Set Graphical Options");
    // The object names run opposite to the roles: btnCancel shows "OK" and accepts, btnOK shows
    // "Cancel" and rejects. The clicks in the other tests rely on this.
    auto* accept = dialog.findChild<QPushButton*>("btnCancel");
    auto* reject = dialog.findChild<QPushButton*>("btnOK");
    ASSERT_TRUE(accept && reject);
    EXPECT_EQ(accept->text(), "OK");
    EXPECT_EQ(reject->text(), "Cancel");
    EXPECT_EQ(dialog.slider()->value(), 5);
    EXPECT_EQ(dialog.spinBox()->value(), 5);
    EXPECT_EQ(dialog.slider()->minimum(), 1);
    EXPECT_EQ(dialog.slider()->maximum(), 10);
}

TEST(CGraphicalOptionsDialogTest, TypingInTheSpinBoxMovesTheSliderAndCountsAsChange)
{
    CGraphicalOptionsDialog dialog(5.0f);
    dialog.show();
    // Without this the 7 would be typed next to the 5 already there instead of replacing it.
    dialog.spinBox()->selectAll();
    QTest::keyClicks(dialog.spinBox(), "7");
    EXPECT_EQ(dialog.slider()->value(), 7);
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isChanged());
    EXPECT_FLOAT_EQ(dialog.getSettings(), 7.0f);
}

TEST(CGraphicalOptionsDialogTest, UntouchedOrRejectedReportsNoChangeToApply)
{
    {
        CGraphicalOptionsDialog dialog(5.0f);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isChanged());
    }
    {
        CGraphicalOptionsDialog dialog(5.0f);
        dialog.show();
        dialog.slider()->setValue(9);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Rejecting doesn't put the controls back to 5, so a caller has to look at result() before
        // using the value.
        EXPECT_EQ(dialog.spinBox()->value(), 9);
    }
    {
        // A value outside the slider's range is held within it and so counts as changed.
        CGraphicalOptionsDialog dialog(15.5f);
        // 15.5 is held at the maximum of 10, which differs from the start value although nobody
        // touched a control.
        EXPECT_EQ(dialog.slider()->value(), 10);
        EXPECT_TRUE(dialog.isChanged());
    }
}
