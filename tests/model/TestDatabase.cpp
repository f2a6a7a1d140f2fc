// A temporary SQLite database built from the schema for the model tests.
#include "TestDatabase.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dataaccess/SchemaScript.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
int connectionCounter = 0;
}

TestDatabase::TestDatabase() : m_connectionName(QStringLiteral("MODEL_TEST_%1").arg(++connectionCounter))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_folder.filePath(QStringLiteral("model.db3")));
    if (m_folder.isValid() && open())
        m_ready = schema::createSchema(this);
    CDatabaseServiceManager::init(this, &m_factory);
}

TestDatabase::~TestDatabase()
{
    CDatabaseServiceManager::init(nullptr, nullptr);
    CStatementCache::release(this);
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool TestDatabase::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = newQuery();
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

QString TestDatabase::getDriverName() const
{
    return QStringLiteral("QSQLITE");
}

bool TestDatabase::open()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    return db.isOpen() || db.open();
}

void TestDatabase::close()
{
    CStatementCache::release(this);
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (db.isOpen())
        db.close();
}

bool TestDatabase::isOpen() const
{
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlQuery TestDatabase::newQuery()
{
    return QSqlQuery(QSqlDatabase::database(m_connectionName, false));
}

bool TestDatabase::transaction()
{
    return QSqlDatabase::database(m_connectionName, false).transaction();
}

bool TestDatabase::rollback()
{
    return QSqlDatabase::database(m_connectionName, false).rollback();
}

bool TestDatabase::commit()
{
    return QSqlDatabase::database(m_connectionName, false).commit();
}
