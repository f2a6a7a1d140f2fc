// The schema of the local database as compiled into the library from schema.sql, and its creation
// on an empty database.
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
} // namespace schema
