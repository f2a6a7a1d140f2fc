// Renders a small scene into a PNG under the build folder's screenshots/, to be looked at, and
// checks a few pixels: the background, a highlighted board and a caption in the overlay font.
#include "EngineTestSupport.h"

#include "SceneTestNodes.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using enginetest::EngineWithView;

TEST(EngineScreenshotTest, SceneWithSelectionRendersToAPicture)
{
    EngineWithView view(true, 480, 360);
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(view.window(), nullptr);

    // A cabinet-like assembly: two sides, a bottom and a top, inside its translucent box
    // (model axes: x width, y depth, z height).
    // The project node deletes the nodes made under it when it goes.
    const scenetest::ProjectTree tree;
    Project& project = *tree;
    auto* cabinet = scenetest::makeAssembly(&project, Ogre::Vector3(-10, 0, -10), Ogre::Vector3(20, 10, 20));
    scenetest::makeBoard(cabinet, Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 10, 20), 0);
    Board* right = scenetest::makeBoard(cabinet, Ogre::Vector3(19, 0, 0), Ogre::Vector3(1, 10, 20), 0);
    scenetest::makeBoard(cabinet, Ogre::Vector3(1, 0, 0), Ogre::Vector3(18, 10, 1), 2);
    Board* top = scenetest::makeBoard(cabinet, Ogre::Vector3(1, 0, 19), Ogre::Vector3(18, 10, 1), 2);

    SelectionManager* selection = engine->getSelectionManager();
    selection->setItemSelected(SelectionItem(-1, right, SelectionItem::BoardKind), true);
    selection->setItemSelected(SelectionItem(1, top, SelectionItem::BoardSurface), true);

    // A caption in the overlay font, as the view overlays draw their texts.
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("TestCaption");
    auto* panel =
        static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "TestCaptionPanel"));
    panel->setMetricsMode(Ogre::GMM_PIXELS);
    panel->setDimensions(200, 20);
    auto* caption = overlays.createOverlayElement("TextArea", "TestCaptionText");
    caption->setMetricsMode(Ogre::GMM_PIXELS);
    caption->setPosition(10, 10);
    caption->setParameter("font_name", "BlueHighway");
    caption->setParameter("char_height", "16");
    caption->setColour(Ogre::ColourValue(0.7f, 0, 0));
    caption->setCaption("Tarnwick 3D Pro");
    panel->addChild(caption);
    overlay->add2D(panel);
    overlay->show();

    Ogre::SceneNode* cameraNode = view.camera()->getParentSceneNode();
    cameraNode->setPosition(28, 22, 45);
    cameraNode->lookAt(Ogre::Vector3(0, 0, 0), Ogre::Node::TS_WORLD);

    const QString path =
        QDir(enginetest::programFolder()).absoluteFilePath("../screenshots/engine-scene.png");
    ASSERT_TRUE(view.saveScreenshot(path));
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(480, 360));

    const QColor corner = image.pixelColor(2, 2);
    EXPECT_NEAR(corner.redF(), 0.8, 0.02) << "background";
    // The selected right side: the level-0 green dominates.
    const Ogre::Vector3 rightCentre = right->getSceneNode()->_getDerivedPosition() + Ogre::Vector3(1, 10, 5);
    const Ogre::Vector3 projected =
        view.camera()->getProjectionMatrix() * (view.camera()->getViewMatrix() * rightCentre);
    const int px = int((projected.x * 0.5f + 0.5f) * 480);
    const int py = int((0.5f - projected.y * 0.5f) * 360);
    const QColor selected = image.pixelColor(px, py);
    EXPECT_GT(selected.greenF(), selected.redF()) << px << "," << py;
    EXPECT_GT(selected.greenF(), selected.blueF());

    // Some caption pixels are dark red.
    int captionPixels = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 150; ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 100 && c.green() < 80 && c.blue() < 80)
                ++captionPixels;
        }
    EXPECT_GT(captionPixels, 20);
}
