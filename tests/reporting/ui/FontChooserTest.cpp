// The report font chooser: sizes, the chosen font and colour, and the sample.
#include "reporting/ui/font_chooser_widget.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using reporting::font_chooser_widget;

namespace
{
// Drives the font chooser through its public calls and through child widgets found by type,
// without showing it. A font or colour is set and read back from the getters, the size box, the
// sample text or a button's style sheet. The size box has to be told apart from the family box,
// because QFontComboBox derives from QComboBox and turns up in the same search.
QComboBox* sizeBox(font_chooser_widget& chooser)
{
    for (QComboBox* box : chooser.findChildren<QComboBox*>())
        if (!qobject_cast<QFontComboBox*>(box))
            return box;
    return nullptr;
}
} // namespace

TEST(FontChooser, OffersThirtyThreeSizesAndSelectsTheFontsSize)
{
    font_chooser_widget chooser;
    EXPECT_EQ(chooser.windowTitle(), "Font chooser");
    const QStringList sizes = font_chooser_widget::sizeEntries();
    ASSERT_EQ(sizes.size(), 33);
    EXPECT_EQ(sizes.front(), "2");
    EXPECT_EQ(sizes.at(19), "21");
    // Sizes run one by one up to 22 at index 20 (2 + 20). The 12 entries after it reach 58, so
    // they skip sizes.
    EXPECT_EQ(sizes.at(20), "22");
    EXPECT_EQ(sizes.back(), "58");

    QFont font;
    font.setPointSize(11);
    font.setBold(true);
    chooser.setChosenFont(font);
    EXPECT_EQ(sizeBox(chooser)->currentText(), "11");
    EXPECT_EQ(chooser.getChosenFont().pointSize(), 11);
    EXPECT_TRUE(chooser.getChosenFont().bold());
    EXPECT_FALSE(chooser.getChosenFont().italic());
}

TEST(FontChooser, SizeMissingFromTheListKeepsTheFontsOwnSize)
{
    font_chooser_widget chooser;
    QFont font;
    font.setPointSize(23);
    chooser.setChosenFont(font);
    // The list has no 23, so nothing is selected, and the font's size must not be taken from the
    // box.
    EXPECT_EQ(sizeBox(chooser)->currentIndex(), -1);
    EXPECT_EQ(chooser.getChosenFont().pointSize(), 23);
}

TEST(FontChooser, AnotherFamilyKeepsTheSampleStyle)
{
    font_chooser_widget chooser;
    QFont font;
    font.setPointSize(14);
    font.setItalic(true);
    font.setUnderline(true);
    chooser.setChosenFont(font);
    auto* family = chooser.findChild<QFontComboBox*>();
    ASSERT_GT(family->count(), 1);
    // Picks an index that differs from the current one, because setting the same index again emits
    // no change signal.
    family->setCurrentIndex(family->currentIndex() == 0 ? 1 : 0);
    const QFont sample = chooser.findChild<QTextEdit*>()->font();
    EXPECT_EQ(sample.family(), family->currentFont().family());
    EXPECT_TRUE(sample.italic());
    EXPECT_TRUE(sample.underline());
    EXPECT_EQ(sample.pointSize(), 14);
}

TEST(FontChooser, ColourShowsOnTheButtonAndApplyIsRemembered)
{
    font_chooser_widget chooser;
    chooser.setChosenColor(Qt::red);
    EXPECT_EQ(chooser.getChosenColor(), QColor(Qt::red));
    bool styled = false;
    for (QPushButton* button : chooser.findChildren<QPushButton*>())
        styled = styled || button->styleSheet() == "QPushButton { background: #ff0000; }";
    EXPECT_TRUE(styled);

    EXPECT_FALSE(chooser.isApplied());
    for (QPushButton* button : chooser.findChildren<QPushButton*>())
        if (button->text() == "Apply")
            button->click();
    EXPECT_TRUE(chooser.isApplied());
}
