// A temporary SQLite database built from the schema for the model tests.
#include "TestDatabase.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dataaccess/SchemaScript.h"

TestDatabase::TestDatabase() : SqliteTestConnection(folder.filePath(QStringLiteral("model.db3")))
{
    if (folder.isValid() && open())
        m_ready = schema::createSchema(this);
    CDatabaseServiceManager::init(this, &m_factory);
}

TestDatabase::~TestDatabase()
{
    CDatabaseServiceManager::init(nullptr, nullptr);
    close();
}

void TestDatabase::close()
{
    CStatementCache::release(this);
    SqliteTestConnection::close();
}
