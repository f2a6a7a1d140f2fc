// The auto-updater against a real local FTP server: the revision check, the description dialog, the
// installer download with progress, the signature check, broken and silent servers, and the close
// and upgrade with unsaved work.
#include "UpdateServerFixture.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/WorkFiles.h"
#include "commands/ICommand.h"
#include "commands/IController.h"
#include "dialogs/projects/SaveChangesPrompt.h"
#include "mainwindow/updater/AutoUpdateStatus.h"
#include "mainwindow/updater/UpdateDescriptionDialog.h"
#include "mainwindow/updater/UpdateTransport.h"
#include "mainwindow/updater/UpgradeLaunch.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace
{
QString newerRevision()
{
    return QString::number(getBuildNumber().toInt() + 1);
}
} // namespace

class AutoUpdaterTest : public UpdateServerFixture
{
  protected:
    void SetUp() override
    {
        UpdateServerFixture::SetUp();
        // The program's save prompt before an upgrade, as the composition root installs it.
        upgradelaunch::installCloseConfirmation(&mayCloseForUpgrade);
    }
    void TearDown() override
    {
        upgradelaunch::installCloseConfirmation(nullptr);
        UpdateServerFixture::TearDown();
    }
    void chooseDownload(bool launch)
    {
        whenDescriptionShown(
            [launch](UpdateDescriptionDialog* dialog)
            {
                dialog->launchBox()->setChecked(launch);
                dialog->yesButton()->click();
            });
    }
    bool hasBox(const QString& text) const
    {
        for (const platform::MessageRequest& box : boxes())
            if (box.text.contains(text))
                return true;
        return false;
    }
    QString installerAt() const { return QDir(m_workFolder).filePath(AutoUpdater::installerName()); }
    // What a download leaves in the work folder: nothing once it has ended, whole or not.
    QStringList leftInWorkFolder() const
    {
        return QDir(m_workFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(AutoUpdaterTest, NoNewerRevisionEndsTheCheckQuietly)
{
    startServer();
    serve(QStringLiteral("description.txt"), "must not be fetched");
    // The same build, an older one and a first line that is no number (revision 0).
    for (const QByteArray& revision :
         {getBuildNumber().toUtf8(), QByteArray("17\n"), QByteArray("new\n3999\n")})
    {
        SCOPED_TRACE(revision.toStdString());
        serve(QStringLiteral("last_rev.txt"), revision);
        auto updater = makeUpdater();
        updater->checkForUpdates();
        QSignalSpy finished(updater->transport(), &UpdateTransport::commandFinished);
        ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
        EXPECT_FALSE(finished.at(0).at(1).toBool()) << "the revision file arrived";
        QTest::qWait(200);
        EXPECT_EQ(finished.count(), 1) << "no description fetched";
        EXPECT_FALSE(QFile::exists(QDir(m_workFolder).filePath(QStringLiteral("last_rev.txt"))));
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(isAutoUpdateEnabled());
    }
}

TEST_F(AutoUpdaterTest, NewerRevisionShowsTheDescriptionAsPlainText)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8() + "\n");
    serve(QStringLiteral("description.txt"), "<b>Faster</b> cut lists\n<img src=x>Fixed doors\n");
    auto updater = makeUpdater();

    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QString title;
    QString folder;
    whenDescriptionShown(
        [&](UpdateDescriptionDialog* dialog)
        {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("descriptionLabel"));
            shown = label->text();
            format = label->textFormat();
            title = dialog->windowTitle();
            folder = dialog->folderEdit()->text();
            QDir().mkpath(QStringLiteral("/tmp/updater-shots"));
            dialog->grab().save(QStringLiteral("/tmp/updater-shots/description.png"));
            EXPECT_TRUE(dialog->launchBox()->isChecked());
            EXPECT_FALSE(dialog->doNotShowBox()->isChecked());
            dialog->doNotShowBox()->setChecked(true);
            dialog->noButton()->click();
        });
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(title, QStringLiteral("A new version of Tarnwick available"));
    EXPECT_EQ(shown, QStringLiteral(
                         "<b>Faster</b> cut lists\n<img src=x>Fixed doors\n\nDo you want to download it?"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(folder, m_workFolder);
    // "No" with "Do not show this message again." switches the check off for the next start.
    EXPECT_TRUE(waitFor([] { return !isAutoUpdateEnabled(); }, 2000));
    EXPECT_FALSE(QFile::exists(QDir(m_workFolder).filePath(QStringLiteral("description.txt"))));
    EXPECT_FALSE(QFile::exists(installerAt()));
}

TEST_F(AutoUpdaterTest, DownloadShowsProgressVerifiesAndStartsTheInstaller)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    const QByteArray installer = serveInstaller(3 * 1048576 + 4096, m_key);
    auto updater = makeUpdater();
    QStatusBar statusBar;
    AutoUpdateStatus status(&statusBar);
    QObject::connect(updater.get(), &AutoUpdater::updateDownloadProgress, &status,
                     &AutoUpdateStatus::onAutoUpdateProgress);
    QStringList texts;
    QObject::connect(&statusBar, &QStatusBar::messageChanged, [&](const QString& text) { texts << text; });

    chooseDownload(true);
    answer(platform::Yes); // "Close and upgrade now"
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return m_exited; }));

    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.back(), QStringLiteral("Download completed!"));
    EXPECT_FALSE(status.installerDownloadRunning());
    EXPECT_TRUE(texts.contains(QStringLiteral("Downloading installer: 3Mb / 3Mb (99%)")) ||
                texts.contains(QStringLiteral("Downloading installer: 3Mb / 3Mb (100%)")))
        << texts.join(QLatin1Char('|')).toStdString();
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith(QStringLiteral("Downloading installer: ")) ||
                    text == QStringLiteral("Download completed!"))
            << text.toStdString();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Auto Update"));
    EXPECT_EQ(boxes()[0].yesText, QStringLiteral("Close and upgrade now"));
    EXPECT_EQ(boxes()[0].noText, QStringLiteral("Upgrade manually later"));
    EXPECT_TRUE(boxes()[0].text.startsWith(
        QStringLiteral("Tarnwick update has been downloaded and saved to:\r\n") + installerAt()));
    EXPECT_EQ(m_started, std::vector<QString>{installerAt()});
    QFile saved(installerAt());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), installer);
    EXPECT_FALSE(QFile::exists(QDir(m_workFolder).filePath(AutoUpdater::signatureName())));
}

