// Writes the objects of a compiled help file below a target folder. Every name is checked before
// anything is created, so that no entry of the file writes outside the folder.
#include "help/HelpFileExtraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chm_lib.h>

#include <cstdio>
#include <vector>

namespace
{
constexpr long long ChunkSize = 32768;
// Longest name of one file or folder, and of a whole path, that the file system takes.
constexpr int MaxNameBytes = 255;
constexpr int MaxPathBytes = 4000;

// Matches by prefix the names under which the format keeps its own tables, such as "/#SYSTEM" or
// "::DataSpace", which are not pages.
bool isInternalObject(const QString& name)
{
    return name.startsWith(QLatin1String("/$")) || name.startsWith(QLatin1String("/#")) ||
           name.startsWith(QLatin1String(":")) || name.startsWith(QLatin1String("/{"));
}

// Undoes percent-encoding until nothing changes, so that "%252e" counts as a dot as well.
QString fullyDecoded(const QString& part)
{
    QByteArray bytes = part.toUtf8();
    // "%252e" becomes "%2e", then ".", and the third round sees no change and stops. Four rounds
    // are the limit.
    for (int round = 0; round < 4; ++round)
    {
        const QByteArray decoded = QByteArray::fromPercentEncoding(bytes);
        if (decoded == bytes)
            break;
        bytes = decoded;
    }
    return QString::fromUtf8(bytes);
}

bool isRefusedPart(const QString& part, bool first)
{
    // The limit is in bytes, not characters: 128 two-byte letters make 256 and are refused.
    if (part.toUtf8().size() > MaxNameBytes)
        return true;
    for (const QChar c : part)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    const QString decoded = fullyDecoded(part);
    // A single part must not turn into several, so "a%2fb" is refused.
    if (decoded.contains(QLatin1Char('/')) || decoded.contains(QLatin1Char('\\')))
        return true;
    const QString trimmed = decoded.trimmed();
    // Trimming makes a dot name padded with blanks count as one too.
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return true;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return first && drive.match(decoded).hasMatch();
}

bool isInside(const QString& path, const QString& folder)
{
    // The added slash keeps a sibling such as "/out2" from counting as inside "/out".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The parent folder of a path that is about to be written still lies inside the target folder once
// links are resolved.
bool parentStaysInside(const QString& path, const QString& targetFolder)
{
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString folder = QFileInfo(targetFolder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing parent passes here.
    // Opening the file then fails, and extractHelpObjectData creates the folder and runs this
    // check again on the resolved path.
    return parent.isEmpty() || folder.isEmpty() || isInside(parent, folder);
}

bool openForWriting(QFile& file, const QString& targetFolder)
{
    // The check must come before the open, because Truncate empties an existing file at once.
    return parentStaysInside(file.fileName(), targetFolder) &&
           file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}
} // namespace

// An empty result means the name is refused. With folder "/out", the name "/a\b.htm" gives
// "/out/a/b.htm".
QString helpObjectTarget(const QString& targetFolder, const QString& name)
{
    if (!name.startsWith(QLatin1Char('/')))
        return QString();
    QString relative = name.mid(1);
    if (relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')))
        return QString();
    // Must precede the split, so that parts separated by backslashes are checked one by one as
    // well.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i)
    {
        if (isRefusedPart(parts.at(i), i == 0))
            return QString();
    }
    const QString folder = QDir::cleanPath(targetFolder);
    const QString target = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    if (!isInside(target, folder) || target.toUtf8().size() > MaxPathBytes)
        return QString();
    return target;
}

// The result is always 0; a folder that could not be made shows when the caller's next open fails.
int makeFolders(const QString& path)
{
    if (!path.isEmpty() && !fileExists(path))
        QDir().mkpath(path);
    return 0;
}

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// A refused name is skipped with Continue, so one bad entry does not end the whole extraction.
// Failure is returned only when the target file cannot be opened at the second attempt.
HelpObjectResult extractHelpObjectData(const QByteArray& storedName, unsigned long long length,
                                       const HelpObjectReader& reader, HelpExtractionContext& context)
{
    const QString name = QString::fromUtf8(storedName);
    if (isInternalObject(name))
        return HelpObjectResult::Continue;
    if (name.contains(QLatin1String("/../")) || !name.startsWith(QLatin1Char('/')))
        return HelpObjectResult::Continue;
    // A name that is not valid UTF-8 cannot be checked reliably.
    if (name.toUtf8() != storedName)
        return HelpObjectResult::Continue;
    const QString target = helpObjectTarget(context.targetFolder, name);
    if (target.isEmpty())
        return HelpObjectResult::Continue;

    // Folders are the names that end in a separator; an empty object of any other name is an empty
    // file, written like the others.
    if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
    {
        if (parentStaysInside(target, context.targetFolder))
            QDir().mkpath(target);
        return HelpObjectResult::Continue;
    }
    // If several contents files occur, the last one wins. The path is recorded before the file is
    // opened, so it can be set even when writing fails.
    if (target.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive) && context.contentsFilePath)
        *context.contentsFilePath = target;
    std::printf("--> %s\n", storedName.constData());
    QFile file(target);
    if (!openForWriting(file, context.targetFolder))
    {
        makeFolders(QFileInfo(target).absolutePath());
        if (!openForWriting(file, context.targetFolder))
            return HelpObjectResult::Failure;
    }

    std::vector<unsigned char> buffer(ChunkSize);
    unsigned long long offset = 0;
    unsigned long long remaining = length;
    while (remaining > 0)
    {
        // Reads at most one buffer at a time: 70000 bytes are fetched as 32768, 32768 and 4464.
        const long long wanted = remaining < static_cast<unsigned long long>(ChunkSize)
                                     ? static_cast<long long>(remaining)
                                     : ChunkSize;
        const long long read = reader(offset, buffer.data(), wanted);
        // A failed or empty read would never reduce remaining, so the loop must end here. The part
        // already written stays on disk, and the extraction goes on with the next object.
        if (read <= 0)
        {
            std::fprintf(stderr, "incomplete file: %s\n", storedName.constData());
            break;
        }
        file.write(reinterpret_cast<const char*>(buffer.data()), read);
        offset += static_cast<unsigned long long>(read);
        remaining -= static_cast<unsigned long long>(read);
    }
    file.close();
    return HelpObjectResult::Continue;
}

// The callback for chm_enumerate; context must point to a HelpExtractionContext. Wrapping
// chm_retrieve_object in a reader keeps extractHelpObjectData free of chmlib calls.
int extractHelpObject(chmFile* handle, chmUnitInfo* object, void* context)
{
    auto* extraction = static_cast<HelpExtractionContext*>(context);
    const HelpObjectReader reader =
        [handle, object](unsigned long long offset, unsigned char* buffer, long long length)
    { return static_cast<long long>(chm_retrieve_object(handle, object, buffer, offset, length)); };
    // The enum goes to chmlib as a plain int, so its values must match the library's enumerator
    // codes.
    return static_cast<int>(
        extractHelpObjectData(QByteArray(object->path), object->length, reader, *extraction));
}

bool extractHelpFile(chmFile* handle, const QString& filePath, const QString& targetFolder,
                     QString* contentsFilePath)
{
    if (!handle)
        return false;
    qWarning("%s:\n", qPrintable(filePath));
    HelpExtractionContext context{targetFolder, contentsFilePath};
    // A Failure from the callback ends the enumeration and makes this false; files written before
    // it remain.
    if (!chm_enumerate(handle, CHM_ENUMERATE_ALL, extractHelpObject, &context))
    {
        qWarning("   *** ERROR ***\n");
        return false;
    }
    return true;
}
