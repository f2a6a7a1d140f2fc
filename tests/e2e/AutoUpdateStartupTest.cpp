// The program's start-up check for updates against a local FTP server (pyftpdlib) with a newer build.
#include "e2e/ProgramRunner.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(AutoUpdateStartupTest, ANewerBuildOnTheServerIsOfferedAtStart)
{
    ProgramRunner runner;
    const QString served = runner.home() + "/server/autoupdates/V3";
    ASSERT_TRUE(QDir().mkpath(served));
    ASSERT_TRUE(testsupport::writeFile(served + "/last_rev.txt", "3305\n"));
    ASSERT_TRUE(testsupport::writeFile(served + "/description.txt", "Faster cut lists\n"));
    const QString portFile = runner.home() + "/ftp-port";
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(TW_SYSTEM_PYTHON, {TW_FTP_SERVER_SCRIPT, runner.home() + "/server", portFile,
                                    "twcrashreports", "qwertyuio", "0"});
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return QFile::exists(portFile); }, 10000));
    const QByteArray port = testsupport::readFile(portFile);
    ASSERT_TRUE(QDir().mkpath(runner.home() + "/.config/Tarnwick Inc."));
    ASSERT_TRUE(
        testsupport::writeFile(runner.home() + "/.config/Tarnwick Inc./Tarnwick 3D Pro.conf",
                               "[AutoUpdate]\nhost=127.0.0.1\nport=" + port + "\npassword=qwertyuio\n"));

    QProcess* program = runner.start();
    const bool offered = ProgramRunner::waitFor(
        [&]
        {
            return ProgramRunner::windowTitles(program->processId())
                .contains("A new version of Tarnwick available");
        });
    // Lets the dialog paint before the picture is taken.
    ProgramRunner::waitFor([] { return false; }, 1500);
    ProgramRunner::screenshot("autoupdate-offer-at-start");
    EXPECT_TRUE(offered);
    const QString log = QString::fromUtf8(testsupport::readFile(runner.logFile()));
    EXPECT_TRUE(log.contains("AutoUpdater update is available. Revisions (server, current): 3305, 3304"));
    EXPECT_FALSE(log.contains("qwertyuio"));
    EXPECT_TRUE(ProgramRunner::terminate(program));
    server.kill();
    server.waitForFinished(5000);
}
