// Decimal and length formatting.
#include "lengthinputs/LengthFormat.h"

#include "lengthinputs/MixedFraction.h"

#include <algorithm>
#include <cmath>

namespace
{
// Correctly rounded, locale-independent and far cheaper than a stream: spreadsheets format thousands
// of cells per rebuild.
std::string fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}
} // namespace

QString formatDecimal(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    const std::string text = fixed(value, decimals);
    const auto point = text.find('.');
    if (point == std::string::npos)
        return QString::fromStdString(text);
    // Count the decimal digits that remain without trailing zeros, then format again with that count,
    // so that the rounding is the stream's own and no lone point is left.
    const auto lastDigit = text.find_last_not_of('0');
    const int kept = static_cast<int>(lastDigit == point ? 0 : lastDigit - point);
    QString result = QString::fromStdString(fixed(value, kept));
    if (result == QLatin1String("-0"))
        result = QStringLiteral("0");
    return result;
}

int lengthDecimals(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    // Not a length: no digits to count (its text is the stream's "nan" or "inf" either way).
    if (!std::isfinite(value))
        return 0;
    // An exact 64th (an inch fraction written as a decimal) is shown in full.
    const double sixtyFourths = value * 64.0;
    if (std::fabs(sixtyFourths - std::round(sixtyFourths)) < 1e-9)
        return decimals;
    // Lengths also reach the panels through single-precision geometry (a slanted board's box, a sum of
    // offsets): beyond six significant digits there is only noise (19.049988 for 19.05).
    constexpr int significant = 6;
    const double magnitude = std::fabs(value);
    const int whole = magnitude < 1.0 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
    return std::clamp(significant - whole, 0, decimals);
}

QString formatLength(double value, bool imperial)
{
    return imperial ? formatInchFraction(value) : formatDecimal(value, lengthDecimals(value, 6));
}

QString toQString(const std::string& text)
{
    return QString(text.c_str());
}

std::string toStdString(const QString& text)
{
    return text.toStdString();
}
