// Mixed fractions, the continued-fraction converter and the length formatters.
#include "lengthinputs/FractionConverter.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"
#include "lengthinputs/MixedFraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

// Checks how lengths become text, mostly with tables of inputs and expected results. Two routes to
// a fraction are kept apart: formatInchFraction cuts down to 64ths, while
// FractionSpinBox::formatFraction approximates, so 0.3333 gives 21/64 by the first and 1/3 by the
// second. The last test also builds a real spin box, which as a Qt widget needs a QApplication to
// exist first.
TEST(FractionConverterTest, ApproximatesFractionalPartsWithBoundedTerms)
{
    const struct
    {
        // 0.14159265 has the terms 7 and 15, giving 1/7 and then 15/106; the closer 16/113 would
        // take one more term. A denominator of 0 means that no fraction was found, as for 5e9.
        double x;
        qint64 numerator, denominator;
    } cases[] = {{0.5, 1, 2},       {0.0, 0, 1},    {0.3333, 1, 3}, {0.14159265, 15, 106},
                 {0.999, 998, 999}, {0.9999, 1, 1}, {0.25, 1, 4},   {5e9, 0, 0}};
    for (const auto& c : cases)
    {
        const auto [numerator, denominator] = FractionConverter().approximate(c.x);
        EXPECT_EQ(numerator, c.numerator) << c.x;
        EXPECT_EQ(denominator, c.denominator) << c.x;
    }
    // Not-a-number and infinity end at once.
    EXPECT_EQ(FractionConverter().approximate(std::numeric_limits<double>::quiet_NaN()).second, 0);
    EXPECT_EQ(FractionConverter().approximate(std::numeric_limits<double>::infinity()).second, 0);
}

TEST(MixedFractionTest, TextAndValueOfRecords)
{
    const struct
    {
        // A negative whole part together with the sign flag still prints a single minus.
        MixedFraction fraction;
        const char* text;
        double value;
    } cases[] = {{{2, 1, 2, false}, "2 1/2", 2.5}, {{0, 3, 4, false}, "3/4", 0.75},
                 {{0, 0, 1, false}, "0", 0.0},     {{-2, 1, 2, true}, "-2 1/2", -2.5},
                 {{0, 1, 2, true}, "-1/2", -0.5},  {{-2, 0, 1, true}, "-2", -2.0},
                 {{0, 0, 1, true}, "0", 0.0},      {{12, 3, 16, false}, "12 3/16", 12.1875}};
    for (const auto& c : cases)
        EXPECT_EQ(c.fraction.toString(), c.text);
    // Records the parser builds carry a non-negative whole part and the sign apart.
    EXPECT_DOUBLE_EQ(MixedFraction(2, 1, 2, false).toDouble(), 2.5);
    // The flag negates the whole sum, -(2 + 1/2); adding 1/2 to -2 would give -1.5.
    EXPECT_DOUBLE_EQ(MixedFraction(2, 1, 2, true).toDouble(), -2.5);
    EXPECT_DOUBLE_EQ(MixedFraction(12, 3, 16, false).toDouble(), 12.1875);
    EXPECT_EQ(MixedFraction().toString(), "0");
    // A whole part of 0 cannot carry the minus, so the sign has to survive apart from it.
    EXPECT_EQ(MixedFraction(-0.5).toString(), "-1/2");
}

