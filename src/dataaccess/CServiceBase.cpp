// Statement execution shared by the services.
#include "dataaccess/CServiceBase.h"

#include "app/IDatabase.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"

#include <QSqlError>
#include <QSqlQuery>

IDatabase* CServiceBase::defaultDatabase()
{
    return CDatabaseServiceManager::getDatabase();
}

IEntityFactory* CServiceBase::factory()
{
    return CDatabaseServiceManager::getFactory();
}

QSqlQuery* CServiceBase::execute(IDatabase* database, const QString& sql, const QVariantList& values)
{
    if (!database)
        return nullptr;
    QString error;
    // A cached statement can be stale when its connection was closed and opened again; it is then
    // prepared afresh once.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        QSqlQuery* query = CStatementCache::prepared(database, sql);
        if (!query)
            return nullptr;
        for (int i = 0; i < values.size(); ++i)
            query->bindValue(i, values.at(i));
        if (query->exec())
            return query;
        error = query->lastError().text();
        query->finish();
        CStatementCache::forget(database, sql);
    }
    qWarning("A database statement failed: %s [%s]", qPrintable(error), qPrintable(sql.left(120)));
    return nullptr;
}

bool CServiceBase::run(IDatabase* database, const QString& sql, const QVariantList& values)
{
    QSqlQuery* query = execute(database, sql, values);
    if (!query)
        return false;
    query->finish();
    return true;
}

bool CServiceBase::selectIds(IDatabase* database, const QString& sql, const QVariantList& values,
                             QList<int>& ids)
{
    QSqlQuery* query = execute(database, sql, values);
    if (!query)
        return false;
    while (query->next())
        ids << query->value(0).toInt();
    query->finish();
    return true;
}

QVariant CServiceBase::selectValue(IDatabase* database, const QString& sql, const QVariantList& values,
                                   bool* ok)
{
    QSqlQuery* query = execute(database, sql, values);
    if (ok)
        *ok = query != nullptr;
    if (!query)
        return QVariant();
    QVariant value;
    if (query->next())
        value = query->value(0);
    query->finish();
    return value;
}

bool CServiceBase::beginSavepoint(IDatabase* database)
{
    return run(database, QStringLiteral("SAVEPOINT tw_service_change"), {});
}

bool CServiceBase::endSavepoint(IDatabase* database, bool keep)
{
    if (!keep)
        run(database, QStringLiteral("ROLLBACK TO tw_service_change"), {});
    return run(database, QStringLiteral("RELEASE tw_service_change"), {});
}
