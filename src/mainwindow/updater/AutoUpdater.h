// Keeps the program up to date: fetches the newest revision number from the update server, shows
// what is new, downloads the installer with its signature, verifies it and, on request, closes the
// program and starts the installer.
#pragma once

#include "mainwindow/updater/UpdateServerSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QLineEdit;
class UpdateTransport;

class AutoUpdater : public QObject
{
    Q_OBJECT

  public:
    enum UpdaterStages
    {
        RevisionArrived = 0,
        DescriptionArrived = 1,
        InstallerArrived = 2
    };
    Q_ENUM(UpdaterStages)

    // The installer of this platform: a self-extracting installer program, with its Ed25519
    // signature beside it on the server under the same name plus ".sig".
    static QString installerName();
    static QString signatureName();

    // folder: the work folder and the first download folder. No network activity.
    explicit AutoUpdater(const QString& folder);
    ~AutoUpdater() override;

    void checkForUpdates();
    // Opens localPath for writing into file and starts the download; its id, or -1 when the file
    // cannot be written.
    int downloadFile(const QString& remoteName, const QString& localPath, QFile* file);
    void sendAppCounter();
    void sendInstallerCounter();

    static bool isAutoUpdateEnabled();
    static void setAutoUpdateEnabled(bool on);
    static QString getApplicationVersion();

    QString downloadFolder() const { return m_downloadFolder; }
    // Where the installer is saved: fixed when its download starts.
    QString installerPath() const;
    // Where it is downloaded to: a hidden part file beside it, which takes its name once its
    // signature has verified.
    QString installerPartPath() const;
    UpdateTransport* transport() const { return m_transport; }

    // Seams: the server (read from the settings at construction), the key the installer's signature
    // must verify with (the built-in release key by default), how the installer is started (without
    // a shell by default) and the save prompt before closing (the open project's by default).
    void setServerSettings(const UpdateServerSettings& settings) { m_server = settings; }
    void setTrustedPublicKey(const QByteArray& key) { m_publicKey = key; }
    void setInstallerStarter(std::function<bool(const QString&)> starter)
    {
        m_startInstaller = std::move(starter);
    }
    void setCloseConfirmation(std::function<bool()> confirm) { m_confirmClose = std::move(confirm); }
    // Ends the event loop once the installer runs (QCoreApplication::exit(0) by default).
    void setProgramExit(std::function<void()> exitProgram) { m_exitProgram = std::move(exitProgram); }

  signals:
    void updateDownloadProgress(qint64 received, qint64 total);
    // The installer download ended without arriving whole.
    void installerDownloadEnded();
    // The check that runs at start, which the user did not ask for, failed: the text says what failed,
    // for the status bar.
    void checkFailed(const QString& message);

  public slots:
    void ftpCommandFinished(int id, bool error);
    void connecttoServer();
    void onStageFinished(AutoUpdater::UpdaterStages stage);
    void browse();

  private:
    QUrl remoteUrl(const QString& name) const;
    void sendCounter(const QString& file, const QString& label);
    void onSignatureArrived(bool error);
    bool installerVerifies(const QString& path);
    void refuseInstaller(const QString& reason);
    void offerLaunch();
    // What failed, in words: the file the download was for and how it failed.
    static QString failureText(const QString& remoteName, int failure);
    // Removes what a download that did not end, or an installer not yet verified, left on disk.
    void removeUnfinishedDownloads();

    QString m_workFolder;
    QString m_downloadFolder;
    UpdateServerSettings m_server;
    UpdateTransport* m_transport = nullptr;
    std::unique_ptr<QFile> m_revisionFile;
    std::unique_ptr<QFile> m_descriptionFile;
    std::unique_ptr<QFile> m_installerFile;
    std::unique_ptr<QFile> m_signatureFile;
    int m_revisionGetId = -1;
    int m_descriptionGetId = -1;
    int m_installerGetId = -1;
    int m_signatureGetId = -1;
    bool m_launchAfterDownload = true;
    // The installer downloaded and verified: it stays in the download folder.
    bool m_installerKept = false;
    int m_serverRevision = -1;
    QByteArray m_signature;
    QString m_installerPath;
    QLineEdit* m_downloadFolderEdit = nullptr;
    QByteArray m_publicKey;
    std::function<bool(const QString&)> m_startInstaller;
    std::function<bool()> m_confirmClose;
    std::function<void()> m_exitProgram;
};
