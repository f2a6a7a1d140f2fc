// Project export and import between the local database and project files.
#include "projectexchange/ProjectExchange.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/DatabaseCopy.h"
#include "appcore/DatabaseFunctions.h"
#include "appcore/WorkFiles.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CStatementCache.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/ImportNameMapHooks.h"
#include "platform/UserMessages.h"
#include "projectexchange/ImportNameMap.h"
#include "projectexchange/MaterialImport.h"
#include "storage/FileReplacement.h"
#include "storage/ImportFileCheck.h"
#include "storage/SchemaConversion.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Copies one project between two databases and wraps that copy as export to a file and import from
// one. An export builds a file with only the local schema in a temporary folder, copies the
// project into it and then swaps it into place; an import runs the same copy from a checked
// working copy of the file into the local database. The copy loads the project into a private
// model and saves it through a target wrapper and a name map that share the failure state.
// Connections are closed before their file is moved or released.
const char* const kCopySchemaConnection = "COPY_SCHEMA";

// The target of one project copy: everything goes to the real connection, but the commit is refused
// (and the work rolled back) when the name map could not carry a material or texture across.
class ImportTarget : public IDatabase
{
  public:
    // The target stays owned by the caller and must outlive this wrapper.
    explicit ImportTarget(IDatabase* target) : m_target(target) {}
    // Statements are cached under the address of this wrapper, not of the real target, so they
    // have to go before the address can be used by another object.
    ~ImportTarget() override { CStatementCache::release(this); }
    // Set after construction because the map itself needs this target first. Until then commit
    // passes straight through.
    void setMap(const ImportNameMap* map) { m_map = map; }

    QString getDriverName() const override { return m_target->getDriverName(); }
    bool open() override { return m_target->open(); }
    void close() override
    {
        // Cached statements belong to the connection being closed, so they are dropped first.
        CStatementCache::release(this);
        m_target->close();
    }
    bool isOpen() const override { return m_target->isOpen(); }
    QSqlQuery newQuery() override { return m_target->newQuery(); }
    bool transaction() override { return m_target->transaction(); }
    bool rollback() override { return m_target->rollback(); }
    bool commit() override
    {
        // The map collects failures while the model saves, so this is the last point at which a
        // missing material or texture can still stop the whole copy.
        if (m_map && m_map->hasFailed())
        {
            m_target->rollback();
            return false;
        }
        return m_target->commit();
    }

  private:
    IDatabase* m_target;
    const ImportNameMap* m_map = nullptr;
};

// A "LOCAL_TEMP" connection on a file for one piece of work; its statements go with it.
struct TempConnection
{
    // Only creates the connection object; a caller that needs it open at once, as the vacuum step
    // does, opens it itself.
    explicit TempConnection(const QString& file) : database(CCommandDB::getLocalTemp(file)) {}
    ~TempConnection()
    {
        // SQLite cannot fully close a connection that still has prepared statements, and an open
        // file could not be replaced or deleted on Windows.
        CStatementCache::release(database.get());
        database->close();
    }
    TempConnection(const TempConnection&) = delete;
    TempConnection& operator=(const TempConnection&) = delete;
    std::unique_ptr<CDatabase> database;
};

