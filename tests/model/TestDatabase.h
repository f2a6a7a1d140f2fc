// A temporary SQLite database built from the schema, behind the connection interface the data-access
// library takes; the services are pointed at it and at the model's entity factory while it lives.
#pragma once

#include "common/SqliteTestConnection.h"
#include "model/CEntityFactory.h"

#include <QTemporaryDir>

namespace testdatabase
{
// Made before the connection so that the connection's file lives in it and outlives it.
struct TemporaryFolder
{
    QTemporaryDir folder;
};
} // namespace testdatabase

class TestDatabase : private testdatabase::TemporaryFolder, public SqliteTestConnection
{
  public:
    TestDatabase();
    ~TestDatabase() override;

    // True when the file was created and the schema ran.
    bool isReady() const { return m_ready; }

    // The cached statements of the data-access library go with the connection.
    void close() override;

  private:
    CEntityFactory m_factory;
    bool m_ready = false;
};
