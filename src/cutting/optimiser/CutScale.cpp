#include "cutting/optimiser/CutScale.h"

#include <cmath>
#include <limits>

namespace cutting
{
std::optional<int> cutScaleFor(double maxDim)
{
    if (!std::isfinite(maxDim))
        return std::nullopt;
    int scale = 1000000;
    while (scale > 0 && double(scale) * maxDim > double(kMaxScaledLength))
        scale /= 10;
    if (scale <= 0)
        return std::nullopt;
    return scale;
}

std::optional<std::int32_t> scaledLength(double value, int scale)
{
    const double scaled = std::floor(double(scale) * value);
    if (!std::isfinite(scaled) || scaled < double(std::numeric_limits<std::int32_t>::min()) ||
        scaled > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(scaled);
}
} // namespace cutting
