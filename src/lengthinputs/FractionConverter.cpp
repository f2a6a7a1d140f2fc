// Continued-fraction approximation of fractional parts.
#include "lengthinputs/FractionConverter.h"

#include <cmath>

MixedFraction FractionConverter::convert(double value) const
{
    MixedFraction result;
    if (!std::isfinite(value))
        return result;
    const double whole = std::trunc(value);
    // Whole parts beyond 64 bits keep no fraction worth showing; the formatters write them as decimals.
    result.whole = std::fabs(whole) < 9.2e18 ? static_cast<qint64>(whole) : 0;
    result.negative = value < 0;
    const auto [numerator, denominator] = approximate(std::fabs(value - whole));
    result.numerator = numerator;
    result.denominator = denominator;
    return result;
}

std::pair<qint64, qint64> FractionConverter::approximate(double x) const
{
    qint64 h2 = 0, k2 = 1, h1 = 1, k1 = 0;
    qint64 h = 0, k = 0;
    double y = x;
    for (int step = 1;; ++step)
    {
        if (!(y <= maximumValue)) // also stops on NaN
            break;
        const auto a = static_cast<qint64>(y);
        h = a * h1 + h2;
        k = a * k1 + k2;
        if (std::fabs(y - a) < tolerance)
            break;
        if (k != 0 && std::fabs(static_cast<double>(h) / k - x) < tolerance)
            break;
        y = 1.0 / (y - a);
        h2 = h1;
        k2 = k1;
        h1 = h;
        k1 = k;
        if (step >= 10000 || static_cast<quint64>(h) >= maximumNumerator ||
            static_cast<quint64>(k) >= maximumDenominator)
            break;
    }
    return {h, k};
}
