// Schema version stamp, epochs and the first-run copy of the default database.
#include "appcore/DatabaseFunctions.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/PrivateFiles.h"
#include "appcore/IDatabase.h"
#include "platform/UserMessages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <array>

#include <sqlite3.h>

namespace
{
const std::array<int, 4> kEpochBoundaries = {644, 764, 814, 951};

// The tables without which no project, customer or material can be read.
const std::array<const char*, 5> kCoreTables = {"customer_info", "project", "assembly", "board", "material"};

struct ReadOnlyFile
{
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    explicit ReadOnlyFile(const QString& path)
    {
        result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    }
    ~ReadOnlyFile() { sqlite3_close_v2(handle); }
    QString error() const { return QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result)); }
    sqlite3* handle = nullptr;
    int result = SQLITE_OK;
};

// The first column of every row of a statement; SQLITE_DONE when it ran to its end.
int firstColumn(sqlite3* handle, const char* sql, QStringList& values, QString& error)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    while (result == SQLITE_OK || result == SQLITE_ROW)
    {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(handle));
    return result;
}

bool isBusy(int result)
{
    return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
}
} // namespace

bool recoverInterruptedWrite(const QString& path)
{
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return false;
    sqlite3* handle = nullptr;
    // Never created here: a missing file stays missing.
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK)
    {
        sqlite3_busy_timeout(handle, 5000);
        // The first read of a file with a hot journal rolls the interrupted transaction back.
        QStringList ignored;
        QString error;
        result = firstColumn(handle, "PRAGMA schema_version", ignored, error);
        if (result != SQLITE_DONE)
            qWarning().noquote() << "The database" << path << "cannot be recovered:" << error;
    }
    sqlite3_close_v2(handle);
    return result == SQLITE_DONE;
}

QString databaseFileFault(const QString& path, bool* inUse)
{
    if (inUse)
        *inUse = false;
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The database file '%1' does not exist.").arg(path);
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("The database file '%1' is empty.").arg(path);
    ReadOnlyFile file(path);
    if (file.result != SQLITE_OK)
        return QStringLiteral("The database file '%1' cannot be opened: %2").arg(path, file.error());
    // A writer of another program is waited for a while before the file counts as in use.
    sqlite3_busy_timeout(file.handle, 5000);
    QStringList check;
    QString error;
    int result = firstColumn(file.handle, "PRAGMA quick_check", check, error);
    if (result == SQLITE_DONE && check != QStringList{QStringLiteral("ok")})
        return QStringLiteral("The database file '%1' is damaged: %2").arg(path, check.value(0));
    QStringList tables;
    if (result == SQLITE_DONE)
        result = firstColumn(file.handle, "SELECT name FROM sqlite_master WHERE type = 'table'", tables, error);
    if (isBusy(result))
    {
        if (inUse)
            *inUse = true;
        return QStringLiteral("The database file '%1' is in use by another program: %2").arg(path, error);
    }
    if (result != SQLITE_DONE)
        return QStringLiteral("The file '%1' is not a readable database: %2").arg(path, error);
    for (const char* table : kCoreTables)
        if (!tables.contains(QLatin1String(table), Qt::CaseInsensitive))
            return QStringLiteral("The file '%1' holds no Tarnwick 3D database.").arg(path);
    return QString();
}

bool vacuumDatabase(IDatabase* db)
{
    if (!db)
        return false;
    QSqlQuery query = db->newQuery();
    return query.exec(QStringLiteral("VACUUM;"));
}

bool setSchemaVersion(IDatabase* db, bool openFirst)
{
    if (!db || (openFirst && !db->open()))
    {
        qWarning().noquote() << "The schema version cannot be written: the database is not open.";
        return false;
    }
    bool written = false;
    {
        QSqlQuery query = db->newQuery();
        written = query.exec(QStringLiteral("PRAGMA user_version(%1);").arg(getBuildNumber().toInt()));
        if (!written)
            qWarning().noquote() << "The schema version cannot be written:" << query.lastError().text();
    }
    if (openFirst)
        db->close();
    return written;
}

int getSchemaVersion(IDatabase* db, bool openFirst)
{
    if (!db || (openFirst && !db->open()))
        return -1;
    int version = -1;
    {
        QSqlQuery query = db->newQuery();
        if (query.exec(QStringLiteral("PRAGMA user_version;")) && query.next())
            version = query.value(0).toInt();
    }
    if (openFirst)
        db->close();
    return version;
}

int schemaEpoch(int version)
{
    int index = 0;
    while (index < int(kEpochBoundaries.size()) && version >= kEpochBoundaries[index])
        ++index;
    return index;
}

bool isSameSchemaEpoch(int version1, int version2)
{
    return schemaEpoch(version1) == schemaEpoch(version2);
}

void ensureDataFolderAndDatabase()
{
    const QString folder = getUserDataFolder();
    if (!QFileInfo(folder).isDir())
    {
        qWarning().noquote() << "Folder '" + folder + "' not found. Creating";
        // The parent is the platform's data location, which a fresh account may not have yet.
        if (!privatefiles::makeFolder(folder))
            qWarning().noquote() << "Folder '" + folder + "' cannot be created";
    }

    const QString path = getDatabaseFilePath();
    if (QFileInfo::exists(path))
        return;
    const QString source = joinPath(getProgramFolder(), "DefaultDatabase");
    qWarning().noquote() << "File '" + path + "' not found. Copying from " + source;
    if (!QFile::copy(joinPath(source, "woodworking.local.db3"), path))
    {
        // start-up then stops at its "Database not found" box.
        qWarning().noquote() << "File '" + path + "' cannot be copied from " + source;
        return;
    }
    // An installed default copy may be read-only; the user's own database must not be, or no change
    // could ever be saved. It is the user's alone.
    if (!QFile::setPermissions(path, privatefiles::kFile))
    {
        qWarning().noquote() << "File '" + path + "' cannot be made writable";
        platform::warning(nullptr, QStringLiteral("Database Error"),
                          QStringLiteral("The database file '%1' cannot be made writable; changes cannot "
                                         "be saved.")
                              .arg(path));
    }
}
