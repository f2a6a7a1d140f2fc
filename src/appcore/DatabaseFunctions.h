// Work on a whole database file: the schema version stamp, its epochs, vacuuming, and making
// sure that the per-user database exists.
#pragma once

class IDatabase;
class QString;

// Runs VACUUM on the connection; true when the statement succeeded.
bool vacuumDatabase(IDatabase* db);
// Writes the build number into the file's schema version (SQLite user_version). With openFirst
// the connection is opened before and closed after; a file that fails to open is left unwritten.
// False, with a line in the log, when the stamp was not written.
bool setSchemaVersion(IDatabase* db, bool openFirst);
// The file's schema version, or -1 when it cannot be read.
int getSchemaVersion(IDatabase* db, bool openFirst);
// The epoch of a schema version: how many of the boundaries 644, 764, 814 and 951 it has reached.
int schemaEpoch(int version);
bool isSameSchemaEpoch(int version1, int version2);
// Creates the per-user data folder and copies the default database into it when they are missing.
void ensureDataFolderAndDatabase();
// What keeps the SQLite file at path from serving as the program's database: it is no database, it
// fails SQLite's quick check, or it lacks the program's tables. Empty when it can serve. The file is
// only read. inUse, when given, tells whether another program holds the file locked (after a wait).
QString databaseFileFault(const QString& path, bool* inUse = nullptr);
// Opens the file for writing, as the program's own connection would, so that SQLite rolls back a
// transaction that a killed writer left in a hot journal. True when the file could be read after it;
// a file that cannot be opened for writing is left as it is.
bool recoverInterruptedWrite(const QString& path);
