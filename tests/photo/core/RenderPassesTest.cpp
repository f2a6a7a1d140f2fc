// The render as a whole: progress in order ending with done, prompt aborts and renders after them,
// adaptive passes, the pixel filters, the EXR file and input the renderer leaves out.
#include "TestScenes.h"
#include "outEXR_t.h"
#include "progressBar_t.h"

#include <OpenEXR/ImfArray.h>
#include <OpenEXR/ImfRgbaFile.h>

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace phototest;

namespace
{
constexpr int W = 96, H = 72;
const std::array<float, 3> From{0, 6, 6}, To{0, 0, 0};

class RecordingProgress : public yafaray::progressBar_t
{
  public:
    void init(int total) override { calls.push_back({'i', total}); }
    void update(int steps) override { calls.push_back({'u', steps}); }
    void done() override { calls.push_back({'d', 0}); }
    std::vector<std::pair<char, int>> calls;
};

// Records like RecordingProgress; the first update waits until the test releases it.
class GatedProgress : public yafaray::progressBar_t
{
  public:
    void init(int total) override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back({'i', total});
    }
    void update(int steps) override
    {
        std::unique_lock<std::mutex> guard(lock);
        calls.push_back({'u', steps});
        if (!held)
        {
            held = true;
            changed.notify_all();
            changed.wait(guard, [this]() { return released; });
        }
    }
    void done() override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back({'d', 0});
    }
    std::size_t updates() const
    {
        return std::size_t(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.first == 'u'; }));
    }
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false;
    std::vector<std::pair<char, int>> calls;
};

void boxScene(yafaray::yafrayInterface_t& r, int width, int height)
{
    setupStage(r, From, To, true, width, height);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "box", 0.8f, 0.2f, 0.2f));
}
} // namespace

TEST(RenderPassesTest, ProgressStepsArriveInOrderAndEndWithDone)
{
    yafaray::yafrayInterface_t r;
    boxScene(r, W, H);
    setRenderParameters(r, W, H, 2, 3);
    MemoryOutput out(W, H);
    RecordingProgress progress;
    r.render(out, &progress);
    ASSERT_GE(progress.calls.size(), 3u);
    EXPECT_EQ(progress.calls.front().first, 'i');
    EXPECT_EQ(progress.calls.back().first, 'd');
    int steps = 0;
    for (size_t i = 1; i + 1 < progress.calls.size(); ++i)
    {
        EXPECT_EQ(progress.calls[i].first, 'u');
        steps += progress.calls[i].second;
    }
    EXPECT_EQ(steps, progress.calls.front().second) << "the updates add up to the announced total";
    EXPECT_EQ(out.flushes, 3) << "one full flush per pass";
    EXPECT_GT(out.areaFlushes, 0);
}

TEST(RenderPassesTest, AbortStopsPromptlyAndTheNextRenderCompletes)
{
    // Promptness in tiles, not in time: the first finished tile holds its thread until the abort is
    // asked; after it only the tiles other threads had already finished may still be counted.
    yafaray::yafrayInterface_t r;
    const int w = 640, h = 480, threads = 4;
    boxScene(r, w, h);
    setRenderParameters(r, w, h, 64, 3, "box", threads);
    MemoryOutput out(w, h);
    GatedProgress progress;
    bool returned = false;
    std::thread render(
        [&]()
        {
            r.render(out, &progress);
            std::lock_guard<std::mutex> lock(progress.lock);
            returned = true;
            progress.changed.notify_all();
        });
    std::size_t updatesWhenAsked = 0;
    bool endedFirst = false;
    {
        std::unique_lock<std::mutex> lock(progress.lock);
        progress.changed.wait(lock, [&]() { return progress.held || returned; });
        endedFirst = returned;
        r.abort();
        updatesWhenAsked = progress.updates();
        progress.released = true;
        progress.changed.notify_all();
    }
    render.join();
    ASSERT_FALSE(endedFirst) << "the render ended before its first tile";
    EXPECT_FALSE(r.lastRenderCompleted());
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_EQ(progress.calls.front(), std::make_pair('i', 20 * 15 * 3));
    EXPECT_NE(progress.calls.back().first, 'd');
    EXPECT_LT(progress.updates() - updatesWhenAsked, std::size_t(threads))
        << "no tile is started after the abort";
    EXPECT_EQ(out.flushes, 1)
        << "no pass starts after the abort, and the picture as it stands is handed over";

    // The next render runs to the end.
    setRenderParameters(r, W, H, 1, 1);
    MemoryOutput again(W, H);
    r.render(again);
    EXPECT_TRUE(r.lastRenderCompleted());
}

TEST(RenderPassesTest, AbortBeforeTheRenderStartsIsNotLost)
{
    // A cancel may reach the renderer before the render thread has entered render().
    yafaray::yafrayInterface_t r;
    boxScene(r, W, H);
    setRenderParameters(r, W, H, 1, 1);
    r.abort();
    MemoryOutput out(W, H);
    r.render(out);
    EXPECT_FALSE(r.lastRenderCompleted());
    r.render(out);
    EXPECT_TRUE(r.lastRenderCompleted());
}

