// Prepared statements kept per connection, so that a save of many entities prepares each statement
// once. Entries belong to the Qt driver of the connection: a connection that was registered anew
// (a new driver) starts with an empty set. Used on the GUI thread only.
#pragma once

#include <QString>

class IDatabase;
class QSqlQuery;

class CStatementCache
{
  public:
    // The statement prepared on the connection, or null when the connection is not open or the
    // statement does not prepare. The query stays owned by the cache.
    static QSqlQuery* prepared(IDatabase* database, const QString& sql);
    // Drops one statement (it is prepared again on next use).
    static void forget(IDatabase* database, const QString& sql);
    // Drops every statement of a connection.
    static void release(IDatabase* database);
    static void releaseAll();
};
