#include "ImageRenderer.h"

#include "PixelFilter.h"
#include "RayTracer.h"
#include "Sampler.h"
#include "colorOutput_t.h"
#include "progressBar_t.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace yafaray
{
ImageRenderer::ImageRenderer(const RenderScene& scene, const RenderSettings& settings,
                             const std::atomic<bool>& abort)
    : m_scene(scene), m_settings(settings), m_abort(abort)
{
    m_width = std::max(0, settings.output.width);
    m_height = std::max(0, settings.output.height);
    const size_t pixels = size_t(m_width) * size_t(m_height);
    m_sums.assign(pixels * 4, 0.0f);
    m_weights.assign(pixels, 0.0f);
    m_sampleCount.assign(pixels, 0);
    m_resample.assign(pixels, 1);
    m_image.width = m_width;
    m_image.height = m_height;
    m_image.pixels.assign(pixels * 4, 0.0f);
}

bool ImageRenderer::render(colorOutput_t& output, progressBar_t* progress)
{
    const OutputSettings& out = m_settings.output;
    std::vector<Tile> tiles;
    for (int y = 0; y < m_height; y += TileSize)
        for (int x = 0; x < m_width; x += TileSize)
            tiles.push_back({x, y, std::min(m_width, x + TileSize), std::min(m_height, y + TileSize)});
    const int passes = std::max(1, out.aaPasses);
    std::mutex progressLock, outputLock;
    if (progress)
        progress->init(int(tiles.size()) * passes);

    const int threadCount = std::max(1, out.threads);
    bool completed = true;
    for (int pass = 0; pass < passes && completed; ++pass)
    {
        if (pass > 0)
        {
            if (out.aaIncSamples <= 0)
            {
                if (progress)
                {
                    std::lock_guard<std::mutex> lock(progressLock);
                    progress->update(int(tiles.size()) * (passes - pass));
                }
                break;
            }
            markNoisyPixels();
        }
        std::atomic<size_t> next{0};
        std::atomic<uint64_t> rays{0};
        auto work = [&]()
        {
            uint64_t localRays = 0;
            for (;;)
            {
                if (m_abort.load(std::memory_order_relaxed))
                    break;
                const size_t index = next.fetch_add(1);
                if (index >= tiles.size())
                    break;
                const Tile& tile = tiles[index];
                renderTile(tile, pass, localRays);
                if (m_abort.load(std::memory_order_relaxed))
                    break;
                {
                    std::lock_guard<std::mutex> lock(outputLock);
                    deliver(output, tile.x0, tile.y0, tile.x1, tile.y1);
                    output.flushArea(tile.x0 + out.xstart, tile.y0 + out.ystart, tile.x1 + out.xstart,
                                     tile.y1 + out.ystart);
                }
                if (progress)
                {
                    std::lock_guard<std::mutex> lock(progressLock);
                    progress->update(1);
                }
            }
            rays += localRays;
        };
        std::vector<std::thread> threads;
        for (int i = 1; i < threadCount; ++i)
            threads.emplace_back(work);
        work();
        for (std::thread& t : threads)
            t.join();
        m_rays += rays;
        completed = !m_abort.load();
        // Every pass, and an aborted render, ends with the whole image as it stands.
        resolve(0, 0, m_width, m_height);
        deliver(output, 0, 0, m_width, m_height);
        output.flush();
    }
    if (completed && progress)
        progress->done();
    return completed;
}

void ImageRenderer::renderTile(const Tile& tile, int pass, uint64_t& rays)
{
    const OutputSettings& out = m_settings.output;
    const PixelFilter filter(out.filter, out.aaPixelWidth);
    const float radius = filter.radius();
    const int margin = int(std::ceil(radius));
    // Samples land on the tile's pixels and, through the filter, on a margin around them.
    const int ax0 = std::max(0, tile.x0 - margin), ay0 = std::max(0, tile.y0 - margin);
    const int ax1 = std::min(m_width, tile.x1 + margin), ay1 = std::min(m_height, tile.y1 + margin);
    const int aw = ax1 - ax0, ah = ay1 - ay0;
    std::vector<float> sums(size_t(aw) * size_t(ah) * 4, 0.0f);
    std::vector<float> weights(size_t(aw) * size_t(ah), 0.0f);
    std::vector<std::pair<size_t, uint32_t>> counts;

    RayTracer tracer(m_scene, m_settings);
    Sampler rng;
    const uint32_t samplesThisPass = uint32_t(std::max(1, pass == 0 ? out.aaMinSamples : out.aaIncSamples));
    for (int y = tile.y0; y < tile.y1; ++y)
    {
        if (m_abort.load(std::memory_order_relaxed))
            return;
        for (int x = tile.x0; x < tile.x1; ++x)
        {
            const size_t pixel = size_t(y) * size_t(m_width) + size_t(x);
            if (!m_resample[pixel])
                continue;
            const uint64_t seed = Sampler::mix((uint64_t(uint32_t(x + out.xstart)) << 32) ^
                                               uint64_t(uint32_t(y + out.ystart)) ^ (uint64_t(pass) << 58));
            rng.reseed(seed);
            RayTracer::SampleContext context;
            context.rng = &rng;
            // Light and ambient samples: shifts spread evenly over neighbouring pixels; the
            // positions in the pixel: random shifts, which keep edges free of patterns.
            for (uint32_t stream = 0; stream < 2; ++stream)
                Sampler::pixelShift(uint32_t(x + out.xstart), uint32_t(y + out.ystart), stream,
                                    context.rotation[2 * stream], context.rotation[2 * stream + 1]);
            context.rotation[4] = rng.next();
            context.rotation[5] = rng.next();
            const uint32_t first = m_sampleCount[pixel];
            context.pixelSamples = pass == 0 ? samplesThisPass : uint32_t(std::max(1, out.aaMinSamples));
            for (uint32_t s = 0; s < samplesThisPass; ++s)
            {
                context.index = first + s;
                float sx, sy;
                Sampler::r2(context.index, context.rotation[4], context.rotation[5], sx, sy);
                const float fx = float(x) + sx, fy = float(y) + sy;
                Vec3 origin, dir;
                tracer.cameraRay(float(out.xstart) + fx, float(out.ystart) + fy, origin, dir);
                float alpha = 1.0f;
                Vec3 c = tracer.trace(context, origin, dir, 0, &alpha);
                if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
                    c = Vec3(0.0f);
                if (m_settings.output.clampRgb)
                    c = Vec3(std::min(c.x, 1.0f), std::min(c.y, 1.0f), std::min(c.z, 1.0f));
                const int px0 = std::max(ax0, int(std::floor(fx - radius))),
                          px1 = std::min(ax1 - 1, int(std::floor(fx + radius)));
                const int py0 = std::max(ay0, int(std::floor(fy - radius))),
                          py1 = std::min(ay1 - 1, int(std::floor(fy + radius)));
                for (int py = py0; py <= py1; ++py)
                    for (int px = px0; px <= px1; ++px)
                    {
                        const float w = filter.weight(float(px) + 0.5f - fx, float(py) + 0.5f - fy);
                        if (w == 0.0f)
                            continue;
                        const size_t a = size_t(py - ay0) * size_t(aw) + size_t(px - ax0);
                        sums[4 * a] += c.x * w;
                        sums[4 * a + 1] += c.y * w;
                        sums[4 * a + 2] += c.z * w;
                        sums[4 * a + 3] += alpha * w;
                        weights[a] += w;
                    }
            }
            counts.emplace_back(pixel, samplesThisPass);
            rays += context.rays;
        }
    }
    std::lock_guard<std::mutex> lock(m_filmLock);
    for (int y = ay0; y < ay1; ++y)
        for (int x = ax0; x < ax1; ++x)
        {
            const size_t a = size_t(y - ay0) * size_t(aw) + size_t(x - ax0);
            const size_t p = size_t(y) * size_t(m_width) + size_t(x);
            for (int c = 0; c < 4; ++c)
                m_sums[4 * p + c] += sums[4 * a + c];
            m_weights[p] += weights[a];
        }
    for (const auto& [pixel, count] : counts)
        m_sampleCount[pixel] += count;
    resolve(tile.x0, tile.y0, tile.x1, tile.y1);
}

void ImageRenderer::resolve(int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const size_t p = size_t(y) * size_t(m_width) + size_t(x);
            const float w = m_weights[p];
            for (int c = 0; c < 4; ++c)
                m_image.pixels[4 * p + c] = w > 1e-6f ? std::max(0.0f, m_sums[4 * p + c] / w) : 0.0f;
        }
}

