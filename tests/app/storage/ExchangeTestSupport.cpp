/*
 * Creates SQLite files with the program's schema, adds single rows to them and connects the data
 * services to a database for the length of a scope. Rows go in by file path through a short-lived
 * connection, so none stays open between calls.
 */
#include "ExchangeTestSupport.h"
#include "StorageTestSupport.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dataaccess/SchemaScript.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace exchangetest
{
bool makeSchemaFile(const QString& path, int version)
{
    QStringList statements = schema::schemaStatements();
    // Added after the schema statements, so the file carries the version asked for.
    statements << QStringLiteral("PRAGMA user_version = %1").arg(version);
    return storagetest::makeDatabase(path, statements);
}

int insertRow(const QString& path, const QString& table, const QVariantMap& values)
{
    const QString name = QStringLiteral("exchangetest");
    // Stays -1 when the file cannot be opened or the insert fails; only a failed insert prints a
    // warning.
    int id = -1;
    {
        // The block destroys the query and the database handle before removeDatabase(), which Qt
        // requires for a connection to be removed cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
        {
            QStringList marks;
            for (int i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            QSqlQuery query(db);
            // A QVariantMap gives its keys and values in the same sorted order, so each column
            // meets its own value: b=2, a=1 becomes (a,b) with 1, 2.
            query.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, values.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (query.exec())
                id = query.lastInsertId().toInt();
            else
                qWarning("insertRow: %s", qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return id;
}

QVariantMap sheetMaterial(const QString& name)
{
    return {{"material_material_group", 0},
            {"material_material_type", 1},
            {"material_material_name", name},
            {"material_material_grain_direction", 2},
            {"material_material_transparency", 0},
            {"material_metrics", 0},
            {"material_thickness", 19.0},
            {"material_width", 1220.0},
            {"material_length", 2440.0},
            {"material_units", 2},
            {"material_cost_per_units", 54.5},
            {"material_currency_units", 3},
            {"material_cost_last_update_date", "2026-01-15"},
            {"material_units_on_hand", 12},
            {"material_supplier", "Holz AG"},
            {"material_material_notes", "FSC"}};
}

LibraryScope::LibraryScope(IDatabase* database)
{
    CDatabaseServiceManager::init(database, &m_factory);
}

LibraryScope::~LibraryScope()
{
    // Unregisters the database and the factory, which is a member and dies with this object.
    CDatabaseServiceManager::init(nullptr, nullptr);
    CStatementCache::releaseAll();
}
} // namespace exchangetest
