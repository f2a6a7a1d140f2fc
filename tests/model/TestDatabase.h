// A temporary SQLite database built from the schema, behind the connection interface the data-access
// library takes; the services are pointed at it and at the model's entity factory while it lives.
#pragma once

#include "app/IDatabase.h"
#include "model/CEntityFactory.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

class TestDatabase : public IDatabase
{
  public:
    TestDatabase();
    ~TestDatabase() override;

    // True when the file was created and the schema ran.
    bool isReady() const { return m_ready; }
    // Runs one statement with positional values; false on failure.
    bool exec(const QString& sql, const QVariantList& values = {});

    QString getDriverName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    QSqlQuery newQuery() override;
    bool transaction() override;
    bool rollback() override;
    bool commit() override;

  private:
    QTemporaryDir m_folder;
    QString m_connectionName;
    CEntityFactory m_factory;
    bool m_ready = false;
};
