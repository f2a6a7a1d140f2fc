// Start-up as a user sees it: the data folder, the log, a refused second start, the settings file.
#include "e2e/ProgramRunner.h"

#include "common/TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
const char* kStamp = R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] )";

QString logText(const ProgramRunner& runner)
{
    return QString::fromUtf8(testsupport::readFile(runner.logFile()));
}

bool hasBanner(const QString& log)
{
    const QRegularExpression banner(QString("^%1Debug: Tarnwick version:  \"3.0.3304\" \n\n"
                                            "%1Debug: Build date/time:  \"2014/10/22 01:45:51\" \n\n")
                                        .arg(kStamp));
    return banner.match(log).hasMatch();
}

bool windowShown(QProcess* process, const QString& title)
{
    return ProgramRunner::windowTitles(process->processId()).contains(title);
}
} // namespace

TEST(StartupTest, FirstStartShowsTheWindowAndRefusesASecondStart)
{
    ProgramRunner runner;
    QProcess* first = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(first, "Tarnwick 3D Pro"); }));
    EXPECT_TRUE(QFileInfo(runner.dataFolder()).isDir());
    const QString log = logText(runner);
    EXPECT_TRUE(hasBanner(log)) << log.toStdString();
    // The 3D engine came up on OpenGL and keeps its own log beside ours.
    EXPECT_TRUE(
        testsupport::readFile(runner.dataFolder() + "/Ogre.log").contains("OpenGL Rendering Subsystem"));

    QProcess* second = runner.start();
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    // The second start left the running instance's log alone: the running instance may have added lines of
    // its own (the update check, the start-up dialogs), but nothing was removed and no second banner came.
    const QString later = logText(runner);
    EXPECT_TRUE(later.startsWith(log)) << later.toStdString();
    EXPECT_EQ(later.count("Tarnwick version:"), 1) << later.toStdString();

    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(first, "Warning"); }));
    ProgramRunner::screenshot("startup-second-instance-warning");
    EXPECT_EQ(first->state(), QProcess::Running);

    ASSERT_TRUE(ProgramRunner::terminate(first));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    const QString config = QString::fromUtf8(testsupport::readFile(runner.configFile()));
    EXPECT_TRUE(config.contains("<database path=\"" + runner.dataFolder() + "/woodworking.local.db3\"/>"))
        << config.toStdString();
    for (const char* option : {"configurationWizard", "showTimer", "showAutoupdater"})
        EXPECT_TRUE(config.contains(QString("<%1 showAtStartup=\"true\"/>").arg(option)));
}

TEST(StartupTest, SegmentLeftByACrashedInstanceIsTakenOver)
{
    ProgramRunner runner;
    QProcess* crashed = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(crashed, "Tarnwick 3D Pro"); }));
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    crashed->waitForFinished(10000);

    QProcess* next = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return hasBanner(logText(runner)); }));
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(next, "Tarnwick 3D Pro"); }));
    EXPECT_EQ(next->state(), QProcess::Running);
    EXPECT_TRUE(logText(runner).contains("taken over"));
    ASSERT_TRUE(ProgramRunner::terminate(next));
    EXPECT_EQ(next->exitCode(), 0);
}

// A crash of the running program ends it with its signal and leaves one "Fatal:" line in its log.
TEST(StartupTest, ACrashIsLoggedAsAFatalLine)
{
    ProgramRunner runner;
    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Tarnwick 3D Pro"); }));
    ::kill(static_cast<pid_t>(program->processId()), SIGSEGV);
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_EQ(program->exitStatus(), QProcess::CrashExit);
    const QString log = logText(runner);
    EXPECT_TRUE(log.contains(QRegularExpression(QString("\n%1Fatal: Segmentation fault\n$").arg(kStamp))))
        << log.toStdString();
}
