// Where a render delivers its pixels: the renderer calls putPixel for finished pixels, flushArea
// when a rectangle is complete and flush when the whole image is.
#pragma once

namespace yafaray
{
class colorOutput_t
{
  public:
    virtual ~colorOutput_t() = default;
    // c holds channels floats (r, g, b and, with four channels, alpha).
    virtual bool putPixel(int x, int y, const float* c, int channels) = 0;
    virtual void flush() = 0;
    // The rectangle [x0, x1) x [y0, y1).
    virtual void flushArea(int x0, int y0, int x1, int y1) = 0;
};
} // namespace yafaray
