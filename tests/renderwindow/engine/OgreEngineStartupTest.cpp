// Start-up of the engine on OpenGL with its first view, failures after the render system is up,
// and the message sink of a running engine.
#include "EngineTestSupport.h"

#include "common/TestSupport.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using enginetest::EngineWithView;
using enginetest::Message;

// Brings the engine up on the OpenGL render system and checks what a caller can see of it: the
// returned pointer, the current instance, Ogre's own state and the messages that reach the sink.
// Three cases take a running engine with a view from EngineWithView. The two with something
// missing build their options by hand, so that each can spoil a single input before calling
// OgreEngine::create. Each test names the exact number of messages it expects, so an extra report
// fails it as surely as a lost one.
TEST(OgreEngineStartupTest, StartsOnOpenGLWithItsCompanionsAndNoMessage)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(view.window(), nullptr);
    EXPECT_EQ(OgreEngine::getInstance(), engine);
    EXPECT_TRUE(view.messages().empty());

    EXPECT_EQ(engine->getRoot()->getRenderSystem()->getName(), "OpenGL Rendering Subsystem");
    // The log is read while the engine is still running, so both lines must already have reached
    // the file by now.
    const QByteArray log = testsupport::readFile(view.logFile());
    EXPECT_TRUE(log.contains("OpenGL Rendering Subsystem")) << "the log is " << view.logFile().toStdString();
    EXPECT_TRUE(log.contains("Installing plugin: GL RenderSystem"));

    EXPECT_EQ(engine->getSceneManager()->getName(), "Default");
    EXPECT_EQ(ViewSettings::getInstance(), engine->getViewSettings());
    EXPECT_EQ(SelectionManager::getInstance(), engine->getSelectionManager());
    EXPECT_TRUE(view.window()->isActive());
    EXPECT_EQ(view.window()->getWidth(), 320u);
    EXPECT_EQ(view.window()->getHeight(), 240u);
    // Ogre widens mesh bounds by this factor; at zero, boxes fit their meshes exactly.
    EXPECT_FLOAT_EQ(Ogre::MeshManager::getSingleton().getBoundsPaddingFactor(), 0.0f);

    const auto& factories = Ogre::OverlayManager::getSingleton().getOverlayElementFactoryMap();
    EXPECT_EQ(factories.count("TextAreaEx"), 1u);
    EXPECT_EQ(factories.count("DimensionOverlay"), 1u);
    // The overlay font, from resources.cfg beside the program.
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("BlueHighway");
    ASSERT_TRUE(font);
    // Finding a font by name does not load it. The glyphs are rasterised by load(), so the aspect
    // ratio below needs this call first.
    font->load();
    EXPECT_EQ(font->getType(), Ogre::FT_TRUETYPE);
    EXPECT_GT(font->getGlyphAspectRatio('W'), 0.0f);
}

TEST(OgreEngineStartupTest, MissingPluginBesideOpenGLWarnsOnceAndRunsOnOpenGL)
{
    QTemporaryDir folder;
    auto messages = std::make_shared<std::vector<Message>>();
    OgreEngine::Options options = enginetest::testOptions(folder.path(), messages);
    // The missing plugin stands ahead of the others in the list, so start-up has to carry on past
    // the failure.
    options.plugins.insert(options.plugins.begin(), "RenderSystem_Direct3D9");
    OgreEngine* engine = OgreEngine::create(options);
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ((*messages)[0].title, "Error loading plugin");
    EXPECT_NE((*messages)[0].text.find("RenderSystem_Direct3D9"), std::string::npos);
    EXPECT_EQ(engine->getRoot()->getRenderSystem()->getName(), "OpenGL Rendering Subsystem");
    // No EngineWithView owns this engine, so the test ends it itself, before the temporary folder
    // is removed on return.
    OgreEngine::destroy();
    EXPECT_EQ(OgreEngine::getInstance(), nullptr);
}

