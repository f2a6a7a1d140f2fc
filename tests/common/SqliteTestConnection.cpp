// The tests' own connection.
#include "common/SqliteTestConnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace
{
int g_connectionNumber = 0;
}

SqliteTestConnection::SqliteTestConnection(const QString& file)
    : m_name(QStringLiteral("test_connection_%1").arg(++g_connectionNumber))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
}

SqliteTestConnection::~SqliteTestConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteTestConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool SqliteTestConnection::open()
{
    ++opens;
    QSqlDatabase db = database();
    return db.isOpen() || db.open();
}

void SqliteTestConnection::close()
{
    ++closes;
    database().close();
}

bool SqliteTestConnection::isOpen() const
{
    return database().isOpen();
}

QSqlQuery SqliteTestConnection::newQuery()
{
    return QSqlQuery(database());
}

bool SqliteTestConnection::transaction()
{
    return database().transaction();
}

bool SqliteTestConnection::rollback()
{
    return database().rollback();
}

bool SqliteTestConnection::commit()
{
    return database().commit();
}

int SqliteTestConnection::count(const QString& sql)
{
    QSqlQuery query(database());
    if (!query.exec(sql))
        return -1;
    int rows = 0;
    while (query.next())
        ++rows;
    return rows;
}

bool SqliteTestConnection::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database());
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}
