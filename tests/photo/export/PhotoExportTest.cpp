// The export of the 3D scene to the photo renderer on a running engine: render parameters from
// the quality, the camera, and the kitchen with boards of every material kind rendered to a
// picture that is looked at.
#include "CPhotoRenderer.h"
#include "EngineTestSupport.h"
#include "KitchenScene.h"
#include "SceneTestNodes.h"
#include "TestScenes.h"
#include "yafrayInterface_t.h"

#include "defaultdb/TexturePainter.h"

#include "model/CProject.h"
#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Hardware.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneHooks.h"

#include <OGRE/Ogre.h>

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Keeps the renderer singleton for one test.
struct RendererInstance
{
    // Creation and destruction are tied to scope, and the tests declare this after their engine:
    // locals go in reverse order, so the renderer is destroyed while the engine still runs.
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
    // The rows cover the ends of the range and values outside it. Quality 3.0 gives the same
    // numbers as 1.0, and -0.5 the same sampling as 0.0. The sun is the exception: -0.5 expects 8
    // sun samples, as 0.25 does, while 0.0 expects 1, so a negative quality must not be clamped to
    // zero before sunSamples sees it.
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
    // The box filter above came from setRenderParameters. The default parameters follow the view
    // settings instead, so filter type 2 must arrive as mitchell and the 12 samples unchanged.
    settings->filterType = 2;
    settings->aaMinSamples = 12;
    instance.renderer->setDefaultRenderParameters();
    const yafaray::paraMap_t& p = instance.renderer->getRenderer()->getParams();
    EXPECT_EQ(p.getString("filter_type"), "mitchell");
    EXPECT_EQ(p.getInt("AA_minsamples", -1), 12);
    EXPECT_EQ(p.getInt("width", -1), settings->renderWidth);
    EXPECT_EQ(p.getString("camera_name"), "cam");
    // Put back by hand for whoever uses the settings next. The checks above are EXPECT and not
    // ASSERT, so a failing one still gets here.
    settings->filterType = 0;
    settings->aaMinSamples = 8;
}

