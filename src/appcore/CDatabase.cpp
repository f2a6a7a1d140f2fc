// Qt SQL connections by name; SQLite files are checked when they are opened.
#include "appcore/CDatabase.h"

#include "platform/UserMessages.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <array>

namespace
{
// Tables of every schema the program has written; a database holding tables but none of these
// belongs to another program.
const std::array<const char*, 20> kProgramTables = {
    "software_user", "personnel",  "machines", "customer_info", "project", "assembly", "door",
    "drawer",        "hardware",   "board",    "material",      "texture", "edge",     "control_point",
    "edging",        "contouring", "surface",  "surfacing",     "hole",    "wall"};
} // namespace

CDatabase::CDatabase(const QString& driverName, const QString& connectionName, const QString& databaseFile)
    : m_driverName(driverName), m_connectionName(connectionName), m_databaseFile(databaseFile)
{
}

CDatabase::CDatabase(const QString& driverName, const QString& connectionName, const QString& hostName,
                     const QString& databaseName, const QString& userName, const QString& password)
    : m_driverName(driverName), m_connectionName(connectionName), m_hostName(hostName),
      m_databaseName(databaseName), m_userName(userName), m_password(password)
{
}

bool CDatabase::open()
{
    // Opening again replaces the registered connection of this name.
    close();
    if (m_mustExist && m_driverName == QLatin1String("QSQLITE") && !QFileInfo(m_databaseFile).isFile())
    {
        fail(QStringLiteral("The database file '%1' no longer exists.").arg(m_databaseFile));
        return false;
    }
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_driverName, m_connectionName);
        if (m_driverName == QLatin1String("QSQLITE"))
        {
            db.setDatabaseName(m_databaseFile);
        }
        else if (m_driverName == QLatin1String("QPSQL"))
        {
            db.setHostName(m_hostName);
            db.setDatabaseName(m_databaseName);
            db.setUserName(m_userName);
            db.setPassword(m_password);
        }
        if (!db.open())
            error = db.lastError().text();
        else if (m_driverName == QLatin1String("QSQLITE"))
            error = checkSqliteFile();
    }
    if (error.isEmpty())
        return true;
    // A connection that failed its check is dropped, so that nothing can write through it.
    close();
    fail(error);
    return false;
}

QString CDatabase::checkSqliteFile()
{
    // SQLite opens files lazily: reading the schema is what finds a file that is not a database or
    // that is shorter than its header says.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return query.lastError().text();
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    if (tables.isEmpty())
        return QString(); // a new, empty database
    for (const char* table : kProgramTables)
        if (tables.contains(QLatin1String(table), Qt::CaseInsensitive))
            return QString();
    return QStringLiteral("The file '%1' is not a Tarnwick 3D database.").arg(m_databaseFile);
}

void CDatabase::fail(const QString& text)
{
    platform::critical(nullptr, QStringLiteral("Database Error"), text);
}

void CDatabase::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool CDatabase::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlQuery CDatabase::newQuery()
{
    return QSqlQuery(database());
}

bool CDatabase::transaction()
{
    return database().transaction();
}

bool CDatabase::rollback()
{
    return database().rollback();
}

bool CDatabase::commit()
{
    return database().commit();
}

QSqlDatabase CDatabase::database() const
{
    return QSqlDatabase::database(m_connectionName, true);
}
