// The export of the 3D scene to the photo renderer on a running engine: render parameters from
// the quality, the camera, and the kitchen with boards of every material kind rendered to a
// picture that is looked at.
#include "CPhotoRenderer.h"
#include "EngineTestSupport.h"
#include "KitchenScene.h"
#include "SceneTestNodes.h"
#include "TestScenes.h"
#include "yafrayInterface_t.h"

#include "model/CProject.h"
#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace
{
// Keeps the renderer singleton for one test.
struct RendererInstance
{
    RendererInstance() { renderer = CPhotoRenderer::createInstance(); }
    ~RendererInstance() { CPhotoRenderer::destroyInstance(); }
    CPhotoRenderer* renderer = nullptr;
};

std::shared_ptr<QPixmap> woodPixmap()
{
    auto pixmap = std::make_shared<QPixmap>(128, 128);
    pixmap->fill(QColor(170, 120, 70));
    QPainter painter(pixmap.get());
    for (int y = 0; y < 128; y += 6)
        painter.fillRect(0, y, 128, 2, QColor(120, 75, 40));
    return pixmap;
}
} // namespace

TEST(PhotoExportTest, QualityGivesSamplesPassesAndSunSamples)
{
    enginetest::EngineWithView view;
    RendererInstance instance;
    ASSERT_NE(instance.renderer, nullptr);
    EXPECT_EQ(CPhotoRenderer::getInstance(), instance.renderer);
    struct Case
    {
        float quality;
        int increment, minimum, passes, sun;
    };
    const Case cases[] = {{-0.5f, 1, 1, 1, 8},    {0.0f, 1, 1, 1, 1},   {0.25f, 1, 4, 3, 8},
                          {0.625f, 2, 10, 4, 20}, {1.0f, 4, 16, 5, 32}, {3.0f, 4, 16, 5, 32}};
    for (const Case& c : cases)
    {
        instance.renderer->setRenderParameters(c.quality, false);
        const yafaray::paraMap_t& p = instance.renderer->getRenderer()->getParams();
        EXPECT_EQ(p.getInt("AA_inc_samples", -1), c.increment) << c.quality;
        EXPECT_EQ(p.getInt("AA_minsamples", -1), c.minimum) << c.quality;
        EXPECT_EQ(p.getInt("AA_passes", -1), c.passes) << c.quality;
        EXPECT_EQ(p.getString("filter_type"), "box");
        EXPECT_EQ(p.getInt("threads", 0), CPhotoRenderer::getThreadCount());
        EXPECT_EQ(CPhotoRenderer::sunSamples(c.quality), c.sun) << c.quality;
    }
    ViewSettings* settings = view.engine()->getViewSettings();
    settings->filterType = 2;
    settings->aaMinSamples = 12;
    instance.renderer->setDefaultRenderParameters();
    const yafaray::paraMap_t& p = instance.renderer->getRenderer()->getParams();
    EXPECT_EQ(p.getString("filter_type"), "mitchell");
    EXPECT_EQ(p.getInt("AA_minsamples", -1), 12);
    EXPECT_EQ(p.getInt("width", -1), settings->renderWidth);
    EXPECT_EQ(p.getString("camera_name"), "cam");
    settings->filterType = 0;
    settings->aaMinSamples = 8;
}

TEST(PhotoExportTest, SceneScaleAndCameraFollowTheView)
{
    enginetest::EngineWithView view(true, 400, 300);
    RendererInstance instance;
    CPhotoRenderer& renderer = *instance.renderer;
    renderer.prepareScene();
    EXPECT_FLOAT_EQ(renderer.getSceneScale(), 1.0f) << "an empty scene keeps scale 1";

    scenetest::ProjectTree project;
    auto* assembly = new Assembly(project.get());
    assembly->setSize(Ogre::Vector3(500, 500, 500));
    assembly->rebuild(Object::Pending);
    auto* board = new Board(assembly);
    board->setModelSizeAndOrientation(Ogre::Vector3(2000, 400, 20), 0, true);
    board->rebuild(Object::Pending);
    renderer.prepareScene();
    EXPECT_NEAR(renderer.getSceneScale(), 10.0f / 2000.0f, 1e-5f) << "the largest extent becomes 10 units";

    // The focal length follows the narrower of the view and the render sizes.
    renderer.exportCamera(view.camera());
    EXPECT_FALSE(renderer.isReflected());
    view.camera()->enableReflection(Ogre::Plane(Ogre::Vector3::UNIT_Z, 100.0f));
    renderer.exportCamera(view.camera());
    EXPECT_TRUE(renderer.isReflected());
    // The plane z = 100 mirrors the exported scene about that height.
    EXPECT_NEAR(renderer.getMirrorOffset(), 2.0f * 100.0f * renderer.getSceneScale(), 1e-4f);
    view.camera()->disableReflection();
}

