// A photo render of the kitchen fixture at 1280 x 1024 on every core, wall time and rays a second:
// with the stored render settings (8 samples, 3 passes, full lighting with 8 sun samples and 32
// ambient-occlusion samples), and with the photo-render dialog's defaults (quality 0.25, simplified
// lighting: 4 samples, 3 passes, 64 ambient-occlusion samples). Beside each, the bare ray kernel:
// the same scene's camera, sun and ambient-occlusion rays traced by Embree alone, without shading,
// on as many threads, so that the renderer's rate can be read against its kernel's. Run by hand
// under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_photo_benchmarks
#include "CPhotoRenderer.h"
#include "EngineTestSupport.h"
#include "KitchenScene.h"
#include "RayTracer.h"
#include "RenderScene.h"
#include "RenderSettings.h"
#include "colorOutput_t.h"
#include "common/TestSupport.h"
#include "yafrayInterface_t.h"

#include "model/CProject.h"
#include "renderwindow/engine/ViewSettings.h"

#include <OGRE/Ogre.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace
{
std::unique_ptr<enginetest::EngineWithView> g_view;

class DiscardOutput : public yafaray::colorOutput_t
{
  public:
    bool putPixel(int, int, const float*, int) override { return true; }
    void flush() override {}
    void flushArea(int, int, int, int) override {}
};

// The kitchen exported to the renderer as the photo-render dialog does: the stored settings (0) or
// the dialog's defaults (1).
CPhotoRenderer* exportKitchen(bool dialogDefaults, std::unique_ptr<CProject>& model,
                              std::unique_ptr<scenetest::SceneTree>& scene)
{
    model = scenetest::makeKitchenModel();
    scene = scenetest::buildScene(*model);
    Ogre::Camera* camera = g_view->camera();
    camera->setFarClipDistance(100000.0f);
    camera->setNearClipDistance(5.0f);
    camera->getParentSceneNode()->setPosition(2600, 1900, 2600);
    camera->getParentSceneNode()->lookAt(Ogre::Vector3(900, 300, 200), Ogre::Node::TS_WORLD);
    ViewSettings* settings = g_view->engine()->getViewSettings();
    settings->renderWidth = 1280;
    settings->renderHeight = 1024;

    CPhotoRenderer* renderer = CPhotoRenderer::createInstance();
    renderer->prepareScene();
    renderer->setColorFactor(dialogDefaults ? 1.0f : 0.65f);
    renderer->exportCamera(camera);
    if (dialogDefaults)
    {
        renderer->exportScene(0.25f, true);
        renderer->setRenderParameters(0.25f, true);
    }
    else
    {
        renderer->exportScene(-1.0f, false);
        renderer->setDefaultRenderParameters();
    }
    return renderer;
}

void renderKitchen(benchmark::State& state)
{
    std::unique_ptr<CProject> model;
    std::unique_ptr<scenetest::SceneTree> scene;
    CPhotoRenderer* renderer = exportKitchen(state.range(0) == 1, model, scene);
    // The ray-query structure is built once per scene, before the first render: timed on its own.
    const auto buildStart = std::chrono::steady_clock::now();
    renderer->getRenderer()->committedScene();
    state.counters["scene_build_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart).count();
    DiscardOutput output;
    uint64_t rays = 0;
    for (auto _ : state)
    {
        renderer->getRenderer()->render(output);
        rays += renderer->getRenderer()->lastRayCount();
    }
    state.counters["rays"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
    state.counters["rays_per_render"] = double(rays) / double(state.iterations());
    state.counters["threads"] = CPhotoRenderer::getThreadCount();
    CPhotoRenderer::destroyInstance();
}

// Traces one sample per pixel of the image the way the renderer's rays go: a camera ray, then from
// its hit the sun's shadow rays and the ambient-occlusion rays of one pixel sample. Returns the rays.
uint64_t traceKernel(const yafaray::RenderScene& scene, const yafaray::RenderSettings& settings, int threads)
{
    using yafaray::Vec3;
    const yafaray::RayTracer camera(scene, settings);
    const int width = settings.output.width, height = settings.output.height;
    const int pixelSamples = std::max(1, settings.output.aaMinSamples);
    auto perSample = [pixelSamples](int total) { return (std::max(total, 0) + pixelSamples - 1) / pixelSamples; };
    const int sunRays = settings.suns.empty() ? 0 : perSample(settings.suns.front().samples);
    const Vec3 sun = settings.suns.empty() ? Vec3(0.0f, 1.0f, 0.0f) : yafaray::normalize(settings.suns.front().direction);
    const int aoRays = settings.integrator.doAO ? perSample(settings.integrator.aoSamples) : 0;
    const float aoDistance = settings.integrator.aoDistance;
    const float epsilon = 2e-5f * std::max(1.0f, scene.extent());
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    std::atomic<uint64_t> total{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back(
            [&, w]
            {
                uint32_t state = 2463534242u + uint32_t(w) * 7919u;
                auto next = [&state]
                {
                    state ^= state << 13;
                    state ^= state >> 17;
                    state ^= state << 5;
                    return float(state >> 8) / float(1u << 24);
                };
                uint64_t rays = 0;
                for (int y = w; y < height; y += threads)
                    for (int x = 0; x < width; ++x)
                    {
                        Vec3 origin, dir;
                        camera.cameraRay(float(x) + next(), float(y) + next(), origin, dir);
                        ++rays;
                        yafaray::RayHit hit;
                        if (!scene.intersect(origin, dir, 0.0f, Infinity, hit))
                            continue;
                        Vec3 n = yafaray::normalize(hit.ng);
                        if (yafaray::dot(n, dir) > 0.0f)
                            n = -n;
                        const Vec3 p = origin + dir * hit.t + n * epsilon;
                        Vec3 a, b;
                        yafaray::makeFrame(n, a, b);
                        for (int k = 0; k < sunRays; ++k, ++rays)
                            scene.occluded(p, yafaray::normalize(sun + a * (0.01f * (next() - 0.5f)) +
                                                                 b * (0.01f * (next() - 0.5f))),
                                           0.0f, Infinity);
                        for (int k = 0; k < aoRays; ++k, ++rays)
                        {
                            const float r = std::sqrt(next()), phi = 6.2831853f * next();
                            const Vec3 d = yafaray::normalize(a * (r * std::cos(phi)) + b * (r * std::sin(phi)) +
                                                              n * std::sqrt(std::max(0.0f, 1.0f - r * r)));
                            scene.occluded(p, d, 0.0f, aoDistance);
                        }
                    }
                total += rays;
            });
    for (std::thread& worker : workers)
        worker.join();
    return total;
}

void traceKitchenKernel(benchmark::State& state)
{
    std::unique_ptr<CProject> model;
    std::unique_ptr<scenetest::SceneTree> scene;
    CPhotoRenderer* renderer = exportKitchen(state.range(0) == 1, model, scene);
    yafaray::RenderSettings settings;
    const yafaray::RenderScene* geometry = renderer->getRenderer()->committedScene();
    if (!geometry || !renderer->getRenderer()->readRenderSettings(settings))
    {
        state.SkipWithError("no scene to trace");
        CPhotoRenderer::destroyInstance();
        return;
    }
    const int threads = CPhotoRenderer::getThreadCount();
    uint64_t rays = 0;
    for (auto _ : state)
        rays += traceKernel(*geometry, settings, threads);
    state.counters["rays"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
    state.counters["rays_per_pass"] = double(rays) / double(state.iterations());
    state.counters["threads"] = threads;
    CPhotoRenderer::destroyInstance();
}
} // namespace

// 0: the stored settings; 1: the dialog's defaults.
BENCHMARK(renderKitchen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(traceKitchenKernel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    g_view = std::make_unique<enginetest::EngineWithView>(true, 640, 512);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_view.reset();
    return 0;
}
