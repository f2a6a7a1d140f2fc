// The schema of the local database as compiled into the library from schema.sql, its creation on an
// empty database and the upgrade of a database of an earlier version.
#pragma once

#include <QString>
#include <QStringList>

class IDatabase;

namespace schema
{
// The whole text of schema.sql.
QString schemaSql();
// Its statements in order, without comments and without the closing semicolons.
QStringList schemaStatements();
// Runs every statement on an open connection; false at the first that fails (nothing is rolled
// back: run it on a new database, inside a transaction if wanted).
bool createSchema(IDatabase* database);
// Brings an open database written by an earlier version up to this schema: the tables it lacks are
// created with their indexes, and the columns its tables lack are added with their types and
// defaults (the rows it holds read those defaults). Nothing is removed. False at the first statement
// that fails; added is the number of tables and columns added.
bool addMissingColumns(IDatabase* database, int* added = nullptr);
} // namespace schema
