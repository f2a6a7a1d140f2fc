// Schema comparison of an imported database file with the local database, and its conversion SQL.
#include "storage/SchemaConversion.h"

#include "appcore/IDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace storage
{
namespace
{
// The report scratch tables take no part; nor do SQLite's own tables, which cannot be dropped or made.
const char* const kTableListSql =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'purchase_list' AND "
    "name <> 'optimized_layouts' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";

// Reads a column of the current row by its name. SQL NULL becomes an empty string, so a column
// without a default has an empty dfltValue, while a default written as NULL arrives as the text
// "NULL".
QString field(const QSqlQuery& query, const char* name)
{
    return query.value(QString::fromLatin1(name)).toString().trimmed();
}

ColumnRecord readRecord(const QSqlQuery& query, bool columnMode)
{
    ColumnRecord record;
    // The table list has a single column, the name. The other members stay empty, so comparing two
    // such records comes down to comparing their names.
    if (!columnMode)
    {
        record.name = query.value(0).toString().trimmed();
        return record;
    }
    record.name = field(query, "name");
    record.type = field(query, "type");
    record.notnull = field(query, "notnull");
    record.pk = field(query, "pk");
    record.dfltValue = field(query, "dflt_value");
    return record;
}

// Compares the definitions as exact text: "integer" and "INTEGER" count as different. A column
// whose definition differs is therefore listed as missing on both sides, and a conversion drops it
// and adds it anew.
bool sameRecord(const ColumnRecord& a, const ColumnRecord& b)
{
    return a.name == b.name && a.type == b.type && a.notnull == b.notnull && a.pk == b.pk &&
           a.dfltValue == b.dfltValue;
}

// Gives a comma-separated list, either of full definitions for CREATE TABLE or of quoted names for
// SELECT and INSERT. Both follow the order of the records, so their positions match.
QString joined(const ColumnRecords& records, bool definitions)
{
    QStringList parts;
    for (const ColumnRecord& record : records)
        parts << (definitions ? columnDefinition(record) : quoteIdentifier(record.name));
    return parts.join(QLatin1Char(','));
}

// Copies the table through a temporary backup table into a new table declared by newDefinitions,
// keeping the values of the shared columns.
void appendRebuild(QStringList& statements, const QString& table, const ColumnRecords& shared,
                   const QString& newDefinitions, bool namedInsert)
{
    // The old table may be dropped only after its rows are in the backup, and the backup only
    // after they are in the new table. For "parts" the rows go from "parts" to "parts_backup" and
    // back. The first statement clears a backup table left under that name, which would make the
    // CREATE fail.
    const QString quoted = quoteIdentifier(table);
    const QString backup = quoteIdentifier(table + QStringLiteral("_backup"));
    const QString names = joined(shared, false);
    statements << QStringLiteral("DROP TABLE IF EXISTS %1").arg(backup)
               << QStringLiteral("CREATE TEMPORARY TABLE %1(%2)").arg(backup, joined(shared, true))
               << QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3").arg(backup, names, quoted)
               << QStringLiteral("DROP TABLE %1").arg(quoted)
               << QStringLiteral("CREATE TABLE %1(%2)").arg(quoted, newDefinitions)
               << (namedInsert
                       ? QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoted, names, backup)
                       : QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3").arg(quoted, names, backup))
               << QStringLiteral("DROP TABLE %1").arg(backup);
}

// The runner does not check whether the statement worked; its callers pass the returned query to
// failed(). Forward-only mode has to be set before exec to take effect.
CatalogueQuery runnerFor(const QSqlDatabase& database)
{
    return [database](const QString& sql)
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.exec(sql);
        return query;
    };
}

// A query that could not be executed is not active. One that ran without giving rows still is, so
// an empty result does not count as a failure.
bool failed(const QSqlQuery& query)
{
    return !query.isActive() || query.lastError().isValid();
}
} // namespace

