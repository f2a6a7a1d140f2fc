// The start-up offer of database backups that an earlier, uninstalled installation left behind,
// followed by the dated backup of the database that every start takes.
#pragma once

#include "app/storage/CBackupManager.h"

#include <QString>

class IDatabase;

// Works on the folders and the database file of the application settings.
void offerOldBackupsAtStartup(IDatabase* local);
// Works on the given folders and database file.
void offerOldBackupsAtStartup(IDatabase* local, const QString& userDataFolder, const QString& databaseFile,
                              const QString& backupsFolder, const CBackupManager::Clock& clock = {});