TEST(PhotoExportTest, KitchenRendersWithSunShadowsTexturesAndEveryMaterialKind)
{
    enginetest::EngineWithView view(true, 640, 512);
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    RendererInstance instance;
    CPhotoRenderer& renderer = *instance.renderer;

    ASSERT_TRUE(engine->loadTexture("TestWood", woodPixmap()));
    engine->getTextureMaterial("Wood", 10, "TestWood", 0.0);
    engine->getColourMaterial("Green glass", EngineMaterial::KindGlass, Ogre::ColourValue(0.4f, 1.0f, 0.5f),
                              0.7);
    engine->getColourMaterial("Red plastic", EngineMaterial::KindPlastic, Ogre::ColourValue(0.9f, 0.1f, 0.1f),
                              0.0);
    engine->getColourMaterial("Blue lacquer", 5, Ogre::ColourValue(0.1f, 0.2f, 0.9f), 0.0);
    engine->getMaterial("Mirror", EngineMaterial::KindMirror);

    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    const char* kinds[] = {"Wood", "Green glass", "Red plastic", "Blue lacquer", "Mirror"};
    for (size_t i = 0; i < scene->boards.size(); ++i)
    {
        Board* board = scene->boards[i];
        // The first cabinets show one kind each; the rest of the kitchen is wood.
        const char* material = i < 100 ? kinds[(i / 20) % 5] : "Wood";
        board->setMaterial(material, 400.0f, Ogre::Radian(0.0f), Ogre::Vector2::ZERO);
        board->rebuild(Object::Pending);
    }

    Ogre::SceneNode* eye = view.camera()->getParentSceneNode();
    view.camera()->setFarClipDistance(100000.0f);
    view.camera()->setNearClipDistance(5.0f);
    eye->setPosition(2600, 1900, 2600);
    eye->lookAt(Ogre::Vector3(900, 300, 200), Ogre::Node::TS_WORLD);
    view.saveScreenshot(QDir::temp().filePath("tw_photo_kitchen_view.png"));

    ViewSettings* settings = engine->getViewSettings();
    settings->renderWidth = 400;
    settings->renderHeight = 320;
    renderer.prepareScene();
    renderer.setColorFactor(0.65f);
    renderer.exportCamera(view.camera());
    renderer.exportScene(0.25f, false);
    renderer.setRenderParameters(0.25f, false);
    phototest::MemoryOutput out(400, 320);
    renderer.getRenderer()->render(out);
    EXPECT_TRUE(renderer.getRenderer()->lastRenderCompleted());
    out.save("kitchen");
    settings->renderWidth = 1280;
    settings->renderHeight = 1024;

    // Something of the kitchen covers most of the picture, and it is shaded, not flat.
    int background = 0;
    float lo = 1.0f, hi = 0.0f;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
        {
            const auto c = out.at(x, y);
            if (std::abs(c[0] - 0.8f) < 0.01f && std::abs(c[1] - 0.8f) < 0.01f &&
                std::abs(c[2] - 0.8f) < 0.01f)
                ++background;
            lo = std::min(lo, out.brightness(x, y));
            hi = std::max(hi, out.brightness(x, y));
        }
    EXPECT_LT(background, out.width * out.height / 2);
    EXPECT_LT(lo, 0.15f);
    EXPECT_GT(hi, 0.6f);
}
