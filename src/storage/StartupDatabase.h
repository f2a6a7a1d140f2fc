// The start-up check of the local database. A file that SQLite cannot read, that is damaged or that
// holds none of the program's tables (an empty file among them) is never used: the user is told, the
// file is kept aside under another name, and the newest good backup or a fresh copy of the default
// database takes its place. A file that another program holds, or whose schema a newer version of
// the program wrote, is left alone and the user decides whether to go on.
#pragma once

#include <QString>

namespace storage
{
enum class StartupDatabase
{
    Usable,  // as it was, or after the user agreed to go on
    Replaced, // a backup or the default database took the place of an unusable file
    Quit     // the user chose not to go on, or nothing could take the file's place
};

// Works on the settings' database file and backups folder and the installed default database.
StartupDatabase checkDatabaseAtStartup();
StartupDatabase checkDatabaseAtStartup(const QString& databaseFile, const QString& backupsFolder,
                                       const QString& defaultDatabase);
} // namespace storage