TEST_F(AutoUpdaterTest, UpgradeLaterKeepsTheInstallerAndTheProgramRunning)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    serveInstaller(20000, m_key);
    auto updater = makeUpdater();
    chooseDownload(true);
    answer(platform::No); // "Upgrade manually later", also what closing the box gives
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return boxes().size() == 1; }));
    EXPECT_TRUE(m_started.empty());
    EXPECT_FALSE(m_exited);
    EXPECT_TRUE(QFile::exists(installerAt()));
}

TEST_F(AutoUpdaterTest, AnInstallerThatDoesNotVerifyIsDeletedAndNeverStarted)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    const TestSigningKey stranger;
    enum class Fault
    {
        OtherKey,
        Tampered,
        NoSignature
    };
    for (const Fault fault : {Fault::OtherKey, Fault::Tampered, Fault::NoSignature})
    {
        SCOPED_TRACE(int(fault));
        const QByteArray installer = serveInstaller(50000, fault == Fault::OtherKey ? stranger : m_key);
        if (fault == Fault::Tampered)
            serve(AutoUpdater::installerName(), installer + "x");
        if (fault == Fault::NoSignature)
            QFile::remove(QDir(m_updateFolder).filePath(AutoUpdater::signatureName()));
        const size_t before = boxes().size();
        auto updater = makeUpdater();
        // Even without the launch offer the unverified download is removed.
        chooseDownload(false);
        updater->checkForUpdates();
        ASSERT_TRUE(waitFor([&] { return boxes().size() > before; }));
        const platform::MessageRequest& box = boxes().back();
        EXPECT_EQ(box.kind, platform::MessageKind::Warning);
        EXPECT_TRUE(box.text.contains(QStringLiteral("could not be verified and has been deleted")))
            << box.text.toStdString();
        EXPECT_FALSE(QFile::exists(installerAt()));
        EXPECT_TRUE(m_started.empty());
        EXPECT_FALSE(m_exited);
    }
}

