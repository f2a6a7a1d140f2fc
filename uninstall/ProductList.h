// The per-system list of installed products: a folder with one entry per product, a JSON file named
// after the product's code (its key), with the product's display name, files and uninstall command.
#pragma once

#include <QString>

namespace uninstall
{
class ProductList
{
  public:
    // The display name that the uninstaller looks for, compared exactly.
    static const char* const kProductDisplayName;
    // Entries whose display name is longer than this (in UTF-8 bytes) are passed over.
    static constexpr int kMaxDisplayNameBytes = 2048;
    static constexpr const char* kEntrySuffix = ".json";

    explicit ProductList(const QString& folder);

    // The list that the installed program uses: the environment variable TW_PRODUCT_LIST_DIR, else the
    // configured folder, which when relative lies below the install prefix that holds programFolder.
    // Empty when the program does not run from an installed program folder.
    static QString systemFolder(const QString& programFolder);

    const QString& folder() const { return m_folder; }
    QString entryPath(const QString& key) const;

    // The key of the first entry, in the order of their names, whose display name equals
    // displayName; entries without a readable display name are passed over, while an entry that
    // cannot be opened ends the search without result. Empty when nothing is found.
    QString
    findProductUninstallKey(const QString& displayName = QString::fromLatin1(kProductDisplayName)) const;

  private:
    QString m_folder;
};
} // namespace uninstall