TEST(FormatInchFractionTest, TruncatesToReduced64ths)
{
    const struct
    {
        // 0.1 is 6.4 64ths, cut to 6/64 and reduced to 3/32. 2.999 stays below 3 for the same
        // reason, and -0.001 loses its minus along with its fraction.
        double value;
        const char* text;
    } cases[] = {{2.5, "2 1/2"},       {12.75, "12 3/4"},
                 {1.015625, "1 1/64"}, {0.1, "3/32"},
                 {2.999, "2 63/64"},   {0.01, "0"},
                 {-2.5, "-2 1/2"},     {0.0, "0"},
                 {5.0, "5"},           {-0.5, "-1/2"},
                 {3.01, "3"},          {0.3333, "21/64"},
                 {-0.001, "0"},        {100000000000.5, "100000000000 1/2"},
                 {-36.0, "-36"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatInchFraction(c.value), c.text) << c.value;
}

TEST(FormatInchFractionTest, EverySixtyFourthShowsReduced)
{
    // Multiples of 1/64 are exact in binary, so truncation must not drop to the 64th below.
    for (int k = 1; k < 64; ++k)
    {
        // For k = 6 the divisor is 2, so 6/64 is expected as 3/32.
        const int divisor = std::gcd(k, 64);
        const QString expected = QString("7 %1/%2").arg(k / divisor).arg(64 / divisor);
        EXPECT_EQ(formatInchFraction(7.0 + k / 64.0), expected) << k;
        EXPECT_EQ(formatInchFraction(-(7.0 + k / 64.0)), "-" + expected) << k;
    }
}

TEST(FormatInchFractionTest, ValuesBeyondWholeNumbersAreWrittenAsDecimals)
{
    EXPECT_EQ(formatInchFraction(std::numeric_limits<double>::infinity()), "inf");
    // 1e20 is past the 64-bit integer limit of about 9.2e18.
    EXPECT_EQ(formatInchFraction(1e20), "100000000000000000000");
}

TEST(FormatFractionTest, KeepsTheContinuedFractionApproximation)
{
    const struct
    {
        // Denominators are not tied to 64ths: 0.2 stays 1/5, where cutting 12.8 64ths to 12 would
        // show 3/16.
        double value;
        const char* text;
    } cases[] = {{2.5, "2 1/2"}, {0.2, "1/5"},   {3.14159265, "3 15/106"}, {5.99995, "5 1/1"},
                 {3.00005, "3"}, {-0.5, "-1/2"}, {0.3333, "1/3"},          {0.0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(FractionSpinBox::formatFraction(c.value), c.text) << c.value;
}

TEST(FormatDecimalTest, DropsTrailingZerosAndThePoint)
{
    const struct
    {
        // An upper limit, not a fixed width. 19.99999 rounds up to 20.0000, and only the zeros
        // behind the point go.
        double value;
        int decimals;
        const char* text;
    } cases[] = {{12.5, 4, "12.5"},  {12.0, 4, "12"},   {0.123456789, 6, "0.123457"}, {45, 0, "45"},
                 {-0.00001, 4, "0"}, {-2.5, 4, "-2.5"}, {0.078125, 4, "0.0781"},      {19.99999, 4, "20"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimal(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatLengthTest, FractionsWhenImperialDecimalsWhenMetric)
{
    EXPECT_EQ(formatLength(2.5, true), "2 1/2");
    EXPECT_EQ(formatLength(2.5, false), "2.5");
    EXPECT_EQ(formatLength(1.0 / 3.0, false), "0.333333");
    EXPECT_EQ(formatLength(1.0 / 3.0, true), "21/64");
    // Single-precision noise is not shown; exact 64ths are.
    EXPECT_EQ(formatLength(double(19.05f) - 1.2e-5, false), "19.05");
    EXPECT_EQ(formatLength(409.049988, false), "409.05");
    // Dropping 0.002192 is accepted here, while 1/3 above, which would lose about 0.0033 at two
    // decimals, keeps six.
    EXPECT_EQ(formatLength(1621.872192, false), "1621.87");
    EXPECT_EQ(formatLength(10.015625, false), "10.015625");
    EXPECT_EQ(formatLength(2440.0, false), "2440");
    FractionSpinBox box;
    // Unlocking comes first because a locked box ignores setFractionMode.
    box.lockFractionMode(false);
    box.setFractionMode(false);
    box.setDecimals(6);
    box.setMaximum(10000.0);
    box.setExactValue(19.049988);
    EXPECT_EQ(box.text(), "19.05");
    EXPECT_NEAR(box.value(), 19.049988, 1e-9) << "the value itself is kept";
    EXPECT_EQ(toQString("Base cabinet"), "Base cabinet");
    EXPECT_EQ(toStdString("Base cabinet"), "Base cabinet");
}
