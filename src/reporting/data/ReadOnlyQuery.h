// Report statements run read-only on the program's connection: while one runs, SQLite refuses every
// write, schema change, ATTACH, transaction and PRAGMA, whatever text reached the statement.
#pragma once

#include <QSqlQuery>
#include <QString>

class IDatabase;

namespace reporting
{
// Runs one SELECT on the connection (opened for the call when it is not open) and returns its rows
// detached from the connection, readable after it is closed again. Without a connection, or on an
// SQLite connection whose handle cannot be guarded, nothing runs and the query is inactive.
QSqlQuery runReadOnlyQuery(IDatabase* database, const QString& sql);
} // namespace reporting
