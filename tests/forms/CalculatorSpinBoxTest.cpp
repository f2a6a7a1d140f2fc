// The calculator's grammar: precedence, operator runs, signs, fractions against division, refusals.
#include "SpinBoxTyping.h"

#include "lengthinputs/CalculatorSpinBox.h"

#include <gtest/gtest.h>

using typing::shownText;
using typing::typeAndEnter;

namespace
{
struct Calculator
{
    explicit Calculator(bool fractions)
    {
        box.setRange(-100000.0, 100000.0);
        box.setFractionMode(fractions);
        box.setExactValue(7.0);
    }
    CalculatorSpinBox box;
};
} // namespace

TEST(CalculatorSpinBoxTest, BornUnlockedInFractions)
{
    CalculatorSpinBox box;
    EXPECT_TRUE(box.isFractionMode());
    EXPECT_FALSE(box.isFractionLocked());
}

TEST(CalculatorSpinBoxTest, EvaluatesWhatIsTyped)
{
    const struct
    {
        bool fractions;
        const char* keys;
        double value; // 7 when the box keeps its value
    } cases[] = {
        {false, "2+3*4", 14.0},
        {false, "10-2-3", 5.0},
        {false, "8.0/2/2", 2.0},
        {false, "8/2/2", 8.0 / 22.0}, // "/" without a point makes a fraction: the second is refused
        {false, "2*3-4.0/8", 5.5},
        {true, "1 1/2+1/4", 1.75},
        {true, "3/4*2", 1.5},
        // A leading minus is the number's sign.
        {false, "-5", -5.0},
        {true, "-1/2+2", 1.5},
        {false, "-5+", -5.0},
        {false, "2*-3", -6.0},
        {false, "5--2", 7.0},
        // Trailing and leading operators stand between nothing; a run counts as its first character.
        {false, "5+", 5.0},
        {false, "+5*2", 10.0},
        {false, "5++2", 7.0},
        {false, "5+*2", 7.0},
        // With a point already typed "/" divides; without, it starts a fraction.
        {false, "1.5/3", 0.5},
        {false, "3/4", 0.75},
        // Nothing to evaluate, or no finite result: the box keeps its value.
        {false, "", 7.0},
        {false, "-", 7.0},
        {false, "1.5/0", 7.0},
        {false, "0.0/0", 7.0},
    };
    for (const auto& c : cases)
    {
        Calculator calculator(c.fractions);
        typeAndEnter(calculator.box, c.keys);
        EXPECT_DOUBLE_EQ(calculator.box.value(), c.value) << c.keys;
    }
}

TEST(CalculatorSpinBoxTest, RefusesTwoEmptyPartsAndNumbersThatAreNoLengths)
{
    Calculator calculator(false);
    for (const char* text : {"5+++2", "+5+", "*", "+-", "5+*+2", "1.2.3+1", "2+abc", "1e3+1", "--"})
    {
        QString candidate = text;
        int position = 0;
        EXPECT_EQ(calculator.box.validate(candidate, position), QValidator::Invalid) << text;
    }
    for (const char* text : {"", "5+", "+5", "5++2", "-5+", "2*-3", "-"})
    {
        QString candidate = text;
        int position = 0;
        EXPECT_EQ(calculator.box.validate(candidate, position), QValidator::Acceptable) << text;
    }
    // The third "+" is refused while typing; the rest reads 5+2.
    typeAndEnter(calculator.box, "5+++2");
    EXPECT_DOUBLE_EQ(calculator.box.value(), 7.0);
}

TEST(CalculatorSpinBoxTest, ShowsTheResultInTheCurrentNotation)
{
    Calculator calculator(true);
    typeAndEnter(calculator.box, "1 1/2+1/4");
    EXPECT_EQ(shownText(calculator.box), "1 3/4");
    // Confirming the shown result again keeps it.
    QTest::keyClick(&calculator.box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(calculator.box.value(), 1.75);
}