// The names come from database files and are pasted into SQL text, so a quotation mark inside one
// must not end the identifier: a"b becomes "a""b".
QString quoteIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A column id of type INTEGER with pk "1" gives "id" INTEGER PRIMARY KEY, and a REAL column width
// with the default 0.5 gives "width" REAL DEFAULT (0.5), apart from the extra blanks.
QString columnDefinition(const ColumnRecord& column)
{
    const QString primaryKey = column.pk == QLatin1String("1") ? QStringLiteral("PRIMARY KEY") : QString();
    // PRAGMA table_info reports the default as SQL text (a quoted string, a number, NULL, an
    // expression without its outer parentheses). In parentheses it is valid SQL again and reads back
    // unchanged.
    const QString defaultPart = column.dfltValue.isEmpty()
                                    ? QString()
                                    : QStringLiteral("DEFAULT (") + column.dfltValue + QLatin1Char(')');
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(quoteIdentifier(column.name), column.type, QString(), primaryKey, defaultPart);
}

bool isSameColumn(const ColumnRecord& record, const ColumnRecords& records)
{
    return std::any_of(records.begin(), records.end(),
                       [&record](const ColumnRecord& other) { return sameRecord(record, other); });
}

void removeSameColumns(const ColumnRecord& record, ColumnRecords& records)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&record](const ColumnRecord& other) { return sameRecord(record, other); }),
                  records.end());
}

// Sort order that puts key columns first. The values are compared as text, so "1" comes before
// "0".
bool isPrimaryKeyGreater(const ColumnRecord& first, const ColumnRecord& second)
{
    return first.pk > second.pk;
}

bool buildSchemaConversionSql(QSqlQuery* localQuery, QSqlQuery* fileQuery, QStringList* statements,
                              QStringList* tableNames, QStringList& tablesToCreate, const QString* tableName)
{
    // A missing query gives false with the lists untouched, which a caller can't tell from a
    // difference by the return value alone.
    if (!localQuery || !fileQuery)
        return false;
    const bool columnMode = tableName != nullptr;

    ColumnRecords onlyLocal;
    while (localQuery->next())
    {
        // Local table names are collected here for the later column comparison. Tables found only
        // in the file are not among them, since they are dropped as a whole.
        onlyLocal.push_back(readRecord(*localQuery, columnMode));
        if (!columnMode && tableNames)
            tableNames->append(onlyLocal.back().name);
    }
    ColumnRecords onlyFile;
    while (fileQuery->next())
        onlyFile.push_back(readRecord(*fileQuery, columnMode));

    ColumnRecords shared;
    // The loop walks a copy because removeSameColumns shrinks onlyLocal meanwhile. The shared
    // records keep the local order.
    const ColumnRecords localRecords = onlyLocal;
    for (const ColumnRecord& record : localRecords)
    {
        if (!isSameColumn(record, onlyFile))
            continue;
        removeSameColumns(record, onlyLocal);
        removeSameColumns(record, onlyFile);
        shared.push_back(record);
    }

    if (columnMode)
    {
        // The key must come first. For a missing note (pk "0") and id (pk "1"), the order becomes
        // id, note: the rebuild for id copies only the shared columns, so a note added before it
        // would be lost again. In a new table the key is likewise declared by the CREATE TABLE
        // itself.
        std::stable_sort(onlyLocal.begin(), onlyLocal.end(), isPrimaryKeyGreater);
        std::stable_sort(onlyFile.begin(), onlyFile.end(), isPrimaryKeyGreater);
    }

    if (statements && (!onlyLocal.empty() || !onlyFile.empty()))
    {
        if (!columnMode)
        {
            for (const ColumnRecord& record : onlyFile)
                statements->append(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(record.name)));
            // Tables missing from the file are only noted here. Their CREATE TABLE needs the
            // columns, which are known when the column comparison reaches the table.
            for (const ColumnRecord& record : onlyLocal)
                tablesToCreate.append(record.name);
        }
        else
        {
            const QString table = *tableName;
            const QString quoted = quoteIdentifier(table);
            // A file table that shares no column with the local one is dropped and made anew.
            bool createTable = tablesToCreate.contains(table);
            // Columns that only the file has are removed by rebuilding the table with the shared
            // ones.
            if (!onlyFile.empty())
            {
                if (!shared.empty())
                    appendRebuild(*statements, table, shared, joined(shared, true), false);
                else
                {
                    statements->append(QStringLiteral("DROP TABLE %1").arg(quoted));
                    createTable = true;
                }
            }
            for (std::size_t i = 0; i < onlyLocal.size(); ++i)
            {
                const ColumnRecord& record = onlyLocal[i];
                if (record.pk != QLatin1String("1") || createTable)
                {
                    // A new table is made from its first column and then extended: columns id and
                    // name give CREATE TABLE with id, followed by ALTER TABLE ADD for name.
                    const QString pattern = createTable && i == 0 ? QStringLiteral("CREATE TABLE %1 (%2)")
                                                                  : QStringLiteral("ALTER TABLE %1 ADD %2");
                    statements->append(pattern.arg(quoted, columnDefinition(record)));
                }
                else
                {
                    // A primary key cannot be added by ALTER TABLE: rebuild with the shared columns and it.
                    appendRebuild(*statements, table, shared,
                                  joined(shared, true) + (shared.empty() ? QString() : QStringLiteral(",")) +
                                      columnDefinition(record),
                                  true);
                }
            }
        }
    }
    // Building the statements leaves both lists unchanged, so this still tells whether the rows
    // were equal before any conversion.
    return onlyLocal.empty() && onlyFile.empty();
}

