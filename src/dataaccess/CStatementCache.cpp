// The per-connection cache of prepared statements.
#include "dataaccess/CStatementCache.h"

#include "appcore/IDatabase.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <memory>

namespace
{
struct ConnectionStatements
{
    QPointer<QSqlDriver> driver;
    QHash<QString, std::shared_ptr<QSqlQuery>> queries;
};

std::map<IDatabase*, ConnectionStatements>& connections()
{
    static std::map<IDatabase*, ConnectionStatements> cache;
    return cache;
}
} // namespace

QSqlQuery* CStatementCache::prepared(IDatabase* database, const QString& sql)
{
    if (!database)
        return nullptr;
    ConnectionStatements& entry = connections()[database];
    // While the driver the statements were prepared on lives and is open, the connection is the
    // same one: a connection registered anew gets a new driver and the old one is deleted.
    if (!entry.driver.isNull() && entry.driver->isOpen())
    {
        auto found = entry.queries.constFind(sql);
        if (found != entry.queries.constEnd())
            return found.value().get();
    }
    QSqlQuery probe = database->newQuery();
    auto* driver = const_cast<QSqlDriver*>(probe.driver());
    if (!driver || !driver->isOpen())
        return nullptr;
    if (entry.driver.isNull() || entry.driver.data() != driver)
    {
        entry.queries.clear();
        entry.driver = driver;
    }
    auto found = entry.queries.constFind(sql);
    if (found != entry.queries.constEnd())
        return found.value().get();
    probe.setForwardOnly(true);
    if (!probe.prepare(sql))
    {
        qWarning("Preparing a statement failed: %s", qPrintable(probe.lastError().text()));
        return nullptr;
    }
    auto query = std::make_shared<QSqlQuery>(std::move(probe));
    entry.queries.insert(sql, query);
    return query.get();
}

void CStatementCache::forget(IDatabase* database, const QString& sql)
{
    auto found = connections().find(database);
    if (found != connections().end())
        found->second.queries.remove(sql);
}

void CStatementCache::release(IDatabase* database)
{
    connections().erase(database);
}

void CStatementCache::releaseAll()
{
    connections().clear();
}
