// Removing an installed product: the entry is checked whole before the first file goes.
#include "uninstall/ProductRemover.h"

#include "uninstall/ProductEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace uninstall
{
namespace
{
// The canonical path of the nearest existing folder at or above path; empty when none resolves.
QString canonicalExistingAncestor(const QString& path)
{
    QString current = path;
    while (true)
    {
        const QFileInfo info(current);
        if (info.exists())
            return info.canonicalFilePath();
        const QString parent = info.path();
        if (parent == current)
            return QString();
        current = parent;
    }
}

bool isStrictlyBelow(const QString& path, const QString& folder)
{
    return path.size() > folder.size() + 1 && path.startsWith(folder + QLatin1Char('/'));
}

// path is an absolute, clean path below location, and stays below the canonical location once the
// links of its existing folders are resolved.
bool isInside(const QString& path, const QString& location, const QString& canonicalLocation)
{
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || !isStrictlyBelow(path, location))
        return false;
    const QString resolved = canonicalExistingAncestor(QFileInfo(path).path());
    return resolved == canonicalLocation || isStrictlyBelow(resolved, canonicalLocation);
}
} // namespace

ProductRemover::ProductRemover(const ProductList& list) : m_list(list) {}

bool ProductRemover::isProductCode(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\A\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}\\z"));
    return pattern.match(text).hasMatch();
}

bool ProductRemover::isTrusted(const ProductEntry& entry, const QString& productCode)
{
    if (!entry.listsWellFormed || entry.productCode != productCode)
        return false;
    const QString& location = entry.installLocation;
    if (!QDir::isAbsolutePath(location) || QDir::cleanPath(location) != location ||
        location == QLatin1String("/"))
        return false;
    const QFileInfo locationInfo(location);
    const QString canonicalLocation = locationInfo.canonicalFilePath();
    if (!locationInfo.isDir() || canonicalLocation.isEmpty() || canonicalLocation == QLatin1String("/"))
        return false;
    for (const QString& file : entry.files)
    {
        const QFileInfo info(file);
        if (!isInside(file, location, canonicalLocation) || (info.isDir() && !info.isSymLink()))
            return false;
    }
    for (const QString& folder : entry.folders)
    {
        if (!isInside(folder, location, canonicalLocation) || QFileInfo(folder).isSymLink())
            return false;
    }
    return true;
}

ProductRemover::Result ProductRemover::remove(const QString& productCode) const
{
    if (!isProductCode(productCode))
        return Result::Refused;
    const QString entryPath = m_list.entryPath(productCode);
    ProductEntry entry;
    switch (entry.read(entryPath))
    {
    case ProductEntry::ReadStatus::CannotOpen:
        return Result::NotInstalled;
    case ProductEntry::ReadStatus::Malformed:
        return Result::Refused;
    case ProductEntry::ReadStatus::Read:
        break;
    }
    if (!isTrusted(entry, productCode))
        return Result::Refused;

    bool complete = true;
    for (const QString& file : entry.files)
    {
        const QFileInfo info(file);
        if (!info.exists() && !info.isSymLink())
            continue; // already gone
        if (!QFile::remove(file))
            complete = false;
    }
    // Deepest first; a folder that still holds something of someone else's stays.
    QStringList folders = entry.folders;
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& folder : folders)
        QDir().rmdir(folder);
    if (!complete)
        return Result::Incomplete;
    return QFile::remove(entryPath) ? Result::Removed : Result::Incomplete;
}
} // namespace uninstall