void ImageRenderer::deliver(colorOutput_t& output, int x0, int y0, int x1, int y1)
{
    const int xs = m_settings.output.xstart, ys = m_settings.output.ystart;
    std::vector<float> row;
    {
        std::lock_guard<std::mutex> lock(m_filmLock);
        row.resize(size_t(x1 - x0) * size_t(y1 - y0) * 4);
        for (int y = y0; y < y1; ++y)
            std::copy_n(m_image.pixels.data() + (size_t(y) * size_t(m_width) + size_t(x0)) * 4,
                        size_t(x1 - x0) * 4, row.data() + size_t(y - y0) * size_t(x1 - x0) * 4);
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            output.putPixel(x + xs, y + ys,
                            row.data() + (size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)) * 4, 4);
}

void ImageRenderer::markNoisyPixels()
{
    const float threshold = m_settings.output.aaThreshold;
    std::fill(m_resample.begin(), m_resample.end(), 0);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const float* c = &m_image.pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
            bool noisy = false;
            for (int dy = -1; dy <= 1 && !noisy; ++dy)
                for (int dx = -1; dx <= 1 && !noisy; ++dx)
                {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= m_width || ny >= m_height)
                        continue;
                    const float* n = &m_image.pixels[(size_t(ny) * size_t(m_width) + size_t(nx)) * 4];
                    noisy = std::abs(c[0] - n[0]) > threshold || std::abs(c[1] - n[1]) > threshold ||
                            std::abs(c[2] - n[2]) > threshold;
                }
            if (noisy)
            {
                // The filter spreads a pixel's samples onto its neighbours: resample them together.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < m_width && ny < m_height)
                            m_resample[size_t(ny) * size_t(m_width) + size_t(nx)] |= 2;
                    }
            }
        }
    for (uint8_t& r : m_resample)
        r = r ? 1 : 0;
}
} // namespace yafaray
