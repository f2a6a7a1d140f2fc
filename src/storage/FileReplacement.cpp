// Whole-file replacement through a save file, and the check for open connections on a file.
#include "storage/FileReplacement.h"

#include "appcore/DatabaseCopy.h"
#include "appcore/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace storage
{
ReplaceResult replaceFile(const QString& source, const QString& target, bool removeSource)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return ReplaceResult::CopyFailed;

    // The save file writes a temporary file beside the target and renames it over the target on commit.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return ReplaceResult::TargetFailed;
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd())
    {
        const QByteArray bytes = in.read(kChunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError)
        {
            out.cancelWriting();
            out.commit();
            return ReplaceResult::CopyFailed;
        }
        if (out.write(bytes) != bytes.size())
        {
            out.cancelWriting();
            out.commit();
            return ReplaceResult::CopyFailed;
        }
    }
    in.close();
    if (!out.commit())
    {
        qWarning().noquote() << "Cannot replace" << target << "-" << out.errorString();
        return ReplaceResult::TargetFailed;
    }
    // A new file gets the umask's permissions: in the data folder it is the user's alone.
    privatefiles::restrictIfPrivate(target);
    if (removeSource && !QFile::remove(source))
        qWarning().noquote() << "Cannot remove" << source << "after it replaced" << target;
    return ReplaceResult::Done;
}

QString canonicalOrAbsolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool isOpenDatabaseFile(const QString& path)
{
    return openConnectionOnFile(path).isValid();
}
} // namespace storage
