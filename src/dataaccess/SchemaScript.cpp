// Splitting the compiled-in schema into statements and running them.
#include "dataaccess/SchemaScript.h"

#include "app/IDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtGlobal>

extern const char* const kTarnwickSchemaSql; // generated from schema.sql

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
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
        if (line.endsWith(QLatin1Char(';')))
        {
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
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
} // namespace schema
