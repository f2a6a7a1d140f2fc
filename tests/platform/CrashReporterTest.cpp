#include "platform/CrashReporter.h"
#include "common/TestSupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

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
    EXPECT_TRUE(text.contains(
        QRegularExpression(R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] Fatal: Segmentation fault\n$)")))
        << text.toStdString();
    // The handler's hand-made stamp is the local time, as the log's other lines carry it.
    const QDateTime stamp = QDateTime::fromString(text.mid(1, 19), Qt::ISODate);
    ASSERT_TRUE(stamp.isValid()) << text.toStdString();
    EXPECT_LE(std::abs(stamp.secsTo(QDateTime::currentDateTime())), 5) << text.toStdString();
}

TEST(CrashReporterTest, LogStampMatchesTheCalendar)
{
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QDateTime& moment : {epoch, QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC),
                                    QDateTime(QDate(2000, 2, 29), QTime(12, 0, 1), Qt::UTC),
                                    QDateTime(QDate(2000, 3, 1), QTime(0, 0), Qt::UTC),
                                    QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC),
                                    QDateTime(QDate(2100, 3, 1), QTime(7, 8, 9), Qt::UTC),
                                    QDateTime(QDate(2026, 12, 17), QTime(22, 7, 0), Qt::UTC)})
    {
        char out[32];
        const size_t length = platform::formatLogStamp(epoch.secsTo(moment), out);
        EXPECT_EQ(std::string(out, length), "[" + moment.toString(Qt::ISODate).left(19).toStdString() + "] ");
    }
}
