// The start-up offer of database backups that an earlier, uninstalled installation left behind,
// followed by the dated backup of the database that every start takes.
#pragma once

#include "storage/CBackupManager.h"

#include <QString>

class IDatabase;

// Works on the folders and the database file of the application settings. Without takeBackup no dated
// backup is taken (a database that was just put in place at start is one already); a backup that
// fails is reported to the user.
void offerOldBackupsAtStartup(IDatabase* local, bool takeBackup = true);
// Works on the given folders and database file.
void offerOldBackupsAtStartup(IDatabase* local, const QString& userDataFolder, const QString& databaseFile,
                              const QString& backupsFolder, const CBackupManager::Clock& clock = {},
                              bool takeBackup = true);
