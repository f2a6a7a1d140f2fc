// An image texture of the renderer: linear RGBA floats, repeated, read with bicubic or bilinear
// interpolation.
#pragma once

#include "RenderMath.h"

#include <string>
#include <vector>

struct ImageBuffer;
class QImage;

namespace yafaray
{
class texture_t
{
  public:
    // From the caller's pixels (copied) or from an image file; null when neither gives an image.
    static texture_t* fromBuffer(const ImageBuffer& buffer, float gamma, bool bicubic);
    static texture_t* fromFile(const std::string& fileName, float gamma, bool bicubic);
    static texture_t* fromImage(const QImage& image, float gamma, bool bicubic);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Colour and alpha at texture coordinates (u, v), v growing upwards, repeated outside [0, 1).
    Vec3 color(float u, float v, float* alpha = nullptr) const;
    // Brightness, for bump maps.
    float height(float u, float v) const;

  private:
    texture_t(int width, int height, bool bicubic);
    const float* texel(int x, int y) const;
    void sample(float u, float v, float out[4]) const;

    int m_width;
    int m_height;
    bool m_bicubic;
    std::vector<float> m_pixels;
};
} // namespace yafaray
