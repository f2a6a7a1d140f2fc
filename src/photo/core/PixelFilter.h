// Reconstruction filter of the image: how much a sample counts for a pixel at a given distance.
#pragma once

#include "RenderSettings.h"

namespace yafaray
{
class PixelFilter
{
  public:
    // pixelWidth: the filter's full width in pixels; at least one pixel is always covered.
    PixelFilter(PixelFilterType type, float pixelWidth);

    float radius() const { return m_radius; }
    // Separable weight for offsets (dx, dy) from a pixel centre; 0 outside the radius.
    float weight(float dx, float dy) const { return weight1(dx) * weight1(dy); }

  private:
    float weight1(float d) const;

    PixelFilterType m_type;
    float m_radius;
};
} // namespace yafaray
