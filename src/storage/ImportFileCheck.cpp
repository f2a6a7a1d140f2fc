// Import check and conversion of a database file, worked out on a temporary copy.
#include "storage/ImportFileCheck.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/DatabaseCopy.h"
#include "appcore/DatabaseFunctions.h"
#include "appcore/IDatabase.h"
#include "appcore/WorkFiles.h"
#include "storage/FileReplacement.h"
#include "storage/SchemaConversion.h"
#include "storage/StorageDialogs.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{
const char* const kValidityConnection = "__VALIDITY__";
const char* const kTempConnection = "LOCAL_TEMP";

int readUserVersion(QSqlQuery query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version;")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Read through a plain connection: a file that is no database gives -1 here and is reported by the
// import's own result, not by a connection box.
int fileSchemaVersion(const QString& path)
{
    int version = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kTempConnection));
        db.setDatabaseName(path);
        if (db.open())
            version = readUserVersion(QSqlQuery(db));
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kTempConnection));
    return version;
}

// What the file held when it was checked: its size and a digest of its bytes.
QByteArray fingerprint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return QByteArray::number(file.size()) + ':' + hash.result().toHex();
}

// What SQLite may keep beside a database file: the log of WAL mode and the rollback journal.
const char* const kCompanions[] = {"-wal", "-journal"};

// The file, with whatever SQLite keeps beside it, copied byte for byte into folder, so that SQLite
// never opens the user's file: in WAL mode even a reading connection creates files beside it.
// Empty when the copy fails.
QString copyAside(const QString& path, const QTemporaryDir& folder)
{
    const QString raw = folder.filePath(QStringLiteral("chosen.db3"));
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::copy(path, raw) || !QFile::setPermissions(raw, writable))
        return QString();
    for (const char* companion : kCompanions)
    {
        const QString source = path + QLatin1String(companion);
        const QString target = raw + QLatin1String(companion);
        if (QFileInfo::exists(source) &&
            (!QFile::copy(source, target) || !QFile::setPermissions(target, writable)))
            return QString();
    }
    return raw;
}

struct PreparedImport
{
    QString path;
    QByteArray fingerprint;
    std::unique_ptr<QTemporaryDir> folder;
    QString copy;
};

PreparedImport& prepared()
{
    static PreparedImport kept;
    return kept;
}

bool hasSqliteHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool isIntact(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
           query.value(0).toString() == QLatin1String("ok");
}

bool hasRow(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query.exec(sql) && query.next();
}

// Runs the conversion statements in one transaction, with the progress display.
bool runStatements(QSqlDatabase& db, const QStringList& statements)
{
    storage::beginProgress(QStringLiteral("Database Import"),
                           QStringLiteral("Trying to convert a database... Please wait."),
                           static_cast<int>(statements.size()));
    bool ok = db.transaction();
    for (int i = 0; ok && i < statements.size(); ++i)
    {
        storage::setProgress(i);
        if (statements.at(i).isEmpty())
            continue;
        QSqlQuery query(db);
        if (!query.exec(statements.at(i)))
        {
            qWarning().noquote() << "Conversion statement failed:" << statements.at(i) << "-"
                                 << query.lastError().text();
            ok = false;
        }
    }
    if (ok)
        ok = db.commit();
    else
        db.rollback();
    storage::setProgress(static_cast<int>(statements.size()));
    storage::endProgress();
    return ok;
}

// Nothing stored in an outside file may run: its triggers would fire on the writes below and its
// views could stand in for tables. Both go before the first write. False when one cannot be dropped.
bool dropStoredCode(QSqlDatabase& db, bool& modified)
{
    QStringList statements;
    {
        QSqlQuery list(db);
        list.setForwardOnly(true);
        if (!list.exec(
                QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                               "ORDER BY type = 'view'")))
        {
            qWarning().noquote() << "Import: the stored triggers and views cannot be listed:"
                                 << list.lastError().text();
            return false;
        }
        while (list.next())
            statements << QStringLiteral("DROP %1 IF EXISTS %2")
                              .arg(list.value(0).toString() == QLatin1String("view")
                                       ? QStringLiteral("VIEW")
                                       : QStringLiteral("TRIGGER"),
                                   storage::quoteIdentifier(list.value(1).toString()));
    }
    if (statements.isEmpty())
        return true;
    bool ok = db.transaction();
    for (int i = 0; ok && i < statements.size(); ++i)
    {
        QSqlQuery query(db);
        if (query.exec(statements.at(i)))
            continue;
        qWarning().noquote() << "Import:" << statements.at(i) << "failed:" << query.lastError().text();
        ok = false;
    }
    if (ok)
        ok = db.commit();
    if (!ok)
    {
        db.rollback();
        return false;
    }
    qDebug().noquote() << "Import: dropped" << statements.size() << "stored triggers and views";
    modified = true;
    return true;
}

QString& incompleteDetails()
{
    static QString details;
    return details;
}

