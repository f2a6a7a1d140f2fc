// A number as a mixed fraction (whole part, numerator, denominator, sign) and its text form, the way
// imperial lengths are shown and typed.
#pragma once

#include <QString>
#include <QtGlobal>

class MixedFraction
{
  public:
    // 0, written as "0".
    MixedFraction() = default;
    // The record FractionConverter::convert makes of the value.
    explicit MixedFraction(double value);
    MixedFraction(qint64 whole, qint64 numerator, qint64 denominator, bool negative)
        : whole(whole), numerator(numerator), denominator(denominator), negative(negative)
    {
    }

    // (whole + numerator / denominator), negated when negative. The denominator must not be 0.
    double toDouble() const;
    // "-" when negative, the magnitude of the whole part unless it is 0 with a fraction, and
    // "numerator/denominator" after a blank when the numerator is not 0: "2 1/2", "3/4", "-1/2", "0".
    QString toString() const;

    // A converted value's whole part is the value truncated toward zero, so it carries the sign. Wider
    // than the stored form's 32 bits so that every length a box accepts (up to 1e11) keeps its digits.
    qint64 whole = 0;
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool negative = false;
};

// Inches with the fractional part truncated to 64ths and reduced: 2.5 gives "2 1/2", 2.999 gives
// "2 63/64", 0.01 gives "0". Values beyond 64-bit whole parts, and non-finite ones, are written as
// decimals.
QString formatInchFraction(double value);
