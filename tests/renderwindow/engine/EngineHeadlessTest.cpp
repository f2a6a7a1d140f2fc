// The engine without a render system: scene objects, materials and picks for scene logic that
// runs without a display.
#include "EngineTestSupport.h"

#include "SceneTestNodes.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EngineHeadlessTest, SceneMaterialsAndPicksWorkWithoutADisplay)
{
    QTemporaryDir folder;
    auto messages = std::make_shared<std::vector<enginetest::Message>>();
    OgreEngine::Options options = enginetest::testOptions(folder.path(), messages);
    options.headless = true;
    OgreEngine* engine = OgreEngine::create(options);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->getRoot()->getRenderSystem(), nullptr);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    engine->createSystemMaterials();
    engine->createLights();
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().getByName("SystemAssemblyMaterial"));

    {
        // The project node deletes the nodes made under it when it goes.
        const scenetest::ProjectTree tree;
        Project& project = *tree;
        auto* board = scenetest::makeBoard(&project, Ogre::Vector3::ZERO, Ogre::Vector3(10, 1, 10), 1);
        const Ogre::Ray ray({5, 5, 50}, {0, 0, -1});
        EXPECT_EQ(engine->pickObjectByRay(ray, 0xFFFFFFFF), board);
        EXPECT_TRUE(engine->getSelectionManager()->pickByRay(ray, 2, &project, false));
        EXPECT_TRUE(board->isSelected());
        engine->getSelectionManager()->clearSelection(true);
    }
    EXPECT_TRUE(messages->empty());

    // Textures need a render system: refused with the usual warning.
    QImage image(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(engine->loadTexture("Grain", std::make_shared<QPixmap>(QPixmap::fromImage(image))));
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ((*messages)[0].text, "Unable to load texture: Grain");
    OgreEngine::destroy();
}