TEST_F(AutoUpdaterTest, AServerThatDropsTheDownloadHalfWayEndsWithAMessage)
{
    startServer(200000);
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    serveInstaller(4 * 1048576, m_key);
    auto updater = makeUpdater();
    QStatusBar statusBar;
    AutoUpdateStatus status(&statusBar);
    QObject::connect(updater.get(), &AutoUpdater::updateDownloadProgress, &status,
                     &AutoUpdateStatus::onAutoUpdateProgress);
    QObject::connect(updater.get(), &AutoUpdater::installerDownloadEnded, &status,
                     &AutoUpdateStatus::onInstallerDownloadEnded);
    qint64 received = 0;
    QObject::connect(updater.get(), &AutoUpdater::updateDownloadProgress,
                     [&](qint64 bytes, qint64) { received = bytes; });
    chooseDownload(true);
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return received > 100000; }));
    EXPECT_TRUE(status.installerDownloadRunning());
    stopServer();

    ASSERT_TRUE(waitFor([&] { return !boxes().empty(); }, 10000));
    EXPECT_EQ(boxes().back().title, QStringLiteral("Error"));
    EXPECT_EQ(boxes().back().text,
              QStringLiteral("The download of the installer (%1) from the updates server was cut off before it "
                             "was complete.")
                  .arg(AutoUpdater::installerName()));
    EXPECT_FALSE(QFile::exists(installerAt())) << "the partial download is removed";
    EXPECT_TRUE(leftInWorkFolder().isEmpty()) << leftInWorkFolder().join(", ").toStdString();
    EXPECT_TRUE(QDir(workfiles::partFileRecords()).isEmpty());
    EXPECT_FALSE(status.installerDownloadRunning());
    EXPECT_TRUE(m_started.empty());
}

// The check at start, which the user did not ask for, reports in the status bar, never in a box.
TEST_F(AutoUpdaterTest, AServerThatNeverAnswersTimesOutWithAStatusBarMessage)
{
    // Accepts connections and says nothing.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    m_port = silent.serverPort();
    auto updater = makeUpdater();
    QStringList failed;
    QObject::connect(updater.get(), &AutoUpdater::checkFailed, [&](const QString& text) { failed << text; });
    QElapsedTimer clock;
    clock.start();
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }, 20000)) << "the check hangs";
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(failed, QStringList{"Update check failed: The updates server did not answer."});
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(leftInWorkFolder().isEmpty()) << leftInWorkFolder().join(", ").toStdString();
}

TEST_F(AutoUpdaterTest, AServerWithoutTheDescriptionSaysSoInTheStatusBar)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    auto updater = makeUpdater();
    QStringList failed;
    QObject::connect(updater.get(), &AutoUpdater::checkFailed, [&](const QString& text) { failed << text; });
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed, QStringList{"Update check failed: The updates server has no description of the new "
                                  "version (description.txt)."});
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(leftInWorkFolder().isEmpty()) << leftInWorkFolder().join(", ").toStdString();
}

