// The per-user data folder and the configuration folder hold customers' names, addresses and jobs:
// what the program keeps there is readable by its user alone (folders 0700, files 0600), whatever
// the umask the program was started with.
#pragma once

#include <QFileDevice>
#include <QString>

namespace privatefiles
{
// The permissions of a private file and folder.
constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder (and the parents it lacks) private to the user; an existing folder is made
// private. False when it cannot be made.
bool makeFolder(const QString& path);
// Gives an existing file the private permissions; true when there is nothing to do.
bool restrictFile(const QString& path);
// Gives the folder and everything below it the private permissions; symbolic links are not followed.
void restrictTree(const QString& folder);
// True when the path lies in the per-user data folder or the configuration folder.
bool isInPrivateFolder(const QString& path);
// restrictFile for a file that lies in a private folder; files elsewhere keep what they have.
void restrictIfPrivate(const QString& path);
// At start: the data folder, the configuration folder and all they hold, and the organisation's
// settings file.
void restrictUserFolders();
// The organisation's settings file (and its folder) private to the user, made empty when missing.
void restrictOrganisationSettings();
} // namespace privatefiles
