// A small IDatabase over a Qt SQLite connection of its own, for the tests: it stays registered
// across close and open (so a reopened connection keeps its driver) and counts opens and closes.
#pragma once

#include "appcore/IDatabase.h"

#include <QSqlDatabase>
#include <QString>

class SqliteTestConnection : public IDatabase
{
  public:
    explicit SqliteTestConnection(const QString& file);
    ~SqliteTestConnection() override;
    SqliteTestConnection(const SqliteTestConnection&) = delete;
    SqliteTestConnection& operator=(const SqliteTestConnection&) = delete;

    QString getDriverName() const override { return QStringLiteral("QSQLITE"); }
    bool open() override;
    void close() override;
    bool isOpen() const override;
    QSqlQuery newQuery() override;
    bool transaction() override;
    bool rollback() override;
    bool commit() override;

    // The number of rows of a query (a test's direct look at the tables); -1 when it fails.
    int count(const QString& sql);
    // Runs one statement with positional values; false on failure.
    bool exec(const QString& sql, const QVariantList& values = {});

    QSqlDatabase database() const;
    int opens = 0;
    int closes = 0;

  private:
    QString m_name;
};
