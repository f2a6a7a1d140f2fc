// What "Close and upgrade now" does around the installer: the save prompt of the open project and
// the start of the installer program without a shell.
#pragma once

#include <QString>

namespace upgradelaunch
{
// Asks to save the open project's changes (Yes, No, Cancel). True when the program may close: no
// changes, "No", or a save that succeeded.
bool confirmCloseForUpgrade();
// Makes the installer executable for its owner and starts it detached, with no arguments.
bool startInstaller(const QString& path);
} // namespace upgradelaunch
