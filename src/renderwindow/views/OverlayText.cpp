#include "renderwindow/views/OverlayText.h"

#include <cstdio>

namespace overlaytext
{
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
