// Deleting stored elements with everything below them, whether or not their children are loaded:
// nothing of the element stays behind, nothing of its neighbours goes, and a failure or a rollback
// of the caller's transaction leaves the database as it was.
#include "TreeFixture.h"

#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CCustomerInfoCustomService.h"
#include "dataaccess/CProjectCustomService.h"

class CascadeDeleteTest : public TreeFixture
{
};

TEST_F(CascadeDeleteTest, ProjectGoesWithItsWholeTreeAndOnlyIt)
{
    storeProjectTree("Kept");
    const std::map<QString, int> withKeptOnly = tableCounts();
    const int doomed = storeProjectTree("Doomed");
    const QStringList shopTables = {"software_user", "personnel", "machines", "material", "texture"};
    for (const QString& table : tables())
    {
        if (shopTables.contains(table))
            continue;
        EXPECT_GT(tableCounts()[table], withKeptOnly.at(table)) << "nothing stored in " << qPrintable(table);
    }

    EXPECT_TRUE(CDatabaseServiceManager::ProjectCustomService()->deleteWithChildrenById(m_db.get(), doomed));
    std::map<QString, int> after = tableCounts();
    // The customer record stays: only the project was deleted.
    after["customer_info"] -= 1;
    EXPECT_EQ(after, withKeptOnly);
}

TEST_F(CascadeDeleteTest, CustomerGoesWithItsProjects)
{
    storeProjectTree("Kept");
    const std::map<QString, int> withKeptOnly = tableCounts();
    int customer = 0;
    storeProjectTree("Doomed", &customer);
    EXPECT_TRUE(
        CDatabaseServiceManager::CustomerInfoCustomService()->deleteWithChildrenById(m_db.get(), customer));
    EXPECT_EQ(tableCounts(), withKeptOnly);
}

TEST_F(CascadeDeleteTest, RollbackOfTheCallersTransactionRestoresEverything)
{
    const int project = storeProjectTree("Kept");
    const std::map<QString, int> before = tableCounts();
    ASSERT_TRUE(m_db->transaction());
    EXPECT_TRUE(CDatabaseServiceManager::ProjectCustomService()->deleteWithChildrenById(m_db.get(), project));
    EXPECT_EQ(m_db->count("SELECT * FROM board"), 0);
    ASSERT_TRUE(m_db->rollback());
    EXPECT_EQ(tableCounts(), before);
}

TEST_F(CascadeDeleteTest, AFailureHalfWayLeavesNothingDeleted)
{
    const int project = storeProjectTree("Kept");
    const std::map<QString, int> before = tableCounts();
    // The last statement of the cascade fails: every earlier delete is undone.
    QSqlQuery trigger = m_db->newQuery();
    ASSERT_TRUE(trigger.exec(
        "CREATE TRIGGER refuse BEFORE DELETE ON project BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(
        CDatabaseServiceManager::ProjectCustomService()->deleteWithChildrenById(m_db.get(), project));
    EXPECT_EQ(tableCounts(), before);
}

TEST_F(CascadeDeleteTest, StandardAssemblyWithUnloadedChildren)
{
    TAssembly standard;
    standard.setStandard(true);
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(m_db.get(), standard));
    const std::map<QString, int> before = tableCounts();
    storeBoard(standard.getDatabaseId(), 0, 0, 0, "shelf");
    // The entity as the standard-items list holds it: loaded without its children.
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->deleteWithChildren(m_db.get(), standard));
    std::map<QString, int> after = tableCounts();
    after["assembly"] += 1;
    EXPECT_EQ(after, before);
    // An element that was never stored has nothing to delete.
    TAssembly unsaved;
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->deleteWithChildren(m_db.get(), unsaved));
}
