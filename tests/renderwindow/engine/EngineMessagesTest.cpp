// The engine's message sink, and start-up failures that happen before any render system loads.
#include "EngineTestSupport.h"

#include "appcore/CApplicationSettings.h"
#include "platform/UserMessages.h"
#include "renderwindow/engine/DefaultLogManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using enginetest::Message;

// Captures the messages the engine sends, first through the default sink and then from start-ups
// that fail before a renderer exists. The sink turns a message's number into a kind of box, and
// failed starts record the same numbers: 1 for a warning, 2 for an error. A failed create returns
// null and leaves no instance, so the recorded messages are what tells the causes apart.
TEST(EngineMessagesTest, DefaultSinkShowsOneBoxPerMessageAndNoLogLines)
{
    std::vector<platform::MessageRequest> shown;
    platform::ScopedMessagePresenter scope(
        [&](const platform::MessageRequest& r)
        {
            shown.push_back(r);
            return platform::Ok;
        });
    DefaultLogManager sink;
    sink.message(0, "Info", "i");
    sink.message(1, "Error loading", "w");
    sink.message(2, "Error", "e");
    // Four calls but three boxes: a log line must not interrupt the user.
    sink.log(1, "only a log line");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(shown[1].kind, platform::MessageKind::Warning);
    EXPECT_EQ(shown[2].kind, platform::MessageKind::Critical);
    EXPECT_EQ(shown[1].title, "Error loading");
    EXPECT_EQ(shown[1].text, "w");
    EXPECT_EQ(shown[1].parent, nullptr);
    EXPECT_EQ(shown[1].buttons, unsigned(platform::Ok));
}

TEST(EngineStartupFailureTest, DefaultsNameThePlatformPluginsByPathAndThePerUserLog)
{
    const OgreEngine::Options options = OgreEngine::defaultOptions();
    // Plug-ins are listed without a file extension; the loop below adds ".so" to find the files.
    EXPECT_EQ(options.plugins, (std::vector<std::string>{"RenderSystem_GL", "Codec_STBI"}));
    const QString folder = QString::fromStdString(options.pluginFolder);
    EXPECT_TRUE(QDir::isAbsolutePath(folder));
    for (const std::string& plugin : options.plugins)
        EXPECT_TRUE(QFile::exists(QDir(folder).absoluteFilePath(QString::fromStdString(plugin) + ".so")))
            << plugin;
    EXPECT_EQ(QString::fromStdString(options.logFile), joinPath(getUserDataFolder(), "Ogre.log"));
    // The resource folder ends with a slash, unlike the value getProgramFolder returns.
    EXPECT_EQ(QString::fromStdString(options.resourceFolder), getProgramFolder() + "/");
    EXPECT_EQ(options.logManager, nullptr);
}

namespace
{
// Attempts a start with the given plug-ins and keeps the outcome for checking. The destructor body
// runs before the members are destroyed, so the engine shuts down while its folder and message
// list still exist.
struct FailedStart
{
    QTemporaryDir folder;
    std::shared_ptr<std::vector<Message>> messages = std::make_shared<std::vector<Message>>();
    OgreEngine* engine = nullptr;

    // An empty pluginFolder keeps the folder chosen by testOptions.
    explicit FailedStart(const std::vector<std::string>& plugins, const QString& pluginFolder = QString())
    {
        OgreEngine::Options options = enginetest::testOptions(folder.path(), messages);
        options.plugins = plugins;
        if (!pluginFolder.isEmpty())
            options.pluginFolder = pluginFolder.toStdString();
        engine = OgreEngine::create(options);
    }
    ~FailedStart() { OgreEngine::destroy(); }
};

const char* kNoRenderers = "Could not start application. No available renderers found.";
} // namespace

TEST(EngineStartupFailureTest, MissingPluginWarnsByNameThenNoRendererEndsStartup)
{
    FailedStart start({"RenderSystem_Direct3D9"});
    EXPECT_EQ(start.engine, nullptr);
    EXPECT_EQ(OgreEngine::getInstance(), nullptr);
    // A missing plug-in is a warning and start-up goes on; the second message comes when no
    // renderer has turned up.
    ASSERT_EQ(start.messages->size(), 2u);
    const Message& missing = (*start.messages)[0];
    EXPECT_EQ(missing.kind, 1);
    EXPECT_EQ(missing.title, "Error loading plugin");
    EXPECT_EQ(missing.text,
              "Could not load dynamic library RenderSystem_Direct3D9.  System Error: The specified "
              "module could not be found.");
    const Message& none = (*start.messages)[1];
    EXPECT_EQ(none.kind, 2);
    EXPECT_EQ(none.title, "Error loading");
    EXPECT_EQ(none.text, kNoRenderers);

    OgreEngine::destroy(); // after a failed create, and twice: nothing happens
    OgreEngine::destroy();
    EXPECT_EQ(OgreEngine::getInstance(), nullptr);
}

// Plug-ins were once loaded by bare name, so the library search path could supply a library of
// that name from anywhere; only the plug-in folder counts now.
TEST(EngineStartupFailureTest, PluginsAreNeverTakenFromTheLibrarySearchPath)
{
    QTemporaryDir emptyPluginFolder;
    // libOgreMain.so is on the library search path but not in this plug-in folder.
    FailedStart start({"libOgreMain"}, emptyPluginFolder.path());
    EXPECT_EQ(start.engine, nullptr);
    // A library picked up from the search path would not be reported missing, so the first of
    // these two messages is the proof.
    ASSERT_EQ(start.messages->size(), 2u);
    EXPECT_EQ((*start.messages)[0].text, "Could not load dynamic library libOgreMain.  System Error: The "
                                         "specified module could not be found.");
    EXPECT_EQ((*start.messages)[1].text, kNoRenderers);
}

TEST(EngineStartupFailureTest, PluginThatCannotLoadIsSkippedWithoutAMessage)
{
    QTemporaryDir pluginFolder;
    QFile broken(QDir(pluginFolder.path()).absoluteFilePath("Broken.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a shared library");
    // Closed before the start so that the text is on disk when the engine tries to load it.
    broken.close();

    FailedStart start({"Broken"}, pluginFolder.path());
    EXPECT_EQ(start.engine, nullptr);
    // The file exists, so the missing-library warning doesn't apply and just the final error
    // remains: one message, where an absent plug-in gives two.
    ASSERT_EQ(start.messages->size(), 1u);
    EXPECT_EQ((*start.messages)[0].text, kNoRenderers);
}
