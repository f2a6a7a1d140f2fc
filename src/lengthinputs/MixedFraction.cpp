// Mixed fractions as text, and the 64ths formatter of imperial lengths.
#include "lengthinputs/MixedFraction.h"

#include "lengthinputs/FractionConverter.h"
#include "lengthinputs/LengthFormat.h"

#include <cmath>
#include <cstdlib>

MixedFraction::MixedFraction(double value) : MixedFraction(FractionConverter().convert(value)) {}

double MixedFraction::toDouble() const
{
    const double magnitude = static_cast<double>(whole) + static_cast<double>(numerator) / denominator;
    return negative ? -magnitude : magnitude;
}

QString MixedFraction::toString() const
{
    QString text;
    // A record that shows as zero carries no sign: -0.001 in 64ths is "0", not "-0".
    if (negative && (whole != 0 || numerator != 0))
        text += QLatin1Char('-');
    if (numerator == 0 || whole != 0)
    {
        // The cast to unsigned comes before the minus, so the most negative 64-bit whole part also
        // gets its magnitude; negating it as a signed number would overflow.
        text += QString::number(whole < 0 ? -static_cast<quint64>(whole) : static_cast<quint64>(whole));
        if (numerator != 0)
            text += QLatin1Char(' ');
    }
    if (numerator != 0)
        text += QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
    return text;
}

QString formatInchFraction(double value)
{
    // The limit lies just below 2^63 (about 9.22e18), so the cast of the whole part to qint64
    // further down stays in range.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return formatDecimal(value, 0);
    MixedFraction fraction;
    const double whole = std::trunc(value);
    fraction.whole = static_cast<qint64>(whole);
    fraction.negative = value < 0;
    // The cast drops what is left below a 64th: for 2.999 it gets 63.936 and keeps 63, so the
    // count never reaches 64 and no carry into the whole part is needed.
    qint64 n = static_cast<qint64>((std::fabs(value) - std::fabs(whole)) * 64.0);
    qint64 d = 64;
    // As 64 is a power of two, halving reduces fully: 32/64 ends as 1/2.
    while (n > 0 && n % 2 == 0)
    {
        n /= 2;
        d /= 2;
    }
    fraction.numerator = n;
    fraction.denominator = n != 0 ? d : 1;
    return fraction.toString();
}
