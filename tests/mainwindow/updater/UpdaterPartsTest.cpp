// The updater's smaller parts: the progress texts, the signature check, the options dialog and the
// start of the installer without a shell.
#include "UpdateServerFixture.h"

#include "appcore/CApplicationSettings.h"
#include "common/TestSupport.h"
#include "mainwindow/updater/AutoUpdateStatus.h"
#include "mainwindow/updater/AutoUpdatesOptionsDialog.h"
#include "mainwindow/updater/InstallerSignature.h"
#include "mainwindow/updater/UpgradeLaunch.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

TEST(AutoUpdateStatusTest, ProgressTextsNeverDivideByZero)
{
    struct Case
    {
        qint64 received;
        qint64 total;
        const char* text;
    };
    const qint64 mb = 1048576;
    for (const Case c :
         {Case{3 * mb, 20 * mb, "Downloading installer: 3Mb / 20Mb (15%)"},
          Case{0, 20 * mb, "Downloading installer: 0Mb / 20Mb (0%)"},
          Case{20 * mb - 1, 20 * mb, "Downloading installer: 19Mb / 20Mb (99%)"},
          Case{5 * mb, 0, "Downloading installer: 5Mb"}, Case{0, 0, "Downloading installer: 0Mb"},
          Case{mb, -1, "Downloading installer: 1Mb"}})
        EXPECT_EQ(AutoUpdateStatus::progressText(c.received, c.total), QString::fromLatin1(c.text));
}

TEST(AutoUpdateStatusTest, TheRunningFlagFollowsTheDownload)
{
    QStatusBar bar;
    AutoUpdateStatus status(&bar);
    status.onAutoUpdateProgress(0, 0); // size not known yet
    EXPECT_TRUE(status.installerDownloadRunning());
    status.onAutoUpdateProgress(1000, 4000);
    EXPECT_TRUE(status.installerDownloadRunning());
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("Downloading installer: 0Mb / 0Mb (25%)"));
    status.onAutoUpdateProgress(4000, 4000);
    EXPECT_FALSE(status.installerDownloadRunning());
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("Download completed!"));

    status.onAutoUpdateProgress(10, 4000);
    status.onInstallerDownloadEnded();
    EXPECT_FALSE(status.installerDownloadRunning());
    EXPECT_TRUE(bar.currentMessage().isEmpty());
}

TEST(InstallerSignatureTest, OnlyTheTrustedKeysSignatureOfTheWholeFileVerifies)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tarnwick.run"));
    const QByteArray content("#!/bin/sh\necho installing\n");
    ASSERT_TRUE(testsupport::writeFile(path, content));
    const TestSigningKey key;
    const TestSigningKey other;
    const QByteArray good = key.sign(content);
    EXPECT_TRUE(installersignature::verifyFile(path, good, key.publicKey()));
    EXPECT_FALSE(installersignature::verifyFile(path, good, other.publicKey()));
    EXPECT_FALSE(installersignature::verifyFile(path, good, installersignature::builtInPublicKey()));
    EXPECT_FALSE(installersignature::verifyFile(path, other.sign(content), key.publicKey()));
    EXPECT_FALSE(installersignature::verifyFile(path, good.left(63), key.publicKey()));
    EXPECT_FALSE(installersignature::verifyFile(path, QByteArray(), key.publicKey()));
    EXPECT_FALSE(
        installersignature::verifyFile(folder.filePath(QStringLiteral("missing")), good, key.publicKey()));
    ASSERT_TRUE(testsupport::writeFile(path, content + "#"));
    EXPECT_FALSE(installersignature::verifyFile(path, good, key.publicKey()));
    EXPECT_EQ(installersignature::builtInPublicKey().size(), 32);
}

TEST(AutoUpdatesOptionsTest, TheDialogShowsAndSavesTheStartUpOption)
{
    setAutoUpdateEnabled(true);
    auto run = [](bool check, bool save)
    {
        QTimer::singleShot(
            0,
            [check, save]
            {
                auto* dialog = qobject_cast<AutoUpdatesOptionsDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Autoupdates Properties"));
                EXPECT_EQ(dialog->checkBox()->isChecked(), isAutoUpdateEnabled());
                dialog->checkBox()->setChecked(check);
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == (save ? QStringLiteral("Save") : QStringLiteral("Cancel")))
                        button->click();
            });
        AutoUpdatesOptionsDialog::run();
    };
    run(false, false);
    EXPECT_TRUE(isAutoUpdateEnabled()) << "Cancel changes nothing";
    run(false, true);
    EXPECT_FALSE(isAutoUpdateEnabled());
    EXPECT_FALSE(AutoUpdater::isAutoUpdateEnabled()) << "the option main tests at start";
    run(true, true);
    EXPECT_TRUE(isAutoUpdateEnabled());
}

TEST(UpgradeLaunchTest, TheInstallerIsMadeExecutableAndStartedWithoutAShell)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("ran"));
    const QString path = folder.filePath(QStringLiteral("Tarnwick.run"));
    // A file name with a shell's special characters would break a command line; here it is one argument.
    ASSERT_TRUE(testsupport::writeFile(path, "#!/bin/sh\necho \"$#\" > \"" + marker.toUtf8() + "\"\n"));
    EXPECT_TRUE(upgradelaunch::startInstaller(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker) && QFile(marker).size() > 0; }, 5000));
    EXPECT_EQ(testsupport::readFile(marker), QByteArray("0\n")) << "started with no arguments";
    EXPECT_TRUE(QFile(path).permissions() & QFileDevice::ExeOwner);
    EXPECT_FALSE(upgradelaunch::startInstaller(folder.filePath(QStringLiteral("absent"))));
}
