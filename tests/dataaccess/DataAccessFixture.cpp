// The per-test database.
#include "DataAccessFixture.h"

#include "dataaccess/CStatementCache.h"
#include "dataaccess/SchemaScript.h"

void DataAccessFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    m_db = std::make_unique<TestDatabase>(m_folder.filePath(QStringLiteral("test.db3")));
    ASSERT_TRUE(m_db->open());
    // One transaction: the schema's statements then cost one write to disk, not one each.
    ASSERT_TRUE(m_db->transaction());
    ASSERT_TRUE(schema::createSchema(m_db.get()));
    ASSERT_TRUE(m_db->commit());
    CDatabaseServiceManager::init(m_db.get(), &m_factory);
}

void DataAccessFixture::TearDown()
{
    CDatabaseServiceManager::init(nullptr, nullptr);
    CStatementCache::releaseAll();
    m_db.reset();
}
