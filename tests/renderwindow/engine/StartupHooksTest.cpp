// The hooks that main installs for the layers below the engine and the scene, through the very
// installations main calls, on an engine without a display.
#include "EngineTestSupport.h"

#include "TestDatabase.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "common/WarningCapture.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/ModelHooks.h"
#include "platform/MissingHooks.h"
#include "program/EngineHooks.h"
#include "renderwindow/boardshape/BoardMaterials.h"
#include "renderwindow/engine/OgreDimensionOverlayElementFactory.h"
#include "renderwindow/engine/OgreTextAreaOverlayElementExFactory.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/geometry/TextureSettings.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/SceneHooks.h"

#include <OGRE/Ogre.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class StartupHooksTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        OgreEngine::Options options = enginetest::testOptions(folder.path(), messages);
        options.headless = true;
        engine = OgreEngine::create(options);
        ASSERT_NE(engine, nullptr);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        engine->createSystemMaterials();
    }
    void TearDown() override
    {
        modelhooks::installViewUpdates(nullptr, nullptr);
        modelhooks::installWallTolerance(nullptr);
        CUpdateGraphicalOptionsCommand::installExplosionDistanceSink(nullptr);
        BoardMaterials::setColourMaterialMaker(nullptr);
        TextureSettings::setMaterialLookup(nullptr);
        OgreEngine::destroy();
    }

    QTemporaryDir folder;
    std::shared_ptr<std::vector<enginetest::Message>> messages =
        std::make_shared<std::vector<enginetest::Message>>();
    OgreEngine* engine = nullptr;
};
} // namespace

TEST_F(StartupHooksTest, EngineHooksReachTheViewSettingsAndMaterials)
{
    installEngineHooks();
    ViewSettings* settings = engine->getViewSettings();

    // The project's wall tolerance is the room's wall thickness.
    CProject project;
    EXPECT_EQ(project.getWallTolerance(), 2.0);
    settings->wallThickness = 7.5f;
    EXPECT_EQ(project.getWallTolerance(), 7.5);

    // A model load clears the engine's materials.
    engine->getColourMaterial("Probe", EngineMaterialKind::Default, Ogre::ColourValue::Red, 0.0);
    ASSERT_NE(engine->findMaterial("Probe"), nullptr);
    modelhooks::clearEngineMaterials();
    EXPECT_EQ(engine->findMaterial("Probe"), nullptr);

    // The graphical options' explosion distance reaches the views' settings, also on undo. The model
    // has its options once a load has begun, even when the project is not there.
    TestDatabase database;
    ASSERT_TRUE(database.isReady());
    CModel model(&database);
    EXPECT_FALSE(model.load(0, 4711));
    ASSERT_NE(model.getGraphicalOptions(), nullptr);
    model.getGraphicalOptions()->set(5.0f);
    CUpdateGraphicalOptionsCommand command{FloatSetting(9.0f)};
    command.execute(&model);
    EXPECT_EQ(settings->explosionDistance, 9.0f);
    command.undo(&model);
    EXPECT_EQ(settings->explosionDistance, 5.0f);
}

TEST_F(StartupHooksTest, SceneHooksMakeBoardColoursEngineMaterials)
{
    installSceneHooks();
    BoardMaterials materials;
    ASSERT_TRUE(materials.setColour({255, 0, 10, 255}));
    EngineMaterial* material = materials.getMainMapping().getMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(engine->findMaterial("Color 255 0 10 255"), material);
}

// The scene installs the geometry's material lookup into the engine's materials.
TEST_F(StartupHooksTest, TextureSettingsFindTheEnginesMaterials)
{
    installSceneHooks();
    EngineMaterial* oak = engine->getColourMaterial("Oak", EngineMaterialKind::Default,
                                                    Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0.0);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(TextureSettings::findMaterial("Oak"), oak);
    EXPECT_EQ(TextureSettings::findMaterial("Unknown"), nullptr);
}

// The editors and the overlay element classes come with the views and in-view editing.
TEST_F(StartupHooksTest, EditorsAndOverlayElementsWithoutTheirMakersAreLogged)
{
    platform::forgetMissingHookReports();
    testsupport::WarningCapture capture;
    Board board(nullptr);
    EXPECT_EQ(engine->acquireContourEditor(&board), nullptr);
    EXPECT_EQ(engine->acquireSlantingEditor(&board), nullptr);
    EXPECT_EQ(engine->acquireContourEditor(&board), nullptr);
    EXPECT_EQ(capture.count("The outline editor maker is not installed: "), 1);
    EXPECT_EQ(capture.count("The slanting editor maker is not installed: "), 1);

    OgreTextAreaOverlayElementExFactory textAreas;
    OgreDimensionOverlayElementFactory dimensions;
    EXPECT_THROW(textAreas.createOverlayElement("Caption"), Ogre::Exception);
    EXPECT_THROW(dimensions.createOverlayElement("Dimension"), Ogre::Exception);
    EXPECT_EQ(capture.count("The text-area overlay element maker is not installed: "), 1);
    EXPECT_EQ(capture.count("The dimension overlay element maker is not installed: "), 1);
}
