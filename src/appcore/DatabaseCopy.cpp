// Database copies through sqlite3_backup on the connection's own handle or a read-only one.
#include "appcore/DatabaseCopy.h"
#include "appcore/PrivateFiles.h"
#include "appcore/WorkFiles.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

namespace
{
// How long a writer's lock on the source is waited for, and the pause between tries.
constexpr qint64 kLockWaitMs = 10000;
constexpr int kRetryPauseMs = 20;

QString canonicalOrAbsolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

sqlite3* connectionHandle(const QSqlDatabase& database)
{
    if (!database.isValid() || !database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// A connection of our own, closed with the object.
struct OwnConnection
{
    OwnConnection() = default;
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    ~OwnConnection() { sqlite3_close_v2(handle); }
    int open(const QString& path, int flags)
    {
        return sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    }
    sqlite3* handle = nullptr;
};

void removeWithCompanions(const QString& path)
{
    for (const QString& file : {path, path + QStringLiteral("-journal")})
        if (QFileInfo::exists(file) && !QFile::remove(file))
            qWarning().noquote() << "Cannot remove the incomplete copy" << file;
}

// Copies source's main database into a new file at target; the SQLite result (SQLITE_DONE when the
// copy is complete) and, on failure, SQLite's text.
int backupInto(sqlite3* source, const QString& target, QString& error)
{
    if (QFileInfo::exists(target) && !QFile::remove(target))
    {
        error = QStringLiteral("the file already there cannot be removed");
        return SQLITE_CANTOPEN;
    }
    // Made empty first with the user's permissions alone: SQLite would give a new file the umask's, and
    // its journal takes the file's.
    {
        QFile empty(target);
        if (!empty.open(QIODevice::WriteOnly, privatefiles::kFile))
        {
            error = QStringLiteral("the file cannot be made - ") + empty.errorString();
            return SQLITE_CANTOPEN;
        }
    }
    OwnConnection destination;
    int result = destination.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result != SQLITE_OK)
    {
        error = QString::fromUtf8(destination.handle ? sqlite3_errmsg(destination.handle)
                                                     : sqlite3_errstr(result));
        return result;
    }
    sqlite3_backup* backup = sqlite3_backup_init(destination.handle, "main", source, "main");
    if (!backup)
    {
        error = QString::fromUtf8(sqlite3_errmsg(destination.handle));
        return sqlite3_extended_errcode(destination.handle);
    }
    // One pass over all pages; a writer holding the file locked is waited for, up to a limit.
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        result = sqlite3_backup_step(backup, -1);
        const bool locked = result == SQLITE_BUSY || result == SQLITE_LOCKED;
        if (!(locked || result == SQLITE_OK) || (locked && waited.elapsed() > kLockWaitMs))
            break;
        if (locked)
            sqlite3_sleep(kRetryPauseMs);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (result == SQLITE_DONE && finished != SQLITE_OK)
        result = finished;
    if (result != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errstr(result));
    return result;
}

bool finish(int result, const QString& source, const QString& target, const QString& error)
{
    if (result == SQLITE_DONE)
        return true;
    qWarning().noquote() << "Cannot copy the database" << source << "to" << target << "-" << error;
    removeWithCompanions(target);
    return false;
}

int backupFromFile(const QString& source, int flags, const QString& target, QString& error)
{
    OwnConnection connection;
    const int opened = connection.open(source, flags);
    if (opened != SQLITE_OK)
    {
        error =
            QString::fromUtf8(connection.handle ? sqlite3_errmsg(connection.handle) : sqlite3_errstr(opened));
        return opened;
    }
    return backupInto(connection.handle, target, error);
}

// A read-only connection cannot roll back a hot journal: both files are copied aside and the copy is
// recovered there, so that the source stays exactly as it is.
int backupThroughPrivateCopy(const QString& source, const QString& target, QString& error)
{
    QTemporaryDir folder(workfiles::folderTemplate());
    const QString copy = folder.filePath(QStringLiteral("recovered.db3"));
    const QString journal = copy + QStringLiteral("-journal");
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!folder.isValid() || !QFile::copy(source, copy) ||
        !QFile::copy(source + QStringLiteral("-journal"), journal) ||
        !QFile::setPermissions(copy, writable) || !QFile::setPermissions(journal, writable))
    {
        error = QStringLiteral("the file and its journal cannot be copied aside");
        return SQLITE_CANTOPEN;
    }
    return backupFromFile(copy, SQLITE_OPEN_READWRITE, target, error);
}
bool copyUnopenedFile(const QString& source, const QString& target)
{
    QString error;
    int result = backupFromFile(source, SQLITE_OPEN_READONLY, target, error);
    if ((result & 0xff) == SQLITE_READONLY && QFileInfo(source + QStringLiteral("-journal")).size() > 0)
    {
        qWarning().noquote() << "The database" << source
                             << "has a journal of an interrupted write; it is rolled back in the copy";
        result = backupThroughPrivateCopy(source, target, error);
    }
    return finish(result, source, target, error);
}
} // namespace

QSqlDatabase openConnectionOnFile(const QString& path)
{
    const QString wanted = canonicalOrAbsolute(path);
    for (const QString& name : QSqlDatabase::connectionNames())
    {
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen() && database.driverName() == QLatin1String("QSQLITE") &&
            canonicalOrAbsolute(database.databaseName()) == wanted)
            return database;
    }
    return QSqlDatabase();
}

bool copyOpenDatabase(const QSqlDatabase& source, const QString& target)
{
    sqlite3* handle = connectionHandle(source);
    if (!handle)
    {
        qWarning().noquote() << "Cannot copy the database to" << target << "- no open SQLite connection";
        return false;
    }
    // A connection inside a transaction would copy its own uncommitted writes: the committed state is
    // read through a connection of our own instead.
    if (sqlite3_get_autocommit(handle) == 0)
        return copyUnopenedFile(source.databaseName(), target);
    QString error;
    const int result = backupInto(handle, target, error);
    return finish(result, source.databaseName(), target, error);
}

bool copyDatabaseFile(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
    {
        qWarning().noquote() << "Cannot copy the database" << source << "- there is no such file";
        return false;
    }
    if (canonicalOrAbsolute(source) == canonicalOrAbsolute(target))
    {
        qWarning().noquote() << "Cannot copy the database" << source << "onto itself";
        return false;
    }
    const QSqlDatabase open = openConnectionOnFile(source);
    if (open.isValid())
        return copyOpenDatabase(open, target);
    return copyUnopenedFile(source, target);
}
