// Finding the product's entry in the per-system product list by its display name.
#include "uninstall/ProductList.h"

#include "uninstall/ProductEntry.h"

#include <QDir>

#include <algorithm>

namespace uninstall
{
const char* const ProductList::kProductDisplayName = "Tarnwick 3D Pro";

ProductList::ProductList(const QString& folder) : m_folder(folder) {}

QString ProductList::systemFolder(const QString& programFolder)
{
    const QString fromEnvironment = qEnvironmentVariable("TW_PRODUCT_LIST_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString configured = QStringLiteral(TW_PRODUCT_LIST_DIR);
    if (QDir::isAbsolutePath(configured))
        return configured;
    const QString folder = QDir::cleanPath(programFolder);
    const QString tail = QLatin1Char('/') + QDir::cleanPath(QStringLiteral(TW_INSTALL_PROGRAM_DIR));
    if (!folder.endsWith(tail))
        return QString();
    return folder.chopped(tail.size()) + QLatin1Char('/') + configured;
}

QString ProductList::entryPath(const QString& key) const
{
    return m_folder + QLatin1Char('/') + key + QLatin1String(kEntrySuffix);
}

QString ProductList::findProductUninstallKey(const QString& displayName) const
{
    if (m_folder.isEmpty())
        return QString();
    QDir dir(m_folder);
    if (!dir.exists() || !dir.isReadable())
        return QString();
    // Every name, also of links that lead nowhere and of things that are not files: those are
    // entries that cannot be opened.
    QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(kEntrySuffix)},
                      QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b)
              {
                  const int folded = a.compare(b, Qt::CaseInsensitive);
                  return folded != 0 ? folded < 0 : a < b;
              });
    for (const QString& name : names)
    {
        ProductEntry entry;
        const ProductEntry::ReadStatus status = entry.read(dir.filePath(name));
        if (status == ProductEntry::ReadStatus::CannotOpen)
            return QString();
        if (status == ProductEntry::ReadStatus::Read && !entry.displayName.isEmpty() &&
            entry.displayName == displayName)
            return name.chopped(int(qstrlen(kEntrySuffix)));
    }
    return QString();
}
} // namespace uninstall
