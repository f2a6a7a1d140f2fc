// An output that collects a rendered image and writes it as an OpenEXR file (half-float RGBA)
// when flushed.
#pragma once

#include "colorOutput_t.h"

#include <string>
#include <vector>

namespace yafaray
{
class outEXR_t : public colorOutput_t
{
  public:
    // flags: "float" stores 32-bit floats instead of halves; anything else is ignored.
    outEXR_t(int width, int height, const char* fileName, const std::string& flags);

    bool putPixel(int x, int y, const float* c, int channels) override;
    void flush() override;
    void flushArea(int, int, int, int) override {}
    // Whether the last flush wrote the file.
    bool written() const { return m_written; }

  private:
    int m_width;
    int m_height;
    std::string m_fileName;
    bool m_float;
    bool m_written = false;
    std::vector<float> m_pixels;
};
} // namespace yafaray