TEST(OgreEngineStartupTest, MissingResourcesCfgEndsStartupAfterTheRenderSystem)
{
    QTemporaryDir folder;
    QTemporaryDir emptyResources;
    auto messages = std::make_shared<std::vector<Message>>();
    OgreEngine::Options options = enginetest::testOptions(folder.path(), messages);
    // QTemporaryDir gives its path without a trailing slash, so one is added. Only the resources
    // are spoilt; the plugin list stays as testOptions made it.
    options.resourceFolder = emptyResources.path().toStdString() + "/";
    EXPECT_EQ(OgreEngine::create(options), nullptr);
    // A failed start leaves no instance behind, so this test has nothing to destroy.
    EXPECT_EQ(OgreEngine::getInstance(), nullptr);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ((*messages)[0].kind, 1);
    EXPECT_EQ((*messages)[0].title, "Error loading");
    EXPECT_EQ((*messages)[0].text, "Unable to load resources for 3d engine.");
}

TEST(OgreEngineStartupTest, SinkCanBeReplacedAndEveryChannelReachesIt)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);

    // Counts its living objects through a pointer, because the count is read after the sinks
    // themselves have been deleted.
    struct CountingSink : LogManager
    {
        explicit CountingSink(int* alive_, std::vector<Message>* seen_) : alive(alive_), seen(seen_)
        {
            ++*alive;
        }
        ~CountingSink() override { --*alive; }
        void message(int kind, const std::string& title, const std::string& text) override
        {
            seen->push_back({kind, title, text, false});
        }
        void log(int kind, const std::string& text) override
        {
            seen->push_back({kind, std::string(), text, true});
        }
        int* alive;
        std::vector<Message>* seen;
    };
    int alive = 0;
    std::vector<Message> seen;
    engine->setLogManager(new CountingSink(&alive, &seen));
    // The new sink is constructed before the call, so the count goes from 1 to 2 and falls back to
    // 1 when the first one is deleted.
    engine->setLogManager(new CountingSink(&alive, &seen));
    EXPECT_EQ(alive, 1) << "replacing the sink deletes the earlier replacement";

    engine->showInformation("T", "i");
    engine->showWarning("T", "w");
    engine->showError("T", "e");
    engine->logInformation("li");
    engine->logWarning("lw");
    engine->logError("le");
    ASSERT_EQ(seen.size(), 6u);
    // The kinds are 0 for information, 1 for a warning and 2 for an error, on both channels. For i
    // = 1 the pair is seen[1], the message "w", and seen[4], the log line "lw".
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(seen[i].kind, i);
        EXPECT_FALSE(seen[i].isLogLine);
        EXPECT_EQ(seen[i + 3].kind, i);
        EXPECT_TRUE(seen[i + 3].isLogLine);
    }
    // The engine has to go here: view is declared before alive and outlives it, so a sink deleted
    // along with view would count down a variable that no longer exists.
    OgreEngine::destroy();
    EXPECT_EQ(alive, 0) << "the engine deletes its sink";
}

TEST(OgreEngineStartupTest, RenderWindowThatCannotBeMadeIsReportedAndNull)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    QWidget widget;
    // Gives the widget a native window of its own, without it being shown.
    widget.setAttribute(Qt::WA_NativeWindow);
    widget.resize(100, 80);
    // Ogre refuses a second render target of the same name.
    EXPECT_EQ(engine->createRenderWindow("OgreView_0", &widget), nullptr);
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].kind, 1);
    EXPECT_EQ(view.messages()[0].title, "Error loading");
    EXPECT_EQ(view.messages()[0].text, "Could not initialize render window");

    // The same widget serves again under a free name, so the refused attempt must not have used it
    // up.
    Ogre::RenderWindow* second = engine->createRenderWindow("OgreView_1", &widget);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getWidth(), 100u);
    EXPECT_EQ(second->getHeight(), 80u);
    // The widget is destroyed before view is, so its render window is removed while both still
    // exist.
    engine->getRoot()->destroyRenderTarget(second);
}
