#include "materialtables/EnumerationTexts.h"

#include <QComboBox>

#include <stdexcept>

#include <gtest/gtest.h>

namespace
{
struct TextCase
{
    QString (*text)(int);
    int lastCode;
    const char* last;
};

TEST(EnumerationTexts, EachEnumerationEndsAtItsLastCodeAndThrowsOutside)
{
    const TextCase cases[] = {{materialGroupText, 3, "Miscellaneous Material"},
                              {materialTypeText, 3, "Miscellaneous Type"},
                              {grainDirectionText, 2, "Length"},
                              {unitsText, 1, "Imperial"},
                              {saleUnitText, 2, "Sheets"},
                              {projectStatusText, 1, "Accepted"}};
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(c.text(c.lastCode), QString::fromLatin1(c.last));
        try
        {
            c.text(c.lastCode + 1);
            ADD_FAILURE() << c.last;
        }
        catch (const std::out_of_range& error)
        {
            EXPECT_STREQ(error.what(), "Out of range.");
        }
        EXPECT_THROW(c.text(-1), std::out_of_range);
    }
    EXPECT_EQ(materialTypeText(2), QStringLiteral("Boards"));
    EXPECT_EQ(saleUnitText(1), QStringLiteral("Boards"));
}

TEST(EnumerationTexts, CurrencySignsAreSingleUnicodeCharacters)
{
    EXPECT_EQ(currencyText(0), QStringLiteral("US$"));
    EXPECT_EQ(currencyText(3), QString(QChar(0x20AC)));
    EXPECT_EQ(currencyText(4), QString(QChar(0x00A3)));
    EXPECT_EQ(currencyText(4).size(), 1);
    EXPECT_THROW(currencyText(-1), std::out_of_range);
    EXPECT_THROW(currencyText(5), std::out_of_range);
}

TEST(EnumerationTexts, AnImportedOutOfRangeCodeShowsANoticeInsteadOfThrowing)
{
    EXPECT_EQ(codeTextOrNotice(materialGroupText, 1), QStringLiteral("Edging Material"));
    EXPECT_EQ(codeTextOrNotice(materialGroupText, 9), QStringLiteral("Unknown (9)"));
}

TEST(EnumerationTexts, FillersReplaceTheItemsWithCodesInOrder)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"), 42);
    fillMaterialGroupCombo(&combo);
    ASSERT_EQ(combo.count(), 4);
    for (int i = 0; i < combo.count(); ++i)
    {
        EXPECT_EQ(combo.itemData(i).toInt(), i);
        EXPECT_EQ(combo.itemText(i), materialGroupText(i));
    }
    fillCurrencyCombo(&combo);
    EXPECT_EQ(combo.count(), 5);
    fillGrainDirectionCombo(&combo);
    EXPECT_EQ(combo.count(), 3);
    fillUnitsCombo(&combo);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Imperial"));
    fillSaleUnitCombo(&combo);
    EXPECT_EQ(combo.count(), 3);
    fillMaterialTypeCombo(&combo);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Dimensioned Lumber"));
}
} // namespace
