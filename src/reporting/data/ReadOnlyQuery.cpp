// An SQLite authorizer admits reads only for the span of one report statement.
#include "reporting/data/ReadOnlyQuery.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CConnectionScope.h"
#include "reporting/data/DetachedQueryResult.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace reporting
{
namespace
{
int admitReadsOnly(void*, int action, const char*, const char* second, const char*, const char*)
{
    switch (action)
    {
    case SQLITE_SELECT:
    case SQLITE_READ:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // Loading a library would run outside code; every other function only computes.
        return (second && sqlite3_stricmp(second, "load_extension") == 0) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

sqlite3* sqliteHandle(const QSqlQuery& query)
{
    const QSqlDriver* driver = query.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Installs the authorizer for its lifetime.
class ReadOnlyGuard
{
  public:
    explicit ReadOnlyGuard(sqlite3* handle) : m_handle(handle)
    {
        sqlite3_set_authorizer(m_handle, &admitReadsOnly, nullptr);
    }
    ~ReadOnlyGuard() { sqlite3_set_authorizer(m_handle, nullptr, nullptr); }
    ReadOnlyGuard(const ReadOnlyGuard&) = delete;
    ReadOnlyGuard& operator=(const ReadOnlyGuard&) = delete;

  private:
    sqlite3* m_handle;
};
} // namespace

QSqlQuery runReadOnlyQuery(IDatabase* database, const QString& sql)
{
    if (!database)
        return DetachedQueryResult::failed();
    CConnectionScope scope(database);
    IDatabase* open = scope.database();
    if (!open)
        return DetachedQueryResult::failed(QStringLiteral("The database could not be opened."));
    QSqlQuery query = open->newQuery();
    sqlite3* handle = sqliteHandle(query);
    if (!handle)
        return DetachedQueryResult::failed(QStringLiteral("Reports run on the local SQLite database only."));
    ReadOnlyGuard guard(handle);
    query.setForwardOnly(true);
    query.exec(sql);
    return DetachedQueryResult::copyOf(query);
}
} // namespace reporting
