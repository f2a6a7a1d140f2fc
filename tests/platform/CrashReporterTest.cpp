#include "common/TestSupport.h"
#include "platform/CrashReporter.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

TEST(CrashReporterTest, RecordsSetupAndLogsFatalSignalBeforeEnding)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("Log.txt");
    BT_SetAppName("Tarnwick");
    BT_SetFlags(0x27);
    BT_AddLogFile(log);
    BT_AddLogFile(dir.filePath("Ogre.log"));
    BT_InstallSehFilter();

    const platform::CrashReporterSetup setup = platform::crashReporterSetup();
    EXPECT_EQ(setup.appName, "Tarnwick");
    EXPECT_EQ(setup.flags, 0x27u);
    EXPECT_EQ(setup.logFiles, QStringList({log, dir.filePath("Ogre.log")}));
    EXPECT_TRUE(setup.filterInstalled);

    GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this test's temporary folder
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "");
    const QString text = QString::fromUtf8(testsupport::readFile(log));
    EXPECT_TRUE(text.contains(QRegularExpression(
        R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] Fatal: Segmentation fault\n$)")))
        << text.toStdString();
}
