/*
 * Checks how the application settings are read from their XML file, which defaults apply without a
 * usable one, and when and in what shape they are written back. Each fixture test works on a
 * private temporary folder, and make() builds a settings object on paths inside it. As the object
 * writes its file at destruction, the tests end its life on purpose, by a temporary or an inner
 * block, before they look at the file or read it again. The last test checks the opposite case, a
 * change that must be on disk while the object still lives.
 */
#include "appcore/CApplicationSettings.h"
#include "appcore/Log.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct SettingsFixture : ::testing::Test
{
    // The settings objects are locals of the test bodies, so they are gone, and have written their
    // file, before this folder is removed.
    QTemporaryDir dir;
    QString dataFolder() const { return dir.filePath("Tarnwick 3D"); }
    QString config() const { return dir.filePath("config/TW_V21.config"); }
    std::unique_ptr<CApplicationSettings> make() { return std::make_unique<CApplicationSettings>(dataFolder(), config()); }
};
} // namespace

TEST_F(SettingsFixture, DefaultsWithoutAConfigurationFile)
{
    auto s = make();
    EXPECT_TRUE(s->configurationWizard());
    EXPECT_TRUE(s->showTimer());
    EXPECT_TRUE(s->showAutoupdater());
    EXPECT_EQ(s->databaseFile(), dataFolder() + "/woodworking.local.db3");
    EXPECT_EQ(s->logFile(), dataFolder() + "/Log.txt");
    EXPECT_EQ(s->backupsFolder(), dataFolder() + "/DBBackups");
    EXPECT_EQ(s->reportSettingsFile(), dataFolder() + "/reporting_settings.xml");
    EXPECT_TRUE(s->texturesFolder().endsWith("/Textures"));
    // The build number is the last part of the version; the database tests expect the same 3304 as
    // schema stamp.
    EXPECT_EQ(s->version(), "3.0.3304");
    EXPECT_EQ(getBuildNumber(), "3304");
    EXPECT_EQ(getBuildDateTime(), "2014/10/22 01:45:51");
}

TEST_F(SettingsFixture, WritesTheFileInItsExactShapeAtDestruction)
{
    // The temporary dies at the end of this statement, so the file is complete when the next lines
    // read it. Only the option set here differs from the defaults.
    make()->setShowAutoupdater(false);
    const QString expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<root>\n"
                             "    <database path=\"" + dataFolder() + "/woodworking.local.db3\"/>\n"
                             "    <configurationWizard showAtStartup=\"true\"/>\n"
                             "    <showTimer showAtStartup=\"true\"/>\n"
                             "    <showAutoupdater showAtStartup=\"false\"/>\n"
                             "</root>\n";
    EXPECT_EQ(QString::fromUtf8(testsupport::readFile(config())), expected);
}

TEST_F(SettingsFixture, ShowAtStartupComparesTrueCaseInsensitively)
{
    const struct { const char* value; bool expected; } cases[] = {
        {"true", true}, {"TRUE", true}, {"True", true}, {"yes", false}, {"1", false}, {"", false}};
    for (const auto& c : cases)
    {
        // The settings object of the previous round is already destroyed, so nothing it writes can
        // replace this text.
        testsupport::writeFile(config(), QString("<root><database path=\"x.db3\"/>"
                                                 "<configurationWizard showAtStartup=\"%1\"/></root>")
                                             .arg(c.value).toUtf8());
        auto s = make();
        EXPECT_EQ(s->configurationWizard(), c.expected) << c.value;
        // Missing elements read as false.
        EXPECT_FALSE(s->showTimer());
        EXPECT_FALSE(s->showAutoupdater());
    }
}

TEST_F(SettingsFixture, DatabasePathAndRootNameAsReadAreWrittenBackUnchanged)
{
    // The root element is deliberately not the usual "root", and the configurationWizard element
    // is missing: it must still read as false after the round trip, not turn into the default
    // true.
    testsupport::writeFile(config(), "<settings><database path=\"/data/other.db3\"/>"
                                     "<showTimer showAtStartup=\"true\"/></settings>");
    {
        auto s = make();
        EXPECT_EQ(s->databaseFile(), "/data/other.db3");
        EXPECT_TRUE(s->showTimer());
    }
    auto again = make();
    EXPECT_EQ(again->databaseFile(), "/data/other.db3");
    EXPECT_TRUE(again->showTimer());
    EXPECT_FALSE(again->configurationWizard());
}

TEST_F(SettingsFixture, MalformedFileGivesDefaultsAWarningLineAndIsRewrittenWhole)
{
    // Sends Qt's messages to a log in the temporary folder, so that the warning can be read back.
    installMessageHandler(dir.filePath("Log.txt"));
    testsupport::writeFile(config(), "<root><database path=\"x.db3\"");
    {
        auto s = make();
        EXPECT_TRUE(s->configurationWizard());
        EXPECT_EQ(s->databaseFile(), dataFolder() + "/woodworking.local.db3");
    }
    // Back to Qt's own handler before the folder goes, or messages of later tests would still be
    // sent to a log in it.
    qInstallMessageHandler(nullptr);
    const QString log = QString::fromUtf8(testsupport::readFile(dir.filePath("Log.txt")));
    EXPECT_TRUE(log.contains("] Warning: The configuration file")) << log.toStdString();
    // The broken text had no such element, so it can only come from the defaults written at
    // destruction.
    EXPECT_TRUE(testsupport::readFile(config()).contains("<showAutoupdater showAtStartup=\"true\"/>"));
}

TEST(JoinPathTest, JoinsRelativeNamesAndKeepsAbsoluteOnes)
{
    EXPECT_EQ(joinPath("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(joinPath("/a/b", "/x/y.txt"), "/x/y.txt");
    EXPECT_TRUE(getDataFolder().endsWith("/Tarnwick 3D"));
    EXPECT_TRUE(getConfigurationFilePath().endsWith("/TW_V21.config"));
}

TEST_F(SettingsFixture, AChangedOptionIsInTheFileBeforeTheProcessEnds)
{
    auto s = make();
    // Building the object alone writes nothing; the setter below must create the file.
    EXPECT_FALSE(QFileInfo::exists(config()));
    s->setConfigurationWizard(false);
    // A second reader (the next start after a kill) sees the change while this object still lives.
    EXPECT_FALSE(CApplicationSettings(dataFolder(), config()).configurationWizard());
    s->setShowAutoupdater(false);
    // Read after both setters: the second write must keep the first change and leave the untouched
    // option at true.
    CApplicationSettings reread(dataFolder(), config());
    EXPECT_FALSE(reread.configurationWizard());
    EXPECT_FALSE(reread.showAutoupdater());
    EXPECT_TRUE(reread.showTimer());
}