// Makes a new file at path with the schema of the database at source and none of its rows: its
// tables, indexes, triggers and views as the source's catalogue defines them, and its schema stamp.
bool copySchemaOnly(const QString& source, const QString& path)
{
    const QString sourceName = QString::fromLatin1(kCopySchemaConnection) + QStringLiteral("_SOURCE");
    QStringList definitions;
    int version = 0;
    // The block makes the QSqlDatabase and its queries go out of scope before removeDatabase,
    // which Qt requires; a handle still alive there would leave the connection in use.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), sourceName);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open())
        {
            QSqlQuery list(db);
            list.setForwardOnly(true);
            // Tables first, in the order they were made; what refers to them after.
            ok = list.exec(QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                "ORDER BY type <> 'table', rowid"));
            while (ok && list.next())
                definitions << list.value(0).toString();
            QSqlQuery stamp(db);
            if (ok && stamp.exec(QStringLiteral("PRAGMA user_version")) && stamp.next())
                version = stamp.value(0).toInt();
            if (!ok)
                qWarning().noquote() << "Export: the schema cannot be read:" << list.lastError().text();
        }
        else
        {
            qWarning().noquote() << "Export: the database cannot be opened:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(sourceName);
    // A source without any definition counts as a failure, so an empty database is never used as a
    // template.
    if (!ok || definitions.isEmpty())
        return false;

    ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kCopySchemaConnection));
        db.setDatabaseName(path);
        if (db.open() && db.transaction())
        {
            ok = true;
            for (const QString& definition : definitions)
            {
                QSqlQuery query(db);
                // After the first failure the remaining definitions are skipped, and the rollback
                // below drops those already made.
                if (!ok || query.exec(definition))
                    continue;
                qWarning().noquote() << "Export: the new file's schema cannot be made:" << definition << "-"
                                     << query.lastError().text();
                ok = false;
            }
            QSqlQuery stamp(db);
            ok = ok && stamp.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
            if (ok)
                ok = db.commit();
            if (!ok)
                db.rollback();
        }
        else
        {
            qWarning().noquote() << "Export: the new file cannot be opened:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kCopySchemaConnection));
    return ok;
}

void showCannotCreate()
{
    platform::critical(nullptr, QStringLiteral("Error"),
                       QStringLiteral("Unable to create new database file."));
}
} // namespace

bool createEmptyDatabaseFile(const QString& path)
{
    return createEmptyDatabaseFile(getDatabaseFilePath(), path);
}

bool createEmptyDatabaseFile(const QString& localFile, const QString& path)
{
    // Compared as resolved paths, so another spelling of the same file is caught too. Without this
    // test the next step would delete the local database.
    if (storage::canonicalOrAbsolute(localFile) == storage::canonicalOrAbsolute(path))
    {
        qWarning().noquote() << "Export: the database file itself cannot be the new file" << path;
        return false;
    }
    if (QFileInfo::exists(path) && !QFile::remove(path))
    {
        qWarning().noquote() << "Export: the file already at" << path << "cannot be removed";
        return false;
    }
    // Only the schema: no customer's projects are ever written into the new file, not even for a moment.
    if (copySchemaOnly(localFile, path))
        return true;
    // SQLite creates the file when it first writes to it, so a failed schema copy can leave a
    // partial one behind.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qWarning().noquote() << "Export: the unfinished file" << path << "cannot be removed";
    return false;
}

bool exportProject(const QString& path, int projectId)
{
    return exportProject(currentDatabase(), getDatabaseFilePath(), path, projectId);
}

