/*
 * Checks the log by installing the message handler on a file in a temporary folder, writing
 * through Qt's own message functions and reading the lines back. The handler is state of the whole
 * process, so the fixture removes it after each test. Installing starts a new log and sets the
 * earlier one aside, which the last test follows over several starts.
 */
#include "appcore/Log.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Has no anchors and ends in a space, so callers put ^ before it and the message after it.
const QString kStamp = R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] )";

// Skipping empty parts drops the piece after the final newline, so the list size equals the number
// of lines written.
QStringList logLines(const QString& path)
{
    return QString::fromUtf8(testsupport::readFile(path)).split('\n', Qt::SkipEmptyParts);
}

struct LogFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString path() const { return dir.filePath("Log.txt"); }
    // Without this, later messages would still go to a path in a deleted folder.
    void TearDown() override { qInstallMessageHandler(nullptr); }
};
} // namespace

TEST(LogFormatTest, KindsMapToTheirPrefixes)
{
    EXPECT_EQ(formatLogText(QtDebugMsg, "x"), "Debug: x");
    EXPECT_EQ(formatLogText(QtWarningMsg, "x"), "Warning: x");
    EXPECT_EQ(formatLogText(QtCriticalMsg, "x"), "Critical: x");
    EXPECT_EQ(formatLogText(QtFatalMsg, "x"), "Fatal: x");
    EXPECT_EQ(formatLogText(QtInfoMsg, "x"), "");
}

TEST_F(LogFixture, InstallingStartsAnEmptyLogAndLinesAreStamped)
{
    testsupport::writeFile(path(), "old run\n");
    installMessageHandler(path());
    qWarning("x");
    qCritical("%s", "ü");
    const QStringList lines = logLines(path());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression("^" + kStamp + "Warning: x$").match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^" + kStamp + "Critical: ü$").match(lines[1]).hasMatch());
}

TEST_F(LogFixture, LinesFromSeveralThreadsStayWhole)
{
    installMessageHandler(path());
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.push_back(QThread::create([t]() {
            for (int i = 0; i < 200; ++i)
                qDebug("thread %d line %d with some text to make it longer", t, i);
        }));
        threads.back()->start();
    }
    for (QThread* thread : threads)
    {
        // Waiting comes first: a running QThread must not be deleted, and the log is complete only
        // when all four have ended.
        thread->wait();
        delete thread;
    }
    const QStringList lines = logLines(path());
    // 4 threads of 200 lines; a lost line changes the count, and a mixed one fails the anchored
    // pattern below.
    ASSERT_EQ(lines.size(), 800);
    const QRegularExpression whole("^" + kStamp + R"(Debug: thread \d line \d+ with some text to make it longer$)");
    for (const QString& line : lines)
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
}

TEST_F(LogFixture, FatalMessageIsLoggedThenEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this test's temporary folder
    // The block runs in a child process, so the parent reads what the child left on disk. The
    // empty pattern accepts any error output.
    EXPECT_DEATH(
        {
            installMessageHandler(path());
            qFatal("boom");
        },
        "");
    const QStringList lines = logLines(path());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(QRegularExpression("^" + kStamp + "Fatal: boom$").match(lines[0]).hasMatch());

    // The next start used to delete the log and the "Fatal:" line with it: it is kept beside the
    // new log until the start after.
    installMessageHandler(path());
    qWarning("next run");
    const QString previous = dir.filePath("Log.previous.txt");
    EXPECT_EQ(previousLogFilePath(path()), previous);
    EXPECT_TRUE(logLines(previous).value(0).endsWith("Fatal: boom"));
    ASSERT_EQ(logLines(path()).size(), 1);
    EXPECT_TRUE(logLines(path())[0].endsWith("Warning: next run"));
    // A third start with no message: "next run" replaces the fatal line as the previous log, and
    // no new file appears until something is logged.
    installMessageHandler(path());
    ASSERT_EQ(logLines(previous).size(), 1);
    EXPECT_TRUE(logLines(previous)[0].endsWith("Warning: next run"));
    EXPECT_FALSE(QFile::exists(path()));
}
