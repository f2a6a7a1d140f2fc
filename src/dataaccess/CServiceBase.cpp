// Statement execution shared by the services.
#include "dataaccess/CServiceBase.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementRun.h"

IDatabase* CServiceBase::defaultDatabase()
{
    return CDatabaseServiceManager::getDatabase();
}

IEntityFactory* CServiceBase::factory()
{
    return CDatabaseServiceManager::getFactory();
}

bool CServiceBase::run(IDatabase* database, const QString& sql, const QVariantList& values)
{
    CStatementRun statement(database, sql);
    statement.bindValues(values);
    return statement.exec();
}

bool CServiceBase::selectIds(IDatabase* database, const QString& sql, const QVariantList& values,
                             QList<int>& ids)
{
    CStatementRun statement(database, sql);
    statement.bindValues(values);
    if (!statement.exec())
        return false;
    while (statement.next())
        ids << statement.toInt(0);
    return !statement.hasFailed();
}

QVariant CServiceBase::selectValue(IDatabase* database, const QString& sql, const QVariantList& values,
                                   bool* ok)
{
    CStatementRun statement(database, sql);
    statement.bindValues(values);
    const bool done = statement.exec();
    QVariant value;
    if (done && statement.next())
        value = statement.value(0);
    if (ok)
        *ok = done && !statement.hasFailed();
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
