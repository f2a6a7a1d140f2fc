// Renders the image of a scene: anti-aliasing passes over tiles on all render threads, adaptive
// resampling of pixels that differ from their neighbours, the pixel filter, progress in tile steps
// and delivery of finished areas to the output.
#pragma once

#include "RenderScene.h"
#include "RenderSettings.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace yafaray
{
class colorOutput_t;
class progressBar_t;

class ImageRenderer
{
  public:
    static constexpr int TileSize = 32;

    // The resolved image: RGBA floats, width x height, rows top to bottom.
    struct Image
    {
        int width = 0;
        int height = 0;
        std::vector<float> pixels;
    };

    ImageRenderer(const RenderScene& scene, const RenderSettings& settings, const std::atomic<bool>& abort);

    // Returns false when stopped by the abort flag; the image then holds what was rendered.
    bool render(colorOutput_t& output, progressBar_t* progress);
    const Image& image() const { return m_image; }
    uint64_t rayCount() const { return m_rays; }

  private:
    struct Tile
    {
        int x0, y0, x1, y1;
    };

    void renderTile(const Tile& tile, int pass, uint64_t& rays);
    // Marks the pixels whose colour differs from a neighbour's by more than the threshold.
    void markNoisyPixels();
    void resolve(int x0, int y0, int x1, int y1);
    void deliver(colorOutput_t& output, int x0, int y0, int x1, int y1);

    const RenderScene& m_scene;
    const RenderSettings& m_settings;
    const std::atomic<bool>& m_abort;
    int m_width = 0, m_height = 0;
    std::vector<float> m_sums;    // filtered colour and alpha per pixel
    std::vector<float> m_weights; // filter weight per pixel
    std::vector<uint32_t> m_sampleCount;
    std::vector<uint8_t> m_resample;
    Image m_image;
    std::mutex m_filmLock;
    uint64_t m_rays = 0;
};
} // namespace yafaray
