// The installer download's progress in the main window's status bar, and whether a download runs
// (the close of the window asks before interrupting it).
#pragma once

#include <QObject>
#include <QString>

class QStatusBar;

class AutoUpdateStatus : public QObject
{
    Q_OBJECT

  public:
    explicit AutoUpdateStatus(QStatusBar* statusBar, QObject* parent = nullptr);

    bool installerDownloadRunning() const { return m_installerDownloadRunning; }
    // "Downloading installer: 3Mb / 20Mb (15%)"; without a known total size no total or percentage.
    static QString progressText(qint64 received, qint64 total);

  public slots:
    void onAutoUpdateProgress(qint64 received, qint64 total);
    // A download that ended without arriving whole.
    void onInstallerDownloadEnded();

  private:
    QStatusBar* m_statusBar;
    bool m_installerDownloadRunning = false;
};
