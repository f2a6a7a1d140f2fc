// Compares the tables and columns of an imported database file with the local schema and builds the
// SQL that reshapes the file into the local layout. Reads the schema only through SQLite's catalogue.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class IDatabase;
class QSqlQuery;

namespace storage
{
// One row of PRAGMA table_info (column mode) or of the table list (table mode: only the name is set).
struct ColumnRecord
{
    QString name;
    QString type;
    QString notnull;
    QString pk;
    QString dfltValue;
};
using ColumnRecords = std::vector<ColumnRecord>;

// Runs one catalogue statement on a database and hands back the executed query.
using CatalogueQuery = std::function<QSqlQuery(const QString& sql)>;

// A name written as an SQL identifier: in double quotation marks, embedded ones doubled.
QString quoteIdentifier(const QString& name);

// The definition of a column as a converted table declares it: name, type, primary key and default;
// never NOT NULL. The blanks of empty parts stay in place.
QString columnDefinition(const ColumnRecord& column);

bool isSameColumn(const ColumnRecord& record, const ColumnRecords& records);
void removeSameColumns(const ColumnRecord& record, ColumnRecords& records);
bool isPrimaryKeyGreater(const ColumnRecord& first, const ColumnRecord& second);

// Compares two executed queries: table records without a table name, the column records of that
// table with one. Appends conversion statements when a list is given; true when the rows are equal.
bool buildSchemaConversionSql(QSqlQuery* localQuery, QSqlQuery* fileQuery, QStringList* statements,
                              QStringList* tableNames, QStringList& tablesToCreate, const QString* tableName);

// True when both databases have the same tables with the same columns. With a statement list every
// difference is collected as conversion SQL; without one the comparison stops at the first difference.
bool compareSchemas(const QSqlDatabase& local, const QSqlDatabase& file, QStringList* statements);
bool compareSchemas(IDatabase& local, const QSqlDatabase& file, QStringList* statements);
bool compareSchemas(const CatalogueQuery& local, const CatalogueQuery& file, QStringList* statements);
} // namespace storage
