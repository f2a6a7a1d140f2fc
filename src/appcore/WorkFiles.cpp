// Work folders and part files of a run, and their removal after a run that ended without it.
#include "appcore/WorkFiles.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace workfiles
{
namespace
{
const char* const kFolderPrefix = "Tarnwick 3D-work-";

// Whether a process of that id may still be running (one of another user counts as running).
bool isRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (pid == qint64(::getpid()))
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// The process id a name carries after its prefix, up to the next '-'; 0 when there is none.
qint64 pidIn(const QString& name, int from)
{
    const int end = int(name.indexOf(QLatin1Char('-'), from));
    bool ok = false;
    const qint64 pid = name.mid(from, end < 0 ? -1 : end - from).toLongLong(&ok);
    return ok ? pid : 0;
}

QString recordName(const QString& path)
{
    return QString::number(::getpid()) + QLatin1Char('-') +
           QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}
} // namespace

QString folderTemplate()
{
    return QDir(QDir::tempPath())
        .absoluteFilePath(QLatin1String(kFolderPrefix) + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
}

QString partFileRecords()
{
    return joinPath(getUserDataFolder(), "PartFiles");
}

void recordPartFile(const QString& path)
{
    const QDir records(partFileRecords());
    if (!privatefiles::makeFolder(records.absolutePath()))
        return;
    QFile record(records.absoluteFilePath(recordName(path)));
    if (record.open(QIODevice::WriteOnly | QIODevice::Truncate, privatefiles::kFile))
        record.write(QFileInfo(path).absoluteFilePath().toUtf8());
}

void forgetPartFile(const QString& path)
{
    QFile::remove(QDir(partFileRecords()).absoluteFilePath(recordName(path)));
}

void removeLeftovers()
{
    const uint user = uint(::getuid());
    const QDir temp(QDir::tempPath());
    for (const QFileInfo& info : temp.entryInfoList({QLatin1String(kFolderPrefix) + QStringLiteral("*")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
    {
        if (info.ownerId() != user || isRunning(pidIn(info.fileName(), int(qstrlen(kFolderPrefix)))))
            continue;
        if (!QDir(info.absoluteFilePath()).removeRecursively())
            qWarning().noquote() << "Cannot remove the work folder" << info.absoluteFilePath();
    }

    const QDir records(partFileRecords());
    for (const QFileInfo& info : records.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
    {
        if (isRunning(pidIn(info.fileName(), 0)))
            continue;
        QFile record(info.absoluteFilePath());
        QString part;
        if (record.open(QIODevice::ReadOnly))
            part = QString::fromUtf8(record.readAll());
        record.close();
        // Only a part file of ours: hidden, and still there.
        const QFileInfo partInfo(part);
        if (!part.isEmpty() && partInfo.isFile() && partInfo.fileName().startsWith(QLatin1Char('.')) &&
            partInfo.ownerId() == user && !QFile::remove(part))
            qWarning().noquote() << "Cannot remove the part file" << part;
        QFile::remove(info.absoluteFilePath());
    }
}
} // namespace workfiles