QStringList tablesOf(QSqlDatabase& db)
{
    QStringList tables;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                  "'sqlite\\_%' ESCAPE '\\'")))
        while (query.next())
            tables << query.value(0).toString().toLower();
    return tables;
}

QStringList columnsOf(QSqlDatabase& db, const QString& table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(storage::quoteIdentifier(table))))
        while (query.next())
            columns << query.value(1).toString().toLower();
    return columns;
}

// The tables of today's schema that a later build than the first of its epoch made, with that build.
// A file stamped by an earlier build lacks them rightly, and the conversion makes them; every table
// not listed was there in every build of the epoch, so a file that lacks it is damaged.
const QHash<QString, int>& tablesMadeLater()
{
    static const QHash<QString, int> tables;
    return tables;
}

// A project file must hold every table of the schema its own stamp names (the reports' scratch tables
// aside), and no row of any project file may refer to a parent row that is not there: a file with a
// table dropped or rows lost would import a project with parts missing. What is missing, one line per
// finding; empty when nothing is.
QStringList missingTables(IDatabase& local, QSqlDatabase& db, int fileVersion)
{
    QStringList missing;
    if (!local.open())
        return missing;
    QStringList localTables;
    {
        QSqlQuery query = local.newQuery();
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                      "'sqlite\\_%' ESCAPE '\\'")))
            while (query.next())
                localTables << query.value(0).toString().toLower();
    }
    local.close();
    const QStringList fileTables = tablesOf(db);
    for (const QString& table : localTables)
        if (table != QLatin1String("purchase_list") && table != QLatin1String("optimized_layouts") &&
            tablesMadeLater().value(table, 0) <= fileVersion && !fileTables.contains(table))
            missing << QStringLiteral("The table %1 is missing.").arg(table);
    return missing;
}

QStringList danglingRows(QSqlDatabase& db)
{
    QStringList missing;
    const QStringList fileTables = tablesOf(db);
    // A column <parent>_id refers to the row of the table <parent> with that id; 0 and NULL refer to
    // none. Customer records never travel with a project.
    for (const QString& table : fileTables)
    {
        for (const QString& column : columnsOf(db, table))
        {
            if (!column.endsWith(QLatin1String("_id")))
                continue;
            const QString parent = column.left(column.size() - 3);
            if (parent == table || parent == QLatin1String("customer_info") || !fileTables.contains(parent) ||
                !columnsOf(db, parent).contains(column))
                continue;
            QSqlQuery query(db);
            query.setForwardOnly(true);
            const QString sql =
                QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL AND %2 <> 0 AND %2 NOT IN "
                               "(SELECT %2 FROM %3 WHERE %2 IS NOT NULL)")
                    .arg(storage::quoteIdentifier(table), storage::quoteIdentifier(column),
                         storage::quoteIdentifier(parent));
            if (!query.exec(sql) || !query.next())
            {
                missing << QStringLiteral("The rows of the table %1 cannot be checked.").arg(table);
                continue;
            }
            const int dangling = query.value(0).toInt();
            if (dangling > 0)
                missing << QStringLiteral("%1 rows of the table %2 refer to rows of the table %3 that are "
                                          "missing.")
                               .arg(dangling)
                               .arg(table, parent);
        }
    }
    return missing;
}

// Checks and converts the copy; sets modified when the copy no longer equals the file.
int checkCopy(IDatabase& local, QSqlDatabase& db, bool wholeDatabase, int fileVersion, bool& modified)
{
    if (!db.open() || !isIntact(db))
        return ImportConversionFailed;
    if (!dropStoredCode(db, modified))
        return ImportConversionFailed;
    auto incomplete = [](const QStringList& missing)
    {
        incompleteDetails() = missing.join(QStringLiteral("\r\n"));
        qWarning().noquote() << "Import: the file is incomplete:" << missing.join(QStringLiteral(" "));
        return ImportIncomplete;
    };
    // Checked before the conversion, which would make a missing table anew, empty. A file of an
    // earlier build may lack tables made since; it lacks none its own build had unless it is damaged.
    // A file without a stamp names no schema and is converted as it is.
    if (!wholeDatabase && fileVersion >= 1)
    {
        const QStringList missing = missingTables(local, db, fileVersion);
        if (!missing.isEmpty())
            return incomplete(missing);
    }

    QStringList statements;
    if (!local.open())
        return ImportUnknownError;
    const bool equal = storage::compareSchemas(local, db, &statements);
    local.close();
    if (!equal)
    {
        if (statements.isEmpty() || !runStatements(db, statements))
            return ImportConversionFailed;
        modified = true;
    }

    if (!wholeDatabase)
    {
        if (!hasRow(db, QStringLiteral("SELECT * FROM project")))
            return ImportProjectEmpty;
        const QStringList dangling = danglingRows(db);
        if (!dangling.isEmpty())
            return incomplete(dangling);
        if (hasRow(db, QStringLiteral("SELECT * FROM customer_info")))
        {
            // The customers stay behind: the project copy reads only the project and its tree.
            QSqlQuery query(db);
            if (db.transaction() && query.exec(QStringLiteral("DELETE FROM customer_info")) && db.commit())
                modified = true;
            else
            {
                qWarning().noquote() << "Import: the file's customer records cannot be removed from its copy:"
                                     << query.lastError().text();
                db.rollback();
            }
        }
    }
    return ImportReady;
}
} // namespace

