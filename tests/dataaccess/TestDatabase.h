// A small IDatabase over a Qt SQLite connection of its own, for the tests: it stays registered
// across close and open (so a reopened connection keeps its driver) and counts opens and closes.
#pragma once

#include "app/IDatabase.h"

#include <QSqlDatabase>
#include <QString>

class TestDatabase : public IDatabase
{
  public:
    explicit TestDatabase(const QString& file);
    ~TestDatabase() override;

    QString getDriverName() const override { return QStringLiteral("QSQLITE"); }
    bool open() override;
    void close() override;
    bool isOpen() const override;
    QSqlQuery newQuery() override;
    bool transaction() override;
    bool rollback() override;
    bool commit() override;

    // The number of rows of a query (a test's direct look at the tables).
    int count(const QString& sql);

    QSqlDatabase database() const;
    int opens = 0;
    int closes = 0;

  private:
    QString m_name;
};