// Quitting while the installer comes removes its part file; a kill leaves it to the next start.
TEST_F(AutoUpdaterTest, QuittingDuringTheDownloadLeavesNoPartFile)
{
    startServer(100000);
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    serveInstaller(2 * 1048576, m_key);
    auto updater = makeUpdater();
    qint64 received = 0;
    QObject::connect(updater.get(), &AutoUpdater::updateDownloadProgress,
                     [&](qint64 bytes, qint64) { received = bytes; });
    chooseDownload(true);
    updater->checkForUpdates();
    ASSERT_TRUE(waitFor([&] { return received > 50000; }));
    EXPECT_TRUE(QFile::exists(updater->installerPartPath()));
    EXPECT_FALSE(QDir(workfiles::partFileRecords()).isEmpty()) << "recorded for the next start";
    updater.reset();
    EXPECT_TRUE(leftInWorkFolder().isEmpty()) << leftInWorkFolder().join(", ").toStdString();
    EXPECT_TRUE(QDir(workfiles::partFileRecords()).isEmpty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(AutoUpdaterTest, NoServerAtAllEndsTheCheckQuietly)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    m_port = closed.serverPort();
    closed.close();
    auto updater = makeUpdater();
    updater->checkForUpdates();
    QSignalSpy finished(updater->transport(), &UpdateTransport::commandFinished);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    EXPECT_TRUE(boxes().empty());

    // No server set at all: no check is started.
    auto unset = makeUpdater();
    UpdateServerSettings settings = serverSettings();
    settings.host.clear();
    unset->setServerSettings(settings);
    unset->checkForUpdates();
    EXPECT_EQ(unset->transport(), nullptr);
    EXPECT_TRUE(boxes().empty());
}

namespace
{
// A change of the open project that needs no database.
class TouchCommand : public ICommand
{
  public:
    ActionDetails* execute(IModel*) override { return nullptr; }
    ActionDetails* undo(IModel*) override { return nullptr; }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsProject; }
};
} // namespace

TEST_F(AutoUpdaterTest, CloseAndUpgradeAsksToSaveUnsavedWorkFirst)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    serveInstaller(20000, m_key);
    struct Case
    {
        platform::MessageButton saveAnswer;
        bool upgrades;
    };
    // Cancel keeps the work; Yes with a save that fails (no project to save) too; No drops it.
    for (const Case c : {Case{platform::Cancel, false}, Case{platform::Yes, false}, Case{platform::No, true}})
    {
        SCOPED_TRACE(int(c.saveAnswer));
        getController()->newModel();
        ASSERT_TRUE(getController()->executeCommand(new TouchCommand(), nullptr));
        ASSERT_TRUE(getController()->isModified());
        m_started.clear();
        m_exited = false;
        const size_t before = boxes().size();
        auto updater = makeUpdater();
        updater->setCloseConfirmation(&upgradelaunch::confirmCloseForUpgrade);
        chooseDownload(true);
        answer(platform::Yes);
        answer(c.saveAnswer);
        updater->checkForUpdates();
        ASSERT_TRUE(waitFor([&] { return boxes().size() >= before + 2; }));
        QTest::qWait(100);
        EXPECT_EQ(boxes()[before + 1].text,
                  QStringLiteral("The project has been modified.\nDo you want to save your changes?"));
        EXPECT_EQ(m_exited, c.upgrades);
        EXPECT_EQ(m_started.size(), c.upgrades ? 1u : 0u);
        EXPECT_TRUE(QFile::exists(installerAt()));
    }
    getController()->newModel();
}

namespace
{
QStringList* g_logLines = nullptr;

void collectLogLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logLines)
        g_logLines->push_back(message);
}
} // namespace