TEST(PhotoExportTest, SceneScaleAndCameraFollowTheView)
{
    enginetest::EngineWithView view(true, 400, 300);
    RendererInstance instance;
    CPhotoRenderer& renderer = *instance.renderer;
    // The scale is worked out from what the scene holds at the time of this call, so prepareScene
    // runs again once the board is added below.
    renderer.prepareScene();
    EXPECT_FLOAT_EQ(renderer.getSceneScale(), 1.0f) << "an empty scene keeps scale 1";

    scenetest::ProjectTree project;
    auto* assembly = new Assembly(project.get());
    assembly->setSize(Ogre::Vector3(500, 500, 500));
    assembly->rebuild(Object::Pending);
    auto* board = new Board(assembly);
    // The board is longer than its assembly of 500, so the scale has to come from 2000: 10 / 2000
    // = 0.005. Taking the assembly's size would give 10 / 500 = 0.02 and fail.
    board->setModelSizeAndOrientation(Ogre::Vector3(2000, 400, 20), ThicknessAxis::Horizontal, true);
    board->rebuild(Object::Pending);
    renderer.prepareScene();
    EXPECT_NEAR(renderer.getSceneScale(), 10.0f / 2000.0f, 1e-5f) << "the largest extent becomes 10 units";

    // The focal length follows the narrower of the view and the render sizes.
    renderer.exportCamera(view.camera());
    EXPECT_FALSE(renderer.isReflected());
    // The camera is exported again after the reflection is turned on, as the export is what
    // carries it to the renderer. With the scale at 0.005 the offset comes to 2 * 100 * 0.005 =
    // 1.0: a point at height z is mirrored to 200 - z, which is 1.0 minus its scaled height.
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
    engine->getTextureMaterial("Wood", EngineMaterialKind::BumpedSheen, "TestWood", 0.0);
    engine->getColourMaterial("Green glass", EngineMaterialKind::Glass, Ogre::ColourValue(0.4f, 1.0f, 0.5f),
                              0.7);
    engine->getColourMaterial("Red plastic", EngineMaterialKind::Plastic, Ogre::ColourValue(0.9f, 0.1f, 0.1f),
                              0.0);
    engine->getColourMaterial("Blue lacquer", EngineMaterialKind::Lacquer,
                              Ogre::ColourValue(0.1f, 0.2f, 0.9f), 0.0);
    engine->getMaterial("Mirror", EngineMaterialKind::Mirror);

    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    const char* kinds[] = {"Wood", "Green glass", "Red plastic", "Blue lacquer", "Mirror"};
    // Runs of 20 boards share a kind: 0 to 19 are Wood, 20 to 39 Green glass, and so on up to 80
    // to 99 for Mirror. Board 45, for example, gives 45 / 20 = 2, Red plastic. The remainder by 5
    // has to match the number of names in kinds.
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
    // The render size must equal the size of the MemoryOutput below and be set before
    // exportCamera, whose focal length depends on it. It is put back to 1280 x 1024 after the
    // render.
    settings->renderWidth = 400;
    settings->renderHeight = 320;
    // This comes first because it fixes the scene scale, which the exported camera already needs
    // for its mirror offset. Camera, scene and sampling all have to be in place before render is
    // called.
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

namespace
{
// The first cabinet of the kitchen fixture in a scene of its own engine, its boards in one material.
struct CabinetStage
{
    CabinetStage() : view(true, 640, 512)
    {
        // The boards' material names resolve to the engine's materials through the scene's hooks.
        installSceneHooks();
        model = scenetest::makeKitchenModel();
        scene = scenetest::buildScene(*model);
        view.camera()->setFarClipDistance(100000.0f);
        view.camera()->setNearClipDistance(5.0f);
    }
    void useMaterial(const std::string& name)
    {
        for (Board* board : scene->boards)
        {
            board->setMaterial(name, 400.0f, Ogre::Radian(0.0f), Ogre::Vector2::ZERO);
            board->rebuild(Object::Pending);
        }
    }
    // Only the first cabinet of the row, or none.
    void showCabinet(bool shown)
    {
        // The boards stand in the list assembly by assembly, so the indexes below
        // KitchenBoardsPerAssembly are the first cabinet. With shown false every board is hidden,
        // not just that cabinet.
        for (size_t i = 0; i < scene->boards.size(); ++i)
            scene->boards[i]->setVisible(shown && i < size_t(scenetest::KitchenBoardsPerAssembly), true);
    }
    void lookAt(const Ogre::Vector3& from, const Ogre::Vector3& to)
    {
        view.camera()->getParentSceneNode()->setPosition(from);
        view.camera()->getParentSceneNode()->lookAt(to, Ogre::Node::TS_WORLD);
    }
    // Renders at full quality with the sun; the scene scale stays that of the whole cabinet.
    void render(CPhotoRenderer& renderer, phototest::MemoryOutput& out, bool cabinet)
    {
        ViewSettings* settings = view.engine()->getViewSettings();
        settings->renderWidth = out.width;
        settings->renderHeight = out.height;
        // The cabinet is shown while prepareScene measures the scene, and only then hidden if
        // asked. Measuring without it could give another scale, and the pictures with and without
        // the cabinet could no longer be compared pixel by pixel.
        showCabinet(true);
        renderer.prepareScene();
        showCabinet(cabinet);
        renderer.setColorFactor(0.65f);
        renderer.exportCamera(view.camera());
        // Two qualities are at work: the scene is exported at 1.0, while the picture is sampled at
        // 0.25, which means 3 passes and a minimum of 4 samples.
        renderer.exportScene(1.0f, false);
        renderer.setRenderParameters(0.25f, false);
        renderer.getRenderer()->render(out);
        settings->renderWidth = 1280;
        settings->renderHeight = 1024;
    }

    // Members are destroyed in reverse order: first the scene, then the model it was built from,
    // last the view with its engine. Reordering them would take the engine away from under the
    // scene.
    enginetest::EngineWithView view;
    std::unique_ptr<CProject> model;
    std::unique_ptr<scenetest::SceneTree> scene;
};

// How much the columns (or rows) of a patch differ, each averaged along its length: the rings of wood
// that run along them show, the sampling noise of the lighting averages out.
float lineSpread(const phototest::MemoryOutput& out, int x0, int y0, int x1, int y1, bool columnsOfPatch)
{
    // The flag swaps the axes: a counts the lines and b runs along one line. The upper bounds are
    // exclusive, and the patch must be at least one pixel long along b, since each sum is divided
    // by that length.
    std::vector<float> columns;
    for (int a = columnsOfPatch ? x0 : y0; a < (columnsOfPatch ? x1 : y1); ++a)
    {
        float sum = 0.0f;
        for (int b = columnsOfPatch ? y0 : x0; b < (columnsOfPatch ? y1 : x1); ++b)
            sum += columnsOfPatch ? out.brightness(a, b) : out.brightness(b, a);
        columns.push_back(sum / float(columnsOfPatch ? y1 - y0 : x1 - x0));
    }
    float mean = 0.0f;
    for (float c : columns)
        mean += c / float(columns.size());
    float variance = 0.0f;
    for (float c : columns)
        variance += (c - mean) * (c - mean) / float(columns.size());
    // The result is the standard deviation divided by the mean, so it does not grow with the
    // brightness of the patch. Two columns averaging 0.4 and 0.6 have mean 0.5 and variance 0.01,
    // which gives 0.1 / 0.5 = 0.2. The floor of 0.001 keeps a black patch from dividing by zero.
    return std::sqrt(variance) / std::max(mean, 1e-3f);
}
float columnSpread(const phototest::MemoryOutput& out, int x0, int y0, int x1, int y1)
{
    return lineSpread(out, x0, y0, x1, y1, true);
}
float rowSpread(const phototest::MemoryOutput& out, int x0, int y0, int x1, int y1)
{
    return lineSpread(out, x0, y0, x1, y1, false);
}
} // namespace

TEST(PhotoExportTest, WoodRendersWithItsGrainAndAPlainColourStaysPlain)
{
    CabinetStage stage;
    OgreEngine* engine = stage.view.engine();
    RendererInstance instance;
    TextureDescription oak;
    oak.pattern = TextureDescription::Pattern::Grain;
    oak.colour = QColor("#c99a6e");
    oak.detail = QColor("#8e5b37");
    oak.seed = 23;
    ASSERT_TRUE(engine->loadTexture("Red Oak", std::make_shared<QPixmap>(QPixmap::fromImage(
                                                   TexturePainter::paint(oak)))));
    engine->getTextureMaterial("Red Oak Plywood", EngineMaterialKind::Default, "Red Oak", 0.0);
    engine->getColourMaterial("Oak Colour", EngineMaterialKind::Default,
                              Ogre::ColourValue(0.79f, 0.6f, 0.43f), 0.0);

    // Square on to the outer face of the cabinet's first side.
    const Ogre::AxisAlignedBox side = stage.scene->boards[0]->getEntity()->getWorldBoundingBox(true);
    const Ogre::Vector3 size = side.getSize();
    const Ogre::Vector3 centre = side.getCenter();
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
    // Index of the axis the board is thinnest along, with ties going to the lower index. A box of
    // 20 x 700 x 560 would give 0, hence the normal (-1, 0, 0) and a camera 900 units out on the
    // negative x side.
    const int thin = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
    normal[size_t(thin)] = -1.0f;
    stage.lookAt(centre + normal * 900.0f, centre);

    float spread[2] = {0.0f, 0.0f};
    const char* materials[2] = {"Red Oak Plywood", "Oak Colour"};
    for (int k = 0; k < 2; ++k)
    {
        stage.useMaterial(materials[k]);
        phototest::MemoryOutput out(160, 128);
        stage.render(*instance.renderer, out, true);
        out.save(k == 0 ? "side-red-oak" : "side-oak-colour");
        // The patch of 50 x 48 pixels is centred in the 160 x 128 picture, away from its edges.
        // The larger of the two spreads is taken, so the check holds whether the rings run up or
        // across the picture.
        spread[k] = std::max(columnSpread(out, 55, 40, 105, 88), rowSpread(out, 55, 40, 105, 88));
    }
    EXPECT_GT(spread[0], 0.04f) << "the rings of the oak picture show across the face";
    EXPECT_LT(spread[1], spread[0] / 3.0f) << "one colour shows no rings";
}

TEST(PhotoExportTest, ACabinetInTheSunCastsItsShadowOnTheFloor)
{
    CabinetStage stage;
    stage.view.engine()->getColourMaterial("Red lacquer", EngineMaterialKind::Default,
                                           Ogre::ColourValue(0.8f, 0.1f, 0.1f), 0.0);
    stage.useMaterial("Red lacquer");
    Ogre::AxisAlignedBox cabinet;
    for (size_t i = 0; i < size_t(scenetest::KitchenBoardsPerAssembly); ++i)
        cabinet.merge(stage.scene->boards[i]->getEntity()->getWorldBoundingBox(true));
    const Ogre::Vector3 centre = cabinet.getCenter();
    const float reach = cabinet.getSize().length();
    stage.lookAt(centre + Ogre::Vector3(1.2f, 1.5f, 1.2f) * reach, centre - Ogre::Vector3(0, 0.5f, 0) * reach);

    RendererInstance instance;
    phototest::MemoryOutput floorOnly(200, 160), withCabinet(200, 160);
    stage.render(*instance.renderer, floorOnly, false);
    stage.render(*instance.renderer, withCabinet, true);
    floorOnly.save("floor-only");
    withCabinet.save("cabinet-in-the-sun");

    // Floor pixels stay grey; the red cabinet does not. Where the floor is darker than without the
    // cabinet, it lies in the cabinet's shadow.
    auto grey = [](const std::array<float, 3>& c)
    { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 0.04f; };
    int shadow = 0, open = 0;
    float shadowLight = 0.0f, openLight = 0.0f;
    for (int y = 0; y < withCabinet.height; ++y)
        for (int x = 0; x < withCabinet.width; ++x)
        {
            const float before = floorOnly.brightness(x, y), after = withCabinet.brightness(x, y);
            // Only pixels that are grey in both pictures are compared, which drops those the red
            // cabinet covers. Pixels darker than 0.2 to begin with are left out too, as a ratio
            // says little there.
            if (!grey(floorOnly.at(x, y)) || !grey(withCabinet.at(x, y)) || before < 0.2f)
                continue;
            // With 0.5 before, the limit is 0.3: a pixel that falls to 0.25 counts as shadow, one
            // at 0.35 as open floor.
            if (after < 0.6f * before)
            {
                ++shadow;
                shadowLight += after;
            }
            else
            {
                ++open;
                openLight += after;
            }
        }
    // The averages below divide by these counts. ASSERT ends the test when no open floor was
    // found; the shadow count has its own condition, because the EXPECT on it lets the test go on.
    // The size asked for is more than 32000 / 50 = 640 pixels.
    ASSERT_GT(open, 0);
    EXPECT_GT(shadow, withCabinet.width * withCabinet.height / 50) << "a shadow of some size";
    if (shadow > 0)
    {
        EXPECT_LT(shadowLight / float(shadow), 0.6f * openLight / float(open));
    }
}

TEST(PhotoExportTest, AHardwareItemWithoutBoardsOfItsOwnIsRendered)
{
    CabinetStage stage;
    stage.view.engine()->getColourMaterial("Red lacquer", EngineMaterialKind::Default,
                                           Ogre::ColourValue(0.8f, 0.1f, 0.1f), 0.0);
    stage.useMaterial("Red lacquer");
    // A bar handle, entered by its size, on the front of the first cabinet.
    Object* cabinet = stage.scene->boards[0]->getParent();
    auto* handle = new Hardware(cabinet);
    // Not registered with the scene: it goes before the stage does.
    const std::unique_ptr<Hardware> handleOwner(handle);
    handle->setSize(Ogre::Vector3(200.0f, 30.0f, 24.0f));
    handle->setPosition(Ogre::Vector3(200.0f, -30.0f, 600.0f));
    handle->rebuild(Object::Pending);
    const Ogre::AxisAlignedBox box = handle->getEntity()->getWorldBoundingBox(true);
    ASSERT_FALSE(box.isNull());
    stage.lookAt(box.getCenter() + Ogre::Vector3(0.0f, -700.0f, 0.0f), box.getCenter());

    RendererInstance instance;
    phototest::MemoryOutput without(120, 96), with(120, 96);
    // The stage's render shows and hides only the boards listed in the scene, so the handle keeps
    // the visibility set here. The cabinet is in both pictures, and the handle is the one thing
    // that differs.
    handle->setVisible(false, true);
    stage.render(*instance.renderer, without, true);
    handle->setVisible(true, true);
    stage.render(*instance.renderer, with, true);
    with.save("handle");
    int changed = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (std::abs(with.brightness(x, y) - without.brightness(x, y)) > 0.15f)
                ++changed;
    EXPECT_GT(changed, with.width * with.height / 100) << "the handle shows";
}

// A photo render with the walls shown leaves out the walls the view leaves out: seen from in front of
// the room, the near wall hides the red cabinet; with Auto Hide Walls the wall facing the camera stays
// out of the picture and the cabinet shows, with no veil over it.
TEST(PhotoExportTest, WallsTheViewLeavesOutStayOutOfThePicture)
{
    CabinetStage stage;
    stage.view.engine()->getColourMaterial("Red lacquer", EngineMaterialKind::Default,
                                           Ogre::ColourValue(0.8f, 0.1f, 0.1f), 0.0);
    stage.useMaterial("Red lacquer");
    Project* room = stage.scene->project.get();
    room->setWallsVisible(true);
    Ogre::AxisAlignedBox cabinet;
    for (size_t i = 0; i < size_t(scenetest::KitchenBoardsPerAssembly); ++i)
        cabinet.merge(stage.scene->boards[i]->getEntity()->getWorldBoundingBox(true));
    const Ogre::Vector3 centre = cabinet.getCenter();
    const float reach = cabinet.getSize().length();
    // The camera stands 2.5 diagonals out on the negative z side and a little up, which puts the
    // near z wall between it and the cabinet.
    stage.lookAt(centre + Ogre::Vector3(0.0f, 0.3f, -2.5f) * reach, centre);

    const auto redShare = [](const phototest::MemoryOutput& out)
    {
        int red = 0;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
            {
                const std::array<float, 3> c = out.at(x, y);
                // The comparison adds 0 or 1. Red must exceed 0.3 and be more than twice both
                // other channels: (0.5, 0.1, 0.1) counts, while a pale (0.5, 0.3, 0.3) does not,
                // so a cabinet seen through a whitish veil would lose its share.
                red += c[0] > 0.3f && c[0] > 2.0f * c[1] && c[0] > 2.0f * c[2];
            }
        return double(red) / double(out.width * out.height);
    };
    RendererInstance instance;
    phototest::MemoryOutput blocked(160, 128), open(160, 128);
    // The stage's render does not call this, so the test does, after the camera is placed and
    // again after auto-hide is switched on, since the choice of walls depends on both.
    room->prepareWallsForView(*stage.view.camera(), false);
    stage.render(*instance.renderer, blocked, true);
    room->setAutoHideWalls(true);
    room->prepareWallsForView(*stage.view.camera(), false);
    EXPECT_FALSE(room->isRoomPartDrawn(Project::NearZWallPart)) << "the wall facing the camera";
    stage.render(*instance.renderer, open, true);
    blocked.save("walls-shown");
    open.save("walls-auto-hidden");
    // Of the 20480 pixels, at most 40 may be red while the wall stands, and more than 1024 must be
    // red once it is left out.
    EXPECT_LT(redShare(blocked), 0.002) << "the near wall hides the cabinet";
    EXPECT_GT(redShare(open), 0.05) << "left out, it shows the cabinet";
}
