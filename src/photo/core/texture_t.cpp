/*
 * Turns 8-bit RGBA pixels into a float texture and reads it back at repeating coordinates. The
 * colour channels are raised to the given gamma once, at load, while alpha is only scaled, so
 * sampling works on finished values. color and height both go through sample, which uses the
 * filter chosen at construction.
 */
#include "texture_t.h"

#include "ImageBuffer.h"

#include <QImage>

#include <cmath>

namespace yafaray
{
namespace
{
float toLinear(uint8_t byte, float gamma)
{
    // With gamma 2.2, byte 128 becomes about 0.22; gamma 1 skips the costly power.
    const float v = byte / 255.0f;
    return gamma == 1.0f ? v : std::pow(v, gamma);
}

// Catmull-Rom weights for the four texels around a fraction t.
void cubicWeights(float t, float w[4])
{
    // The four weights add up to 1. At t = 0 they are 0, 1, 0, 0, which gives the texel itself; at
    // t = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
    const float t2 = t * t, t3 = t2 * t;
    w[0] = 0.5f * (-t3 + 2.0f * t2 - t);
    w[1] = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
    w[2] = 0.5f * (-3.0f * t3 + 4.0f * t2 + t);
    w[3] = 0.5f * (t3 - t2);
}

int wrap(int i, int n)
{
    // The remainder keeps the sign of i, so -1 with n = 4 gives -1 and is moved up to 3.
    const int r = i % n;
    return r < 0 ? r + n : r;
}
} // namespace

texture_t::texture_t(int width, int height, bool bicubic)
    : m_width(width), m_height(height), m_bicubic(bicubic), m_pixels(size_t(width) * size_t(height) * 4)
{
}

texture_t* texture_t::fromBuffer(const ImageBuffer& buffer, float gamma, bool bicubic)
{
    // The loop below reads four bytes per pixel, so a shorter buffer is refused. The caller owns
    // the texture returned.
    if (buffer.width <= 0 || buffer.height <= 0 ||
        buffer.data.size() < size_t(buffer.width) * size_t(buffer.height) * 4)
        return nullptr;
    auto* texture = new texture_t(buffer.width, buffer.height, bicubic);
    for (size_t i = 0; i < texture->m_pixels.size(); i += 4)
    {
        texture->m_pixels[i] = toLinear(buffer.data[i], gamma);
        texture->m_pixels[i + 1] = toLinear(buffer.data[i + 1], gamma);
        texture->m_pixels[i + 2] = toLinear(buffer.data[i + 2], gamma);
        texture->m_pixels[i + 3] = buffer.data[i + 3] / 255.0f;
    }
    return texture;
}

texture_t* texture_t::fromFile(const std::string& fileName, float gamma, bool bicubic)
{
    if (fileName.empty())
        return nullptr;
    QImage image;
    if (!image.load(QString::fromStdString(fileName)))
        return nullptr;
    return fromImage(image, gamma, bicubic);
}

texture_t* texture_t::fromImage(const QImage& source, float gamma, bool bicubic)
{
    if (source.isNull())
        return nullptr;
    // This format fixes the byte order as red, green, blue, alpha, which the copy below relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    auto* texture = new texture_t(image.width(), image.height(), bicubic);
    for (int y = 0; y < image.height(); ++y)
    {
        const uint8_t* row = image.constScanLine(y);
        float* out = texture->m_pixels.data() + size_t(y) * size_t(image.width()) * 4;
        for (int x = 0; x < image.width() * 4; x += 4)
        {
            out[x] = toLinear(row[x], gamma);
            out[x + 1] = toLinear(row[x + 1], gamma);
            out[x + 2] = toLinear(row[x + 2], gamma);
            out[x + 3] = row[x + 3] / 255.0f;
        }
    }
    return texture;
}

const float* texture_t::texel(int x, int y) const
{
    return m_pixels.data() + (size_t(wrap(x, m_width)) + size_t(wrap(y, m_height)) * size_t(m_width)) * 4;
}

void texture_t::sample(float u, float v, float out[4]) const
{
    // Texel centres lie at half positions: u = 0.25 on a width of 4 gives 0.5, halfway between
    // texels 0 and 1. Near u = 0 the result is negative, and texel wraps it to the last column.
    const float fx = (u - std::floor(u)) * m_width - 0.5f;
    // v grows upwards: row 0 is the image's top at v = 1.
    const float fy = (1.0f - (v - std::floor(v))) * m_height - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    if (m_bicubic)
    {
        float wx[4], wy[4];
        cubicWeights(tx, wx);
        cubicWeights(ty, wy);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
            {
                const float w = wx[i] * wy[j];
                const float* t = texel(x0 - 1 + i, y0 - 1 + j);
                for (int c = 0; c < 4; ++c)
                    out[c] += w * t[c];
            }
        // The negative cubic weights can overshoot at hard edges, so the sums are brought back
        // into 0 to 1.
        for (int c = 0; c < 4; ++c)
            out[c] = std::clamp(out[c], 0.0f, 1.0f);
        return;
    }
    const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    const float* t[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c)
            out[c] += w[k] * t[k][c];
}

Vec3 texture_t::color(float u, float v, float* alpha) const
{
    float s[4];
    sample(u, v, s);
    if (alpha)
        *alpha = s[3];
    return {s[0], s[1], s[2]};
}

float texture_t::height(float u, float v) const
{
    float s[4];
    sample(u, v, s);
    return 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
}
} // namespace yafaray
