// A photo render of the kitchen fixture at 1280 x 1024 on every core, wall time and rays a second:
// with the stored render settings (8 samples, 3 passes, full lighting with 8 sun samples and 32
// ambient-occlusion samples), and with the photo-render dialog's defaults (quality 0.25, simplified
// lighting: 4 samples, 3 passes, 64 ambient-occlusion samples). Run by hand under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_photo_benchmarks
#include "CPhotoRenderer.h"
#include "EngineTestSupport.h"
#include "KitchenScene.h"
#include "colorOutput_t.h"
#include "common/TestSupport.h"
#include "yafrayInterface_t.h"

#include "model/CProject.h"
#include "renderwindow/engine/ViewSettings.h"

#include <OGRE/Ogre.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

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

void renderKitchen(benchmark::State& state)
{
    const bool dialogDefaults = state.range(0) == 1;
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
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
} // namespace

// 0: the stored settings; 1: the dialog's defaults.
BENCHMARK(renderKitchen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
