#include "mainwindow/updater/UpgradeLaunch.h"

#include "commands/IController.h"
#include "dialogs/projects/SaveChangesPrompt.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace upgradelaunch
{
bool confirmCloseForUpgrade()
{
    const platform::MessageButton answer = askSaveChanges(nullptr, true, QStringLiteral("Tarnwick 3D"));
    if (answer == platform::No)
        return true;
    // Yes leaves unsaved changes behind only when the save failed; the program then stays.
    return answer == platform::Yes && !getController()->isModified();
}

bool startInstaller(const QString& path)
{
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}
} // namespace upgradelaunch
