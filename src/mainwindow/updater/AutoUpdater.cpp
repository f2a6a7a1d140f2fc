#include "mainwindow/updater/AutoUpdater.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/PrivateFiles.h"
#include "appcore/WorkFiles.h"
#include "mainwindow/updater/InstallerSignature.h"
#include "mainwindow/updater/UpdateDescriptionDialog.h"
#include "mainwindow/updater/UpdateTransport.h"
#include "mainwindow/updater/UpgradeLaunch.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextStream>
#include <QUrlQuery>
#include <QtDebug>

QString AutoUpdater::installerName()
{
    return QStringLiteral("Tarnwick.run");
}

QString AutoUpdater::signatureName()
{
    return installerName() + QStringLiteral(".sig");
}

AutoUpdater::AutoUpdater(const QString& folder)
    : m_workFolder(folder), m_downloadFolder(folder), m_server(UpdateServerSettings::read()),
      m_revisionFile(std::make_unique<QFile>()), m_descriptionFile(std::make_unique<QFile>()),
      m_installerFile(std::make_unique<QFile>()), m_signatureFile(std::make_unique<QFile>()),
      m_publicKey(installersignature::builtInPublicKey()), m_startInstaller(&upgradelaunch::startInstaller),
      m_confirmClose(&upgradelaunch::confirmCloseForUpgrade), m_exitProgram([] { QCoreApplication::exit(0); })
{
}

AutoUpdater::~AutoUpdater()
{
    // Ends any transfer before the files it writes go.
    delete m_transport;
    m_transport = nullptr;
    removeUnfinishedDownloads();
}

void AutoUpdater::removeUnfinishedDownloads()
{
    // A file still open for writing is a download that did not end: a part file only.
    for (QFile* file : {m_revisionFile.get(), m_descriptionFile.get(), m_installerFile.get(), m_signatureFile.get()})
    {
        if (!file->isOpen())
            continue;
        file->close();
        if (file->remove())
            qDebug().noquote() << "AutoUpdater removed the unfinished download " + file->fileName();
    }
    // Downloaded but never verified (the program ended while its signature came): never kept.
    if (m_installerGetId != -1 && QFile::exists(installerPartPath()))
    {
        QFile::remove(installerPartPath());
        qDebug().noquote() << "AutoUpdater removed the unverified installer " + installerPartPath();
    }
    if (m_installerGetId != -1)
        workfiles::forgetPartFile(installerPartPath());
}

QString AutoUpdater::failureText(const QString& remoteName, int failure)
{
    QString what = remoteName;
    if (remoteName == QLatin1String("last_rev.txt"))
        what = QStringLiteral("revision file (last_rev.txt)");
    else if (remoteName == QLatin1String("description.txt"))
        what = QStringLiteral("description of the new version (description.txt)");
    else if (remoteName == installerName())
        what = QStringLiteral("installer (%1)").arg(installerName());
    switch (UpdateTransport::Failure(failure))
    {
    case UpdateTransport::Failure::Missing:
        return QStringLiteral("The updates server has no %1.").arg(what);
    case UpdateTransport::Failure::NoAnswer:
        return QStringLiteral("The updates server did not answer.");
    case UpdateTransport::Failure::Transfer:
        return QStringLiteral("The download of the %1 from the updates server was cut off before it was "
                              "complete.")
            .arg(what);
    default:
        return QStringLiteral("Unable to connect to the updates server.");
    }
}

bool AutoUpdater::isAutoUpdateEnabled()
{
    return ::isAutoUpdateEnabled();
}

void AutoUpdater::setAutoUpdateEnabled(bool on)
{
    ::setAutoUpdateEnabled(on);
}

QString AutoUpdater::getApplicationVersion()
{
    return ::getApplicationVersion();
}

QString AutoUpdater::installerPath() const
{
    return m_installerPath.isEmpty() ? joinPath(m_downloadFolder, installerName()) : m_installerPath;
}

