// Uninstall: finds "Tarnwick 3D Pro" in the per-system list of installed products and removes it. It
// reads no arguments and opens no window. When it finds no installed product, or cannot remove it
// whole, it says so on standard error and ends with exit code 1; otherwise with 0.
#include "uninstall/ProductList.h"
#include "uninstall/ProductRemover.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace
{
// Returns the exit code as well as printing, so that main can end with "return fail(...)" at each
// point of failure.
int fail(const QString& message)
{
    // The message goes in as an argument, not as the format, because it holds paths and a "%" in
    // one would be read as a conversion. The temporary byte array lives until the call ends, so
    // constData() stays valid.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    // Must exist before applicationDirPath() is called below, which needs the application object.
    QCoreApplication app(argc, argv);
    const QString product = QString::fromLatin1(uninstall::ProductList::kProductDisplayName);
    // This form with native separators is only for the message; systemFolder() gets the path as Qt
    // returns it.
    const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString folder = uninstall::ProductList::systemFolder(QCoreApplication::applicationDirPath());
    if (folder.isEmpty())
        return fail(QStringLiteral("No installed product was found: %1 is not an installed program folder of "
                                   "%2, and TW_PRODUCT_LIST_DIR names no list of installed products.")
                        .arg(programFolder, product));
    const uninstall::ProductList list(folder);
    const QString key = list.findProductUninstallKey();
    // An empty key means no entry matched, so the remover is never run without a key.
    if (key.isEmpty())
        return fail(QStringLiteral("No installed product was found: the list of installed products in %1 "
                                   "has no entry for %2.")
                        .arg(QDir::toNativeSeparators(folder), product));
    switch (uninstall::ProductRemover(list).remove(key))
    {
    case uninstall::ProductRemover::Result::Removed:
        return 0;
    // The lookup above did give a key, so this message names that entry instead of the whole list.
    case uninstall::ProductRemover::Result::NotInstalled:
        return fail(QStringLiteral("No installed product was found: the entry %1 is gone.")
                        .arg(QDir::toNativeSeparators(list.entryPath(key))));
    case uninstall::ProductRemover::Result::Refused:
        return fail(QStringLiteral("%1 was not removed: its entry %2 cannot be trusted (it cannot be read, "
                                   "names files outside its install folder, or is not named by a product "
                                   "code). Nothing was removed.")
                        .arg(product, QDir::toNativeSeparators(list.entryPath(key))));
    case uninstall::ProductRemover::Result::Incomplete:
        return fail(QStringLiteral("%1 was removed in part: some of its files could not be removed. Its entry "
                                   "%2 stays, so that Uninstall can be run again.")
                        .arg(product, QDir::toNativeSeparators(list.entryPath(key))));
    }
    // Reached only if remove() returns a value that no case handles; that counts as failure.
    return 1;
}
