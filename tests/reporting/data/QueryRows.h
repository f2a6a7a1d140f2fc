// Reading an executed report query into plain lists for comparison.
#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <ostream>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QStringList columnNames(const QSqlQuery& query)
{
    QStringList names;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// Every row as texts; NULL reads as "<null>".
inline std::vector<QStringList> rowTexts(QSqlQuery& query)
{
    std::vector<QStringList> rows;
    const int columns = query.record().count();
    while (query.next())
    {
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows.push_back(row);
    }
    return rows;
}
