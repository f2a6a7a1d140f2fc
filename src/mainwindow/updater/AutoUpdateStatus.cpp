#include "mainwindow/updater/AutoUpdateStatus.h"

#include <QStatusBar>

AutoUpdateStatus::AutoUpdateStatus(QStatusBar* statusBar, QObject* parent)
    : QObject(parent), m_statusBar(statusBar)
{
}

QString AutoUpdateStatus::progressText(qint64 received, qint64 total)
{
    const qint64 megabyte = 1048576;
    QString text = QStringLiteral("Downloading installer: ") + QString::number(received / megabyte) +
                   QStringLiteral("Mb");
    if (total <= 0)
        return text;
    const int percentage = int(double(received) / double(total) * 100.0);
    return text + QStringLiteral(" / ") + QString::number(total / megabyte) + QStringLiteral("Mb (") +
           QString::number(percentage) + QStringLiteral("%)");
}

void AutoUpdateStatus::onAutoUpdateProgress(qint64 received, qint64 total)
{
    m_installerDownloadRunning = true;
    m_statusBar->showMessage(progressText(received, total));
    // An unknown size (0) is no completion: curl reports 0 of 0 before the first byte.
    if (total > 0 && received == total)
    {
        m_statusBar->showMessage(tr("Download completed!"));
        m_installerDownloadRunning = false;
    }
}

void AutoUpdateStatus::onInstallerDownloadEnded()
{
    if (!m_installerDownloadRunning)
        return;
    m_installerDownloadRunning = false;
    m_statusBar->clearMessage();
}