QString AutoUpdater::installerPartPath() const
{
    const QFileInfo installer(installerPath());
    return installer.dir().filePath(QLatin1Char('.') + installer.fileName() + QStringLiteral(".part"));
}

QUrl AutoUpdater::remoteUrl(const QString& name) const
{
    QUrl url;
    url.setScheme(m_server.scheme);
    url.setHost(m_server.host);
    url.setPort(m_server.port);
    // "%2F" makes the folder absolute on the server rather than below the login folder.
    QString folder = m_server.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    url.setPath(QStringLiteral("/%2F") + folder.mid(folder.startsWith(QLatin1Char('/')) ? 1 : 0) + name,
                QUrl::TolerantMode);
    return url;
}

void AutoUpdater::connecttoServer()
{
    if (m_transport)
    {
        m_transport->abortAll();
        m_transport->deleteLater();
    }
    m_transport = new UpdateTransport(this);
    m_transport->setCredentials(m_server.userName, m_server.password);
    m_transport->setTimeouts(m_server.connectTimeoutSeconds, m_server.stallTimeoutSeconds);
    connect(m_transport, &UpdateTransport::commandFinished, this, &AutoUpdater::ftpCommandFinished);
}

void AutoUpdater::checkForUpdates()
{
    if (m_server.host.isEmpty())
    {
        qDebug() << "AutoUpdater: no update server is set; no check";
        return;
    }
    connecttoServer();
    const QString path = joinPath(m_workFolder, QStringLiteral("last_rev.txt"));
    m_revisionGetId = downloadFile(QStringLiteral("last_rev.txt"), path, m_revisionFile.get());
    sendAppCounter();
    qDebug().noquote() << "AutoUpdater downloading revision file: " + path +
                              " ID: " + QString::number(m_revisionGetId);
}

int AutoUpdater::downloadFile(const QString& remoteName, const QString& localPath, QFile* file)
{
    file->close();
    file->setFileName(localPath);
    // In the data folder (the work folder, and the first download folder) it is the user's alone.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    if (!(privatefiles::isInPrivateFolder(localPath) ? file->open(mode, privatefiles::kFile) : file->open(mode)))
    {
        qCritical().noquote() << "AutoUpdater: cannot write to file " + localPath;
        return -1;
    }
    if (!m_transport)
        connecttoServer();
    return m_transport->get(remoteUrl(remoteName), file);
}

void AutoUpdater::ftpCommandFinished(int id, bool error)
{
    qDebug().noquote() << "AutoUpdater " + QString::number(id) + " ftpCommandFinished " +
                              (error ? QStringLiteral("with error") : QStringLiteral("successfully")) +
                              ". currentCommand: get " + (error ? m_transport->errorString(id) : QString());
    QFile* file = nullptr;
    UpdaterStages stage = RevisionArrived;
    if (id == m_revisionGetId)
    {
        file = m_revisionFile.get();
    }
    else if (id == m_descriptionGetId)
    {
        file = m_descriptionFile.get();
        stage = DescriptionArrived;
    }
    else if (id == m_installerGetId)
    {
        file = m_installerFile.get();
        stage = InstallerArrived;
    }
    else if (id == m_signatureGetId)
    {
        onSignatureArrived(error);
        return;
    }
    else
    {
        return;
    }

    if (error)
    {
        file->close();
        file->remove();
        const UpdateTransport::Failure failure = m_transport->failure(id);
        if (failure == UpdateTransport::Failure::Aborted)
        {
            if (stage == InstallerArrived)
            {
                workfiles::forgetPartFile(installerPartPath());
                emit installerDownloadEnded();
            }
            return;
        }
        const QString remoteName = stage == RevisionArrived      ? QStringLiteral("last_rev.txt")
                                   : stage == DescriptionArrived ? QStringLiteral("description.txt")
                                                                 : installerName();
        const QString message = failureText(remoteName, int(failure));
        qWarning().noquote() << "AutoUpdater: " + message + " (" + m_transport->errorString(id) + ")";
        if (stage == InstallerArrived)
        {
            // The download the user asked for: its failure is told at once.
            workfiles::forgetPartFile(installerPartPath());
            emit installerDownloadEnded();
            platform::information(nullptr, QStringLiteral("Error"), message);
        }
        else if (failure != UpdateTransport::Failure::Unreachable)
        {
            // The check at start does not interrupt the user; no server or a refused login ends it
            // quietly.
            emit checkFailed(QStringLiteral("Update check failed: ") + message);
        }
        return;
    }
    file->close();
    onStageFinished(stage);
}

