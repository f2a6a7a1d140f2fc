// The data-access tests' connection: a plain SQLite connection on the given file.
#pragma once

#include "common/SqliteTestConnection.h"

class TestDatabase : public SqliteTestConnection
{
  public:
    explicit TestDatabase(const QString& file) : SqliteTestConnection(file) {}
};