int importProject(IDatabase* local, const QString& path, bool wholeDatabase)
{
    if (!QFileInfo(path).isFile())
        return ImportFileNotFound;
    if (!local)
        return ImportUnknownError;
    if (!wholeDatabase)
        storage::releasePreparedImport();
    incompleteDetails().clear();

    // The user's file is never touched by the check: all of it happens on a private copy.
    auto work = std::make_unique<QTemporaryDir>(workfiles::folderTemplate());
    const QString copy = work->filePath(QStringLiteral("import.db3"));
    if (!work->isValid())
    {
        qWarning().noquote() << "Import: no working folder for the copy of" << path;
        return ImportUnknownError;
    }
    // What the check sees; the file must still hold it when its project is copied.
    const QByteArray checked = fingerprint(path);
    if (checked.isEmpty())
    {
        qWarning().noquote() << "Import: the file" << path << "cannot be read";
        return ImportUnknownError;
    }
    // Copied through SQLite: a write in progress in another program, or one it left unfinished, does
    // not reach the copy. A file changed while it was copied is not checked.
    const bool isDatabase = hasSqliteHeader(path);
    bool copied = false;
    if (isDatabase)
    {
        QTemporaryDir aside(workfiles::folderTemplate());
        const QString raw = aside.isValid() ? copyAside(path, aside) : QString();
        copied = !raw.isEmpty() && copyDatabaseFile(raw, copy);
    }
    if (copied && fingerprint(path) != checked)
    {
        qWarning().noquote() << "Import: the file" << path << "changed while it was copied";
        return ImportUnknownError;
    }

    const int localVersion = getSchemaVersion(local, true);
    const int fileVersion = copied ? fileSchemaVersion(copy) : -1;
    qDebug().noquote() << QStringLiteral("Trying to determine the version of imported database ") + path +
                              QStringLiteral(". Current version is ") + QString::number(localVersion) +
                              QStringLiteral(". Candidate version is ") + QString::number(fileVersion);
    // A later program's tables and columns would be dropped by the conversion without a word.
    if (fileVersion > getBuildNumber().toInt())
        return ImportNewerVersion;
    if (fileVersion >= 1 && !isSameSchemaEpoch(localVersion, fileVersion))
        return ImportOtherEpoch;
    if (!copied)
        return ImportConversionFailed;

    storage::setBusy(true);
    bool modified = false;
    int result = ImportUnknownError;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kValidityConnection));
        db.setDatabaseName(copy);
        result = checkCopy(*local, db, wholeDatabase, fileVersion, modified);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kValidityConnection));
    storage::setBusy(false);
    if (result != ImportReady)
        return result;

    if (!wholeDatabase)
    {
        PreparedImport& kept = prepared();
        kept.path = storage::canonicalOrAbsolute(path);
        kept.fingerprint = checked;
        kept.folder = std::move(work);
        kept.copy = copy;
        return ImportReady;
    }
    // The checked copy is what becomes the database: also unconverted it is the file without any
    // unfinished write that a journal beside the file still held, and with what its WAL log held.
    bool hadCompanion = false;
    for (const char* companion : kCompanions)
        hadCompanion = hadCompanion || QFileInfo::exists(path + QLatin1String(companion));
    if ((modified || hadCompanion) && storage::replaceFile(copy, path, false) != storage::ReplaceResult::Done)
    {
        qWarning().noquote() << "The converted file cannot be written back to" << path;
        return ImportConversionFailed;
    }
    // A journal or log left beside the file belongs to the bytes just replaced; applied to the new ones
    // it would corrupt them.
    for (const char* companion : {"-journal", "-wal", "-shm"})
    {
        const QString file = path + QLatin1String(companion);
        if (hadCompanion && QFileInfo::exists(file) && !QFile::remove(file))
        {
            qWarning().noquote() << "The outdated" << file << "cannot be removed";
            return ImportUnknownError;
        }
    }
    return ImportReady;
}

namespace storage
{
QString importIncompleteDetails()
{
    return incompleteDetails();
}

QString preparedImportCopy(const QString& path)
{
    const PreparedImport& kept = prepared();
    if (!kept.folder || kept.path != canonicalOrAbsolute(path) || !QFileInfo(kept.copy).isFile())
        return QString();
    if (fingerprint(path) != kept.fingerprint)
        return QString();
    return kept.copy;
}

void releasePreparedImport()
{
    PreparedImport& kept = prepared();
    kept.folder.reset();
    kept.path.clear();
    kept.copy.clear();
    kept.fingerprint.clear();
}
} // namespace storage
