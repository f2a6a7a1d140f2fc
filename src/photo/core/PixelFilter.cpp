#include "PixelFilter.h"

#include <cmath>

namespace yafaray
{
PixelFilter::PixelFilter(PixelFilterType type, float pixelWidth)
    : m_type(type), m_radius(std::max(0.5f, pixelWidth * 0.5f))
{
}

float PixelFilter::weight1(float d) const
{
    d = std::abs(d);
    if (d >= m_radius)
        return 0.0f;
    switch (m_type)
    {
    case PixelFilterType::Box:
        return 1.0f;
    case PixelFilterType::Gauss:
    {
        const float sigma = m_radius * 0.5f;
        const float k = 1.0f / (2.0f * sigma * sigma);
        return std::exp(-k * d * d) - std::exp(-k * m_radius * m_radius);
    }
    case PixelFilterType::Mitchell:
    {
        // B = C = 1/3 over [0, 2], stretched to the radius.
        const float x = 2.0f * d / m_radius;
        const float B = 1.0f / 3.0f, C = 1.0f / 3.0f;
        if (x < 1.0f)
            return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6.0f;
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x +
                (8 * B + 24 * C)) /
               6.0f;
    }
    }
    return 1.0f;
}
} // namespace yafaray