TEST_F(AutoUpdaterTest, TheCounterGetsItsTokenAndNoLogLineShowsASecret)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), getBuildNumber().toUtf8());
    QTcpServer counter;
    ASSERT_TRUE(counter.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&counter, &QTcpServer::newConnection,
                     [&]
                     {
                         QTcpSocket* socket = counter.nextPendingConnection();
                         QObject::connect(socket, &QTcpSocket::readyRead,
                                          [&request, socket] { request += socket->readAll(); });
                     });
    QStringList lines;
    g_logLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(&collectLogLine);

    // A refused login ends the check quietly.
    auto refused = makeUpdater();
    UpdateServerSettings wrong = serverSettings();
    wrong.password = QStringLiteral("zyxwvutsr");
    refused->setServerSettings(wrong);
    refused->checkForUpdates();
    QSignalSpy refusedFinished(refused->transport(), &UpdateTransport::commandFinished);
    EXPECT_TRUE(waitFor([&] { return refusedFinished.count() == 1; }));
    EXPECT_TRUE(boxes().empty());

    auto updater = makeUpdater();
    UpdateServerSettings settings = serverSettings();
    settings.counterUrl =
        QStringLiteral("http://127.0.0.1:%1/tallyhub/counter.php").arg(counter.serverPort());
    settings.counterToken = QStringLiteral("k7Tq9Zp");
    updater->setServerSettings(settings);
    updater->checkForUpdates();
    EXPECT_TRUE(waitFor([&] { return request.contains("\r\n\r\n"); }));

    qInstallMessageHandler(previous);
    g_logLines = nullptr;
    const QString firstLine = QString::fromUtf8(request.left(request.indexOf("\r\n")));
    EXPECT_TRUE(firstLine.startsWith(
        QStringLiteral("GET /tallyhub/counter.php?secret=k7Tq9Zp&version=V3&file=app&label=") +
        QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))))
        << firstLine.toStdString();
    EXPECT_TRUE(firstLine.contains(getApplicationVersion())) << firstLine.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        for (const QString& secret :
             {QStringLiteral("qwertyuio"), QStringLiteral("zyxwvutsr"), QStringLiteral("k7Tq9Zp")})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

TEST_F(AutoUpdaterTest, ACancelledBrowseLeavesTheInstallerInTheWorkingFolder)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    serve(QStringLiteral("description.txt"), "Better doors");
    serveInstaller(20000, m_key);
    const QString previous = QDir::currentPath();
    const QString working = m_root.filePath(QStringLiteral("cwd"));
    ASSERT_TRUE(QDir().mkpath(working));
    QDir::setCurrent(working);
    auto updater = makeUpdater();
    QString fieldAfterBrowse = QStringLiteral("unchanged");
    whenDescriptionShown(
        [&](UpdateDescriptionDialog* dialog)
        {
            QTimer::singleShot(100,
                               []
                               {
                                   if (auto* chooser =
                                           qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                                       chooser->reject();
                               });
            dialog->browseButton()->click();
            fieldAfterBrowse = dialog->folderEdit()->text();
            dialog->launchBox()->setChecked(false);
            dialog->yesButton()->click();
        });
    updater->checkForUpdates();
    const QString landed = QDir(working).filePath(AutoUpdater::installerName());
    const bool arrived = waitFor([&] { return QFile::exists(landed) && QFileInfo(landed).size() == 20000; });
    QDir::setCurrent(previous);
    // The signature check that follows finds the file where it landed.
    QTest::qWait(300);
    EXPECT_TRUE(QFile::exists(landed));
    EXPECT_EQ(updater->installerPath(), landed);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(fieldAfterBrowse.isEmpty());
    EXPECT_TRUE(updater->downloadFolder().isEmpty());
    EXPECT_TRUE(boxes().empty()) << "verified, and no launch offer with the launch box cleared";
}

TEST_F(AutoUpdaterTest, AWorkFolderThatCannotBeWrittenStartsNoDownload)
{
    startServer();
    serve(QStringLiteral("last_rev.txt"), newerRevision().toUtf8());
    auto updater = std::make_unique<AutoUpdater>(m_root.filePath(QStringLiteral("missing/folder")));
    updater->setServerSettings(serverSettings());
    QStringList lines;
    g_logLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(&collectLogLine);
    updater->checkForUpdates();
    qInstallMessageHandler(previous);
    g_logLines = nullptr;
    QSignalSpy finished(updater->transport(), &UpdateTransport::commandFinished);
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("AutoUpdater: cannot write to file ") +
                               m_root.filePath(QStringLiteral("missing/folder/last_rev.txt"))))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes().empty());
}
