// Splitting the compiled-in schema into statements and running them.
#include "dataaccess/SchemaScript.h"

#include "appcore/IDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtGlobal>

// Turns the schema text into single statements and applies them either to a new database or to an
// existing one. createSchema runs every statement in order, while addMissingColumns compares each
// table with the database and adds what is absent. Both depend on schemaStatements keeping one
// column on each line. Both stop at the first failure and open no transaction here, so statements
// already run are not undone by this code.
extern const char* const kTarnwickSchemaSql; // generated from schema.sql

namespace
{
// Logs the failing statement with the database's error text, so callers only need to pass the
// false on.
bool run(IDatabase* database, const QString& statement)
{
    QSqlQuery query = database->newQuery();
    if (query.exec(statement))
        return true;
    qWarning("Upgrading the schema failed: %s (%s)", qPrintable(query.lastError().text()),
             qPrintable(statement));
    return false;
}

// The columns of a table of the database; empty when it has no such table.
QSet<QString> columnsOf(IDatabase* database, const QString& table)
{
    QSet<QString> columns;
    QSqlQuery query = database->newQuery();
    // The table name is pasted into the text, so it must be a plain identifier; the caller takes
    // it from a \w+ match. In each row of table_info, field 1 is the column name.
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        while (query.next())
            columns.insert(query.value(1).toString());
    return columns;
}
} // namespace

namespace schema
{
QString schemaSql()
{
    return QString::fromUtf8(kTarnwickSchemaSql);
}

QStringList schemaStatements()
{
    QStringList statements;
    QString current;
    const QStringList lines = schemaSql().split(QLatin1Char('\n'));
    for (const QString& rawLine : lines)
    {
        const QString line = rawLine.trimmed();
        // Only whole-line comments are dropped. A comment after code on the same line stays in the
        // statement.
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        // The line break is put back because addMissingColumns later splits the statement at it to
        // find the columns.
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
        // A statement ends only where a semicolon closes a line, so two statements written on one
        // line would stay joined as one.
        if (line.endsWith(QLatin1Char(';')))
        {
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    // Keeps a last statement that has no closing semicolon.
    if (!current.trimmed().isEmpty())
        statements << current;
    return statements;
}

bool createSchema(IDatabase* database)
{
    if (!database)
        return false;
    for (const QString& statement : schemaStatements())
    {
        QSqlQuery query = database->newQuery();
        if (!query.exec(statement))
        {
            qWarning("Creating the schema failed: %s", qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

bool addMissingColumns(IDatabase* database, int* added)
{
    // Reset before the null check, so the caller reads 0 even when the call fails at once.
    if (added)
        *added = 0;
    if (!database)
        return false;
    // The schema writes one column a line: "CREATE TABLE name (", "column TYPE ...,", ..., ")".
    static const QRegularExpression createTable(QStringLiteral("^CREATE TABLE (\\w+) \\("));
    static const QRegularExpression createIndex(QStringLiteral("^CREATE INDEX \\w+ ON (\\w+) "));
    QSet<QString> created;
    for (const QString& statement : schemaStatements())
    {
        const QRegularExpressionMatch index = createIndex.match(statement);
        if (index.hasMatch())
        {
            // An index is run only if its table was created earlier in this same call, so the
            // script has to list a table before its indexes. Indexes on tables that already
            // existed are passed over.
            if (created.contains(index.captured(1)) && !run(database, statement))
                return false;
            continue;
        }
        const QRegularExpressionMatch table = createTable.match(statement);
        if (!table.hasMatch())
            continue;
        const QString name = table.captured(1);
        const QSet<QString> present = columnsOf(database, name);
        // No columns means no such table, so the full CREATE TABLE runs. It counts as one
        // addition, however many columns it has.
        if (present.isEmpty())
        {
            if (!run(database, statement))
                return false;
            created.insert(name);
            if (added)
                ++*added;
            continue;
        }
        const QStringList lines = statement.split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size(); ++i)
        {
            QString definition = lines.at(i).trimmed();
            if (definition.endsWith(QLatin1Char(',')))
                definition.chop(1);
            // The first word is the column name: "width REAL," loses its comma, and "width" is
            // looked up among the present columns.
            const QString column = definition.section(QLatin1Char(' '), 0, 0);
            // A primary key cannot be added to a table that exists: every table has had its own.
            if (column.isEmpty() || column == QLatin1String(")") || present.contains(column) ||
                definition.contains(QLatin1String("PRIMARY KEY")))
                continue;
            // The whole definition is passed on, type and constraints included. SQLite accepts an
            // added NOT NULL column only with a non-null default, so new schema columns need one.
            if (!run(database, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(name, definition)))
                return false;
            if (added)
                ++*added;
        }
    }
    return true;
}
} // namespace schema