bool exportProject(IDatabase* local, const QString& localFile, const QString& path, int projectId)
{
    if (projectId <= 0 || !local)
        return false;
    // Replacing a file that a connection has open would pull the data from under it, so both the
    // given local file and other open databases are refused as destination.
    if (storage::canonicalOrAbsolute(localFile) == storage::canonicalOrAbsolute(path) ||
        storage::isOpenDatabaseFile(path))
    {
        qWarning().noquote() << "Export: the file" << path << "is a database in use";
        showCannotCreate();
        return false;
    }

    // Built aside: what is at path stays until the new file is complete.
    QTemporaryDir work(workfiles::folderTemplate());
    // QTemporaryDir deletes the folder with everything in it when the method returns, whichever
    // way it does.
    const QString file = work.filePath(QStringLiteral("export.db3"));
    if (!work.isValid() || !createEmptyDatabaseFile(localFile, file))
    {
        showCannotCreate();
        return false;
    }
    {
        // The emptied pages still hold the other projects' bytes until the file is rebuilt.
        TempConnection temp(file);
        if (!temp.database->open() || !vacuumDatabase(temp.database.get()))
        {
            qWarning().noquote() << "Export: the new file cannot be vacuumed";
            showCannotCreate();
            return false;
        }
    }

    QString name;
    QString reason;
    bool ok = false;
    {
        TempConnection temp(file);
        // Customer id 0 detaches the exported project from the local customers. The block closes
        // the connection, so that the file is complete and free before it is moved.
        ok = copyProjectBetweenDatabases(local, temp.database.get(), projectId, 0, &name, &reason);
    }
    // Reached only after a complete copy, so a failure up to here leaves whatever stood at path
    // alone.
    if (ok && storage::replaceFile(file, path, true) != storage::ReplaceResult::Done)
    {
        qWarning().noquote() << "Export: the file cannot be written to" << path;
        ok = false;
    }
    // The name is empty when the copy failed before a project was loaded; the reason is added only
    // if there is one.
    if (!ok)
        platform::information(nullptr, QStringLiteral("Export Project"),
                              QStringLiteral("Failed to export project \"%1\".").arg(name) +
                                  (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
    return ok;
}

bool importProjectFile(const QString& path, int customerId, QString* projectName)
{
    return importProjectFile(currentDatabase(), path, customerId, projectName);
}

bool importProjectFile(IDatabase* local, const QString& path, int customerId, QString* projectName,
                       QString* reason)
{
    if (projectName)
        projectName->clear();
    if (!local)
        return false;
    // The copy that the check converted; a file changed since (or never checked) is checked again.
    QString copy = storage::preparedImportCopy(path);
    // The check prepares the converted copy as a side effect, so the copy is asked for again after
    // it succeeds.
    if (copy.isEmpty() && importProject(local, path, false) == ImportReady)
        copy = storage::preparedImportCopy(path);
    if (copy.isEmpty())
        return false;
    bool ok = false;
    {
        TempConnection file(copy);
        // An exported file holds its single project under id 1, whatever id it had in the database
        // it came from.
        ok = copyProjectBetweenDatabases(file.database.get(), local, 1, customerId, projectName, reason);
    }
    // Done after success and failure alike, and only once the block above has closed its
    // connection to the copy.
    storage::releasePreparedImport();
    return ok;
}

bool copyProjectBetweenDatabases(IDatabase* source, IDatabase* target, int projectId, int customerId,
                                 QString* projectName, QString* reason)
{
    if (projectName)
        projectName->clear();
    if (reason)
        reason->clear();
    if (!source || !target)
        return false;
    // The model needs the import calls while saving. Installing them here covers a caller that
    // comes before the installation at start.
    if (!importhooks::isInstalled())
        storage::installImportHooks();

    // A model of its own, so the project the user has open is not replaced by the one being
    // copied.
    CModel model(source);
    if (!model.loadProjectForCopy(source, customerId, projectId))
    {
        // Loading also refuses a project with values that cannot be placed; the model then lists
        // them for the user.
        if (reason)
            *reason = QString::fromStdString(model.getRefusedValues());
        // Given out even on refusal if the model got as far as a project, so that the failure
        // message can name it.
        if (projectName && model.getProject())
            *projectName = QString::fromStdString(model.getProject()->getName());
        return false;
    }

    // The order matters: the wrapper comes first because the map writes through it, then the
    // wrapper learns of the map. The map is destroyed before the wrapper it points to.
    ImportTarget guardedTarget(target);
    ImportNameMap map(source, &guardedTarget, customerId);
    guardedTarget.setMap(&map);
    // Materials are looked up in the source while the project is being saved, so its connection is
    // held for the whole save.
    CConnectionScope sourceScope(source);
    if (!sourceScope.database())
        return false;
    // The unique name is worked out during the save, against the target. The lambda refers to the
    // local map and is valid only for this call.
    const bool ok = model.saveProjectCopy(
        &guardedTarget, map, [&map](const std::string& name) { return map.makeUniqueProjectName(name); });
    // Read after the save, so the caller gets the name as written, with any suffix.
    if (projectName && model.getProject())
        *projectName = QString::fromStdString(model.getProject()->getName());
    if (map.hasFailed())
        qWarning("Import: the project copy was abandoned: %s", map.getFailure().c_str());
    return ok;
}

namespace storage
{
void installImportHooks()
{
    // The lambdas capture nothing; all state of an import is in the map handed to them, so one
    // installation serves every import.
    importhooks::install([](ImportNameMap& map, int id) { return remapImportedMaterial(map, id); },
                         [](ImportNameMap& map, const std::string& name, int type)
                         { return map.makeUniqueName(name, type); });
}
} // namespace storage
