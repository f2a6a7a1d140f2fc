#include "renderwindow/views/OverlayText.h"

#include <cmath>
#include <cstdio>

namespace overlaytext
{
std::string formatInchFractionRW(double length)
{
    const bool negative = length < 0.0;
    long sixtyFourths = std::lround(std::fabs(length) * 64.0);
    const long whole = sixtyFourths / 64;
    long numerator = sixtyFourths % 64;
    long denominator = 64;
    while (numerator != 0 && numerator % 2 == 0)
    {
        numerator /= 2;
        denominator /= 2;
    }
    std::string text = negative && sixtyFourths != 0 ? "-" : "";
    if (whole != 0 || numerator == 0)
        text += std::to_string(whole);
    if (numerator != 0)
    {
        if (whole != 0)
            text += " ";
        text += std::to_string(numerator) + "/" + std::to_string(denominator);
    }
    return text;
}

std::string fixed3(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

std::string trimmed(double value)
{
    std::string text = fixed3(value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
} // namespace overlaytext
