// Small scenes for the renderer tests, built through the renderer's scene calls: boxes, quads,
// the usual camera, sun, background and integrator, and an output that keeps the float pixels.
#pragma once

#include "colorOutput_t.h"
#include "yafrayInterface_t.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace phototest
{
// Keeps every pixel as floats and counts the flushes.
class MemoryOutput : public yafaray::colorOutput_t
{
  public:
    MemoryOutput(int width, int height)
        : width(width), height(height), pixels(size_t(width * height) * 4, 0.0f)
    {
    }
    bool putPixel(int x, int y, const float* c, int channels) override;
    void flush() override { ++flushes; }
    void flushArea(int, int, int, int) override { ++areaFlushes; }

    std::array<float, 3> at(int x, int y) const;
    // Mean colour of a rectangle.
    std::array<float, 3> mean(int x0, int y0, int x1, int y1) const;
    float brightness(int x, int y) const;
    QImage toImage() const;
    // Writes the picture to the temporary folder for a look and prints where.
    QString save(const char* name) const;

    int width, height;
    std::vector<float> pixels;
    int flushes = 0;
    int areaFlushes = 0;
};

// Plain diffuse material of a colour.
yafaray::material_t* diffuse(yafaray::yafrayInterface_t& r, const char* name, float red, float green,
                             float blue);
// Axis-aligned box from lo to hi.
void addBox(yafaray::yafrayInterface_t& r, const std::array<float, 3>& lo, const std::array<float, 3>& hi,
            const yafaray::material_t* material);
// Quad with texture coordinates 0..repeat over its corners a, b, c, d (counter-clockwise).
void addQuad(yafaray::yafrayInterface_t& r, const std::array<float, 3>& a, const std::array<float, 3>& b,
             const std::array<float, 3>& c, const std::array<float, 3>& d,
             const yafaray::material_t* material, float repeat = 1.0f);
// Camera, sun (optional), grey background and direct lighting with ambient occlusion. The camera
// looks from `from` at `to`.
void setupStage(yafaray::yafrayInterface_t& r, const std::array<float, 3>& from,
                const std::array<float, 3>& to, bool sun, int width, int height);
// A floor of 10 x 10 at y = 0; grey diffuse without a material.
void addFloor(yafaray::yafrayInterface_t& r, const yafaray::material_t* material = nullptr);
// Where a point appears in the picture of the stage's camera (focal 1).
std::array<int, 2> project(const std::array<float, 3>& from, const std::array<float, 3>& to,
                           const std::array<float, 3>& point, int width, int height);
// The render parameters for a size, samples and filter.
void setRenderParameters(yafaray::yafrayInterface_t& r, int width, int height, int minSamples = 4,
                         int passes = 1, const char* filter = "box", int threads = 0);
} // namespace phototest