// First compares the table lists, then the columns of each local table. The result describes the
// file as it is now: with a statement list it is false when differences were found, even if the
// list holds the SQL to remove them. This function runs only the catalogue queries, not the
// collected statements.
bool compareSchemas(const CatalogueQuery& local, const CatalogueQuery& file, QStringList* statements)
{
    if (!local || !file)
        return false;
    // An error empties the list, so that a half-collected conversion is not mistaken for a
    // complete one.
    auto fail = [statements]
    {
        if (statements)
            statements->clear();
        return false;
    };

    QStringList tableNames;
    QStringList tablesToCreate;
    bool equal = false;
    {
        QSqlQuery localTables = local(QString::fromLatin1(kTableListSql));
        QSqlQuery fileTables = file(QString::fromLatin1(kTableListSql));
        if (failed(localTables) || failed(fileTables))
            return fail();
        equal = buildSchemaConversionSql(&localTables, &fileTables, statements, &tableNames, tablesToCreate,
                                         nullptr);
        // Fetching rows can fail after a successful start. The list read so far would then look
        // like a smaller schema and lead to wrong DROP or CREATE statements, hence this second
        // check after reading.
        if (localTables.lastError().isValid() || fileTables.lastError().isValid())
            return fail();
    }
    if (!statements && !equal)
        return false;

    for (const QString& table : tableNames)
    {
        const QString sql = QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table));
        QSqlQuery localColumns = local(sql);
        QSqlQuery fileColumns = file(sql);
        if (failed(localColumns) || failed(fileColumns))
            return fail();
        const bool sameColumns = buildSchemaConversionSql(&localColumns, &fileColumns, statements, nullptr,
                                                          tablesToCreate, &table);
        if (localColumns.lastError().isValid() || fileColumns.lastError().isValid())
            return fail();
        if (!sameColumns)
        {
            if (!statements)
                return false;
            equal = false;
        }
    }
    return equal;
}

bool compareSchemas(const QSqlDatabase& local, const QSqlDatabase& file, QStringList* statements)
{
    // This only tells that a driver is loaded. A connection that is not open is noticed later,
    // when its catalogue query fails.
    if (!local.isValid() || !file.isValid())
        return false;
    return compareSchemas(runnerFor(local), runnerFor(file), statements);
}

bool compareSchemas(IDatabase& local, const QSqlDatabase& file, QStringList* statements)
{
    if (!file.isValid())
        return false;
    // The local side gets its queries from IDatabase instead of a QSqlDatabase. The runner holds a
    // reference to it, which is enough because it is used only during this call.
    CatalogueQuery localRunner = [&local](const QString& sql)
    {
        QSqlQuery query = local.newQuery();
        query.setForwardOnly(true);
        query.exec(sql);
        return query;
    };
    return compareSchemas(localRunner, runnerFor(file), statements);
}
} // namespace storage
