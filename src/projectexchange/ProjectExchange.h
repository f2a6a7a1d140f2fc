// Project export and import as database files of the local schema: one project with its tree and the
// materials and textures it uses, copied between the local database and a file through a private
// model and an import name map.
#pragma once

#include <QString>

class IDatabase;

// Makes an empty copy of the local database file at path (a consistent copy through SQLite): the same
// schema and schema version, every table emptied. False, with no file left at path, when the copy or any
// deletion fails.
bool createEmptyDatabaseFile(const QString& path);
bool createEmptyDatabaseFile(const QString& localFile, const QString& path);

// Writes the project (its customer id becoming 0, its database id 1) into a new file at path. The
// file is built aside and replaces whatever was at path only when complete; any failure shows a box
// and leaves path as it was. The local database is only read.
bool exportProject(const QString& path, int projectId);
bool exportProject(IDatabase* local, const QString& localFile, const QString& path, int projectId);

// Copies project 1 of a file that importProject has accepted into the local database under the
// customer; the project name receives its (possibly suffixed) name. Works on the checked copy of the
// file, never on the file itself; the local database is unchanged when it fails.
bool importProjectFile(const QString& path, int customerId, QString* projectName);
// reason, when given, receives why the project was refused (values it cannot place), or stays empty.
bool importProjectFile(IDatabase* local, const QString& path, int customerId, QString* projectName,
                       QString* reason = nullptr);

// Loads the project from the source into a private model and writes it into the target in one
// transaction under the customer id: materials equal to one of the target's are reused, others are
// copied with their textures, and clashing names get an "_import_N" suffix. The project name receives
// the written name (empty when the project could not be loaded). A project holding a size or position
// that cannot be placed is not copied; reason, when given, then names them. The target is unchanged on
// failure.
bool copyProjectBetweenDatabases(IDatabase* source, IDatabase* target, int projectId, int customerId,
                                 QString* projectName, QString* reason = nullptr);

namespace storage
{
// Installs the import name map's calls in the model; call once at start.
void installImportHooks();
} // namespace storage