void AutoUpdater::onStageFinished(AutoUpdater::UpdaterStages stage)
{
    switch (stage)
    {
    case RevisionArrived:
    {
        if (!m_revisionFile->exists() || !m_revisionFile->open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        m_serverRevision = QString::fromUtf8(m_revisionFile->readLine()).trimmed().toInt();
        const int current = getBuildNumber().toInt();
        m_revisionFile->close();
        m_revisionFile->remove();
        if (current < m_serverRevision)
        {
            qDebug().noquote() << "AutoUpdater update is available. Revisions (server, current): " +
                                      QString::number(m_serverRevision) + ", " + QString::number(current);
            const QString path = joinPath(m_workFolder, QStringLiteral("description.txt"));
            m_descriptionGetId =
                downloadFile(QStringLiteral("description.txt"), path, m_descriptionFile.get());
            qDebug().noquote() << "AutoUpdater downloading description file: " + path +
                                      " ID: " + QString::number(m_descriptionGetId);
        }
        return;
    }
    case DescriptionArrived:
    {
        if (!m_descriptionFile->exists() || !m_descriptionFile->open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QString description;
        QTextStream in(m_descriptionFile.get());
        while (!in.atEnd())
            description += in.readLine() + QStringLiteral("\n");
        m_descriptionFile->close();
        m_descriptionFile->remove();

        UpdateDescriptionDialog dialog(description, m_downloadFolder, m_launchAfterDownload);
        m_downloadFolderEdit = dialog.folderEdit();
        connect(dialog.browseButton(), &QPushButton::clicked, this, &AutoUpdater::browse);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        m_downloadFolderEdit = nullptr;
        if (accepted)
        {
            sendInstallerCounter();
            connect(m_transport, &UpdateTransport::dataTransferProgress, this,
                    &AutoUpdater::updateDownloadProgress, Qt::UniqueConnection);
            m_launchAfterDownload = dialog.launchBox()->isChecked();
            m_installerPath = joinPath(m_downloadFolder, installerName());
            const QString path = m_installerPath;
            // Until it has verified it is a part file, which a later start removes when this run
            // is killed.
            m_installerGetId = downloadFile(installerName(), installerPartPath(), m_installerFile.get());
            if (m_installerGetId != -1)
                workfiles::recordPartFile(installerPartPath());
            qDebug().noquote() << "AutoUpdater downloading installer: " + path +
                                      " launchAfterDownload: " + (m_launchAfterDownload ? "1" : "0") +
                                      " ID: " + QString::number(m_installerGetId);
        }
        setAutoUpdateEnabled(!dialog.doNotShowBox()->isChecked());
        return;
    }
    case InstallerArrived:
    {
        // The signature comes next; only then is the installer kept.
        disconnect(m_transport, &UpdateTransport::dataTransferProgress, this,
                   &AutoUpdater::updateDownloadProgress);
        const QString path = joinPath(m_workFolder, signatureName());
        m_signatureGetId = downloadFile(signatureName(), path, m_signatureFile.get());
        if (m_signatureGetId == -1)
            refuseInstaller(QStringLiteral("Its signature could not be stored."));
        return;
    }
    }
}

void AutoUpdater::onSignatureArrived(bool error)
{
    m_signatureFile->close();
    m_signature.clear();
    if (!error && m_signatureFile->open(QIODevice::ReadOnly))
    {
        m_signature = m_signatureFile->read(128);
        m_signatureFile->close();
    }
    m_signatureFile->remove();
    if (m_signature.isEmpty())
    {
        refuseInstaller(QStringLiteral("The update server has no signature for it."));
        return;
    }
    if (!installerVerifies(installerPartPath()))
    {
        refuseInstaller(QStringLiteral("Its signature does not match."));
        return;
    }
    // Verified: it takes its own name, in place of any earlier installer there.
    const QString path = installerPath();
    if ((QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(installerPartPath(), path))
    {
        refuseInstaller(QStringLiteral("It could not be saved as ") + path + QStringLiteral("."));
        return;
    }
    m_installerKept = true;
    workfiles::forgetPartFile(installerPartPath());
    if (m_launchAfterDownload)
        offerLaunch();
}

bool AutoUpdater::installerVerifies(const QString& path)
{
    return installersignature::verifyFile(path, m_signature, m_publicKey);
}

void AutoUpdater::refuseInstaller(const QString& reason)
{
    qWarning().noquote() << "AutoUpdater installer refused: " + reason;
    QFile::remove(installerPartPath());
    workfiles::forgetPartFile(installerPartPath());
    // The installer that took its name and was changed since; an earlier file of that name that a
    // refused download never reached stays.
    if (m_installerKept)
        QFile::remove(installerPath());
    m_installerKept = false;
    platform::warning(
        nullptr, QStringLiteral("Auto Update"),
        QStringLiteral("The downloaded installer could not be verified and has been deleted.\n") + reason);
}

void AutoUpdater::offerLaunch()
{
    const QString path = installerPath();
    qDebug().noquote() << "AutoUpdater launching installer: " + path;
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Information;
    request.title = QStringLiteral("Auto Update");
    request.text = QStringLiteral("Tarnwick update has been downloaded and saved to:\r\n") + path +
                   QStringLiteral("\n\nWould you like to close and upgrade now, or later by manually "
                                  "launching installer?");
    request.buttons = platform::Yes | platform::No;
    request.yesText = QStringLiteral("Close and upgrade now");
    request.noText = QStringLiteral("Upgrade manually later");
    if (platform::showMessage(request) != platform::Yes)
        return;
    if (!m_confirmClose())
    {
        qDebug() << "AutoUpdater upgrade put off: the open project was not saved";
        return;
    }
    // The file sits in a user folder: it is checked again right before it runs.
    if (!QFile::exists(path) || !installerVerifies(path))
    {
        refuseInstaller(QStringLiteral("It was changed after the download."));
        return;
    }
    if (!m_startInstaller(path))
        qWarning().noquote() << "AutoUpdater could not start the installer " + path;
    m_exitProgram();
}

void AutoUpdater::browse()
{
    m_downloadFolder = QFileDialog::getExistingDirectory(nullptr, tr("Choose a folder"), m_downloadFolder,
                                                         QFileDialog::ShowDirsOnly);
    if (m_downloadFolderEdit)
        m_downloadFolderEdit->setText(m_downloadFolder);
}

void AutoUpdater::sendCounter(const QString& file, const QString& label)
{
    if (m_server.counterUrl.isEmpty() || m_server.counterToken.isEmpty())
        return;
    QUrl url(m_server.counterUrl);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("secret"), m_server.counterToken);
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("V3"));
    query.addQueryItem(QStringLiteral("file"), file);
    query.addQueryItem(QStringLiteral("label"), label);
    url.setQuery(query);
    auto* manager = new QNetworkAccessManager(this);
    manager->get(QNetworkRequest(url));
}

void AutoUpdater::sendAppCounter()
{
    sendCounter(QStringLiteral("app"),
                QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")) + ';' + getApplicationVersion());
}

void AutoUpdater::sendInstallerCounter()
{
    sendCounter(QStringLiteral("installer"), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")) +
                                                 ';' + getApplicationVersion() + ';' +
                                                 QString::number(m_serverRevision));
}
