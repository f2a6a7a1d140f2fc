#include "appcore/Log.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/PrivateFiles.h"
#include "platform/CrashReporter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace
{
QMutex g_logMutex;
QString g_logFilePath;
} // namespace

QString formatLogText(int kind, const QString& message)
{
    switch (kind)
    {
    case QtDebugMsg: return QString("Debug: %1").arg(message);
    case QtWarningMsg: return QString("Warning: %1").arg(message);
    case QtCriticalMsg: return QString("Critical: %1").arg(message);
    case QtFatalMsg: return QString("Fatal: %1").arg(message);
    default: return QString();
    }
}

QString previousLogFilePath(const QString& logFilePath)
{
    const QFileInfo info(logFilePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".previous.") + info.suffix());
}

void installMessageHandler(const QString& logFilePath)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_logFilePath = logFilePath;
        // Without its folder the log cannot be written: say so where it can still be seen.
        if (!privatefiles::makeFolder(QFileInfo(logFilePath).absolutePath()))
            std::fprintf(stderr, "The folder of the log file %s could not be made.\n", qUtf8Printable(logFilePath));
        // The previous run's log stays beside the new one: after a crash it holds the "Fatal:" line.
        const QString previous = previousLogFilePath(logFilePath);
        QFile::remove(previous);
        if (QFile::exists(logFilePath) && !QFile::rename(logFilePath, previous))
            QFile::remove(logFilePath);
    }
    qInstallMessageHandler(&logMessage);
}

void installMessageHandler()
{
    // The path is fixed by the data folder; taking it from there first lets the settings' own
    // warnings, raised while the configuration file is read, reach the new log.
    installMessageHandler(joinPath(getDataFolder(), "Log.txt"));
    CApplicationSettings::instance();
}

void logMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QString text = formatLogText(type, message);
    if (!text.isEmpty())
        appendLogLine(text);
    if (type == QtFatalMsg)
        std::abort();
}

void appendLogLine(const QString& text)
{
    const QString line =
        "[" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19) + "] " + text + "\n";
    QString path;
    {
        QMutexLocker lock(&g_logMutex);
        path = g_logFilePath;
    }
    if (path.isEmpty())
        path = getLogFilePath();
    QMutexLocker lock(&g_logMutex);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, privatefiles::kFile))
        return;
    file.write(line.toUtf8());
}

void logVersionBanner()
{
    qDebug() << "Tarnwick version: " << getApplicationVersion() << Qt::endl;
    qDebug() << "Build date/time: " << getBuildDateTime() << Qt::endl;

    BT_SetAppName("Tarnwick");
    BT_SetSupportEMail(getSupportEMail());
    BT_SetFlags(0x27);
    BT_SetSupportURL(getSupportUrl());
    BT_AddLogFile(getLogFilePath());
    BT_AddLogFile(joinPath(getUserDataFolder(), "Ogre.log"));
    BT_InstallSehFilter();
}
