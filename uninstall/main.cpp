// Uninstall: finds "Tarnwick 3D Pro" in the per-system list of installed products and removes it. It
// reads no arguments, shows nothing and always ends with exit code 0.
#include "uninstall/ProductList.h"
#include "uninstall/ProductRemover.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const uninstall::ProductList list(
        uninstall::ProductList::systemFolder(QCoreApplication::applicationDirPath()));
    const QString key = list.findProductUninstallKey();
    if (!key.isEmpty())
        uninstall::ProductRemover(list).remove(key);
    return 0;
}