TEST(RenderPassesTest, LaterPassesResampleOnlyWherePixelsDiffer)
{
    yafaray::yafrayInterface_t r;
    boxScene(r, W, H);
    MemoryOutput out(W, H);
    setRenderParameters(r, W, H, 4, 1);
    r.render(out);
    const uint64_t onePass = r.lastRayCount();
    setRenderParameters(r, W, H, 4, 3);
    r.render(out);
    const uint64_t threePasses = r.lastRayCount();
    EXPECT_GT(threePasses, onePass);
    EXPECT_LT(threePasses, onePass + onePass / 2) << "each later pass adds one sample to some pixels";
}

TEST(RenderPassesTest, EveryPixelFilterKeepsFlatAreasAndAllCores)
{
    yafaray::yafrayInterface_t r;
    boxScene(r, W, H);
    for (const char* filter : {"box", "gauss", "mitchell"})
        for (int threads : {1, 4})
        {
            setRenderParameters(r, W, H, 4, 1, filter, threads);
            MemoryOutput out(W, H);
            r.render(out);
            ASSERT_TRUE(r.lastRenderCompleted());
            const auto floor = out.mean(2, H - 8, 12, H - 2);
            EXPECT_NEAR(floor[0], floor[1], 0.02f) << filter;
            EXPECT_GT(floor[0], 0.3f) << filter;
            for (size_t i = 3; i < out.pixels.size(); i += 4)
                ASSERT_FLOAT_EQ(out.pixels[i], 1.0f) << filter;
        }
}

TEST(RenderPassesTest, RenderedImageReadsBackFromAnExrFile)
{
    yafaray::yafrayInterface_t r;
    boxScene(r, W, H);
    setRenderParameters(r, W, H, 2, 1);
    MemoryOutput out(W, H);
    r.render(out);
    const std::string path = QDir::temp().filePath("tw_photo_render.exr").toStdString();
    yafaray::outEXR_t exr(W, H, path.c_str(), "");
    ASSERT_TRUE(r.getRenderedImage(exr));
    ASSERT_TRUE(exr.written());

    Imf::RgbaInputFile file(path.c_str());
    const Imath::Box2i window = file.dataWindow();
    ASSERT_EQ(window.max.x - window.min.x + 1, W);
    ASSERT_EQ(window.max.y - window.min.y + 1, H);
    Imf::Array2D<Imf::Rgba> pixels(H, W);
    file.setFrameBuffer(&pixels[0][0], 1, W);
    file.readPixels(window.min.y, window.max.y);
    for (const auto& [x, y] : {std::pair{W / 2, H / 2}, std::pair{3, 3}, std::pair{W - 1, H - 1}})
    {
        const auto c = out.at(x, y);
        EXPECT_NEAR(float(pixels[y][x].r), c[0], 0.01f);
        EXPECT_NEAR(float(pixels[y][x].g), c[1], 0.01f);
        EXPECT_NEAR(float(pixels[y][x].b), c[2], 0.01f);
        EXPECT_FLOAT_EQ(float(pixels[y][x].a), 1.0f);
    }
    yafaray::outEXR_t unwritable(W, H, "/nonexistent/folder/x.exr", "");
    r.getRenderedImage(unwritable);
    EXPECT_FALSE(unwritable.written());
}

TEST(RenderPassesTest, InputTheRendererCannotUseIsLeftOut)
{
    yafaray::yafrayInterface_t r;
    r.paramsClearAll();
    r.paramsSetString("type", "volumetric_fog");
    EXPECT_EQ(r.createMaterial("fog"), nullptr);
    EXPECT_FALSE(r.createLight("fog"));

    // Triangles naming vertices the mesh does not have are dropped; the rest renders.
    boxScene(r, W, H);
    yafaray::material_t* red = diffuse(r, "red", 1, 0, 0);
    r.startGeometry();
    unsigned int id = 0;
    r.startTriMesh(id, 3, 2, false, false, yafaray::yafrayInterface_t::MeshShading::Flat);
    r.addVertex(-1, 2, 0);
    r.addVertex(1, 2, 0);
    r.addVertex(0, 3, 0);
    EXPECT_FALSE(r.addTriangle(0, 1, 7, 0, 0, 0, red));
    EXPECT_TRUE(r.addTriangle(0, 1, 2, 0, 0, 0, red));
    r.endTriMesh();
    r.endGeometry();
    setRenderParameters(r, W, H, 1, 1);
    MemoryOutput out(W, H);
    r.render(out);
    EXPECT_TRUE(r.lastRenderCompleted());

    // Without the named camera nothing is rendered and nothing is delivered.
    r.paramsSetString("camera_name", "missing");
    MemoryOutput none(W, H);
    r.render(none);
    EXPECT_FALSE(r.lastRenderCompleted());
    EXPECT_EQ(none.flushes, 0);
}
