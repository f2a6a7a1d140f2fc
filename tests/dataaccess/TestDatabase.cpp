// The tests' connection.
#include "TestDatabase.h"

#include <QSqlQuery>

namespace
{
int g_connectionNumber = 0;
}

TestDatabase::TestDatabase(const QString& file)
    : m_name(QStringLiteral("dataaccess_test_%1").arg(++g_connectionNumber))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase TestDatabase::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool TestDatabase::open()
{
    ++opens;
    QSqlDatabase db = database();
    return db.isOpen() || db.open();
}

void TestDatabase::close()
{
    ++closes;
    database().close();
}

bool TestDatabase::isOpen() const
{
    return database().isOpen();
}

QSqlQuery TestDatabase::newQuery()
{
    return QSqlQuery(database());
}

bool TestDatabase::transaction()
{
    return database().transaction();
}

bool TestDatabase::rollback()
{
    return database().rollback();
}

bool TestDatabase::commit()
{
    return database().commit();
}

int TestDatabase::count(const QString& sql)
{
    QSqlQuery query(database());
    if (!query.exec(sql))
        return -1;
    int rows = 0;
    while (query.next())
        ++rows;
    return rows;
}
