/*
 * Gives files and folders owner-only permissions, and makes missing ones with those permissions
 * from the start. Changes to existing entries go through one helper that logs a failure and
 * reports it to its caller. The start-up pass covers the data and configuration folders, making
 * them when absent, and then the organisation's settings file.
 */
#include "appcore/PrivateFiles.h"

#include "appcore/CApplicationSettings.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace privatefiles
{
namespace
{
bool setMode(const QString& path, QFileDevice::Permissions permissions)
{
    if (QFile::permissions(path) == permissions || QFile::setPermissions(path, permissions))
        return true;
    qWarning().noquote() << "Cannot make" << path << "private to the user";
    return false;
}

// Both paths are compared as cleaned absolute text, so neither has to exist and symbolic links are
// not resolved. The added slash keeps /a/data2 from counting as inside /a/data.
bool isWithin(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return file == base || file.startsWith(base + QLatin1Char('/'));
}
} // namespace

bool makeFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(absolute);
    // A symbolic link to a folder is accepted as it stands, since setting the mode through it
    // would change its target.
    if (info.isDir())
        return info.isSymLink() || setMode(absolute, kFolder);
    // Each missing level is made with its mode, so no moment passes in which it is open to others.
    const QString parent = info.absolutePath();
    // Recurses only for a missing parent, so an existing one keeps its mode. The root is its own
    // parent, which ends the recursion.
    if (parent != absolute && !QFileInfo(parent).isDir() && !makeFolder(parent))
        return false;
    if (QDir().mkdir(absolute, kFolder))
        return true;
    // mkdir also fails when the folder has appeared since the check above; it then only needs its
    // mode set.
    return QFileInfo(absolute).isDir() && setMode(absolute, kFolder);
}

bool restrictFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return true;
    return setMode(path, kFile);
}

void restrictTree(const QString& folder)
{
    const QFileInfo top(folder);
    if (!top.isDir() || top.isSymLink())
        return;
    // Closing the top folder first keeps other users from reaching the contents by path during the
    // walk. A failed change is logged and the walk goes on.
    setMode(folder, kFolder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        if (info.isDir())
            setMode(info.absoluteFilePath(), kFolder);
        else if (info.isFile())
            setMode(info.absoluteFilePath(), kFile);
    }
}

bool isInPrivateFolder(const QString& path)
{
    return isWithin(path, getDataFolder()) ||
           isWithin(path, QFileInfo(getConfigurationFilePath()).absolutePath());
}

void restrictIfPrivate(const QString& path)
{
    if (isInPrivateFolder(path))
        restrictFile(path);
}

void restrictUserFolders()
{
    for (const QString& folder : {getDataFolder(), QFileInfo(getConfigurationFilePath()).absolutePath()})
    {
        if (QFileInfo(folder).isDir())
            restrictTree(folder);
        else
            makeFolder(folder);
    }
    restrictOrganisationSettings();
}

void restrictOrganisationSettings()
{
    // The organisation's settings file holds the view choices and the update server's credentials.
    // Made empty and private before its first write: Qt's later writes keep the mode of the file
    // they replace.
    const QString path =
        QSettings(QStringLiteral("Tarnwick Inc."), QStringLiteral("Tarnwick 3D Pro")).fileName();
    if (!makeFolder(QFileInfo(path).absolutePath()))
        return;
    if (QFileInfo::exists(path))
    {
        restrictFile(path);
        return;
    }
    QFile made(path);
    // NewOnly makes the open fail if the file has turned up since the check, so existing settings
    // are not emptied.
    if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFile))
        made.close();
    else
        qWarning().noquote() << "Cannot make" << path << "private to the user:" << made.errorString();
}
} // namespace privatefiles
