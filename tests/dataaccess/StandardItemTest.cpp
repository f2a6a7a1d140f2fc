// Standard (library) items: storing a copy as a new standard item, names unique among the standard
// items of a class, reading them with or without pictures and children.
#include "DataAccessFixture.h"
#include "codes/KindValue.h"

#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CDoorCustomService.h"

// Tests the custom services on boards written through the plain board service, and checks the
// results with SQL counts or with the entities read back. Standard and other boards share one
// table and differ by the board_standard flag. When a standard item is stored, the custom service
// prepares the entity and the write itself goes through the entity's onSave callback, which the
// tests set to save the row or to fail on purpose.
class StandardItemTest : public DataAccessFixture
{
  protected:
    // The picture bytes are made from the name, so a test can tell whose picture it has read. The
    // assertion leaves this helper only; the calling test goes on after a failure.
    void storeBoard(const std::string& name, bool standard)
    {
        TBoard board;
        board.setName(name);
        board.setStandard(standard);
        board.setPreviewImageData(QByteArray("picture of ") + QByteArray::fromStdString(name));
        ASSERT_TRUE(CDatabaseServiceManager::BoardService()->save(m_db.get(), board));
    }
};

TEST_F(StandardItemTest, SaveStandardStoresADetachedNewRecord)
{
    IDatabase* db = m_db.get();
    TBoard original;
    original.setAssemblyId(5);
    original.setName("Shelf");
    ASSERT_TRUE(CDatabaseServiceManager::BoardService()->save(db, original));

    // A copy that still carries the original's ids: storing it must not overwrite the original.
    TBoard copy;
    copy.setDatabaseId(original.getDatabaseId());
    copy.setAssemblyId(5);
    copy.setHardwareId(8);
    copy.setName("Library shelf");
    int savedParentType = -1;
    // Takes copy by reference, so it saves the entity with the ids and flag it has at the time of
    // the call, not those it was given above.
    copy.onSave = [&](IDatabase* database, int, EntityType parentType)
    {
        savedParentType = kindValue(parentType);
        return CDatabaseServiceManager::BoardService()->save(database, copy);
    };
    EXPECT_TRUE(CDatabaseServiceManager::BoardCustomService()->saveStandard(db, copy));
    // The variable started at -1, so 0 also shows that the callback ran.
    EXPECT_EQ(savedParentType, 0);
    EXPECT_NE(copy.getDatabaseId(), original.getDatabaseId());
    // The copy was given the parents 5 and 8 and no standard flag; the row must have neither
    // parent and the flag set.
    EXPECT_EQ(
        m_db->count(
            "SELECT * FROM board WHERE board_standard = 1 AND assembly_id IS NULL AND hardware_id IS NULL "
            "AND board_board_name = 'Library shelf'"),
        1);
    EXPECT_EQ(m_db->count("SELECT * FROM board WHERE board_standard = 0 AND assembly_id = 5 AND "
                          "board_board_name = 'Shelf'"),
              1);
}

TEST_F(StandardItemTest, AFailedStandardSaveLeavesNoPartOfIt)
{
    TBoard copy;
    copy.onSave = [&](IDatabase* database, int, EntityType)
    {
        // The element's own row is written, then one of its children fails.
        CDatabaseServiceManager::BoardService()->save(database, copy);
        return false;
    };
    EXPECT_FALSE(CDatabaseServiceManager::BoardCustomService()->saveStandard(m_db.get(), copy));
    // The callback did write a row before it returned false, so an empty table means that
    // saveStandard undid that write.
    EXPECT_EQ(m_db->count("SELECT * FROM board"), 0);
}

TEST_F(StandardItemTest, NamesAreUniqueAmongStandardItemsOfTheClass)
{
    storeBoard("Shelf", true);
    storeBoard("Shelf_1", true);
    storeBoard("Top", false);
    auto* boards = CDatabaseServiceManager::BoardCustomService();
    EXPECT_FALSE(boards->isUniqueName(m_db.get(), "Shelf"));
    // The name is used by a board, but not by a standard one, so it is free.
    EXPECT_TRUE(boards->isUniqueName(m_db.get(), "Top"));
    // Names are compared with regard to case.
    EXPECT_TRUE(boards->isUniqueName(m_db.get(), "shelf"));
    // Another class has its own names.
    EXPECT_TRUE(CDatabaseServiceManager::DoorCustomService()->isUniqueName(m_db.get(), "Shelf"));

    TBoard shelf;
    shelf.setName("Shelf");
    boards->makeUniqueNameStandard(m_db.get(), shelf);
    // Shelf and Shelf_1 are both taken, so the next number is used. The name Top below is free
    // among standard items and stays as it is.
    EXPECT_EQ(shelf.getName(), "Shelf_2");
    TBoard top;
    top.setName("Top");
    boards->makeUniqueNameStandard(m_db.get(), top);
    EXPECT_EQ(top.getName(), "Top");
}

TEST_F(StandardItemTest, GetByStandardReadsPicturesAndChildrenOnRequest)
{
    storeBoard("Shelf", true);
    storeBoard("Top", false);
    storeBoard("Side", true);
    auto* boards = CDatabaseServiceManager::BoardCustomService();

    TestSink<IBoard> full;
    EXPECT_TRUE(boards->getByStandard(m_db.get(), true, full, true));
    // Top is not a standard item and is left out; the other two come in the order they were
    // stored.
    ASSERT_EQ(full.size(), 2);
    EXPECT_EQ(full.at<TBoard>(0).getName(), "Shelf");
    EXPECT_EQ(full.at<TBoard>(1).getName(), "Side");
    EXPECT_EQ(full.at<TBoard>(0).getPreviewImageData(), QByteArray("picture of Shelf"));
    EXPECT_EQ(full.at<TBoard>(0).loadChildrenCalls, 1);

    TestSink<IBoard> light;
    EXPECT_TRUE(boards->getByStandard(m_db.get(), false, light, false));
    ASSERT_EQ(light.size(), 2);
    // The stored row does hold a picture, so an empty one here means that it was not read.
    EXPECT_TRUE(light.at<TBoard>(0).getPreviewImageData().isEmpty());
    EXPECT_EQ(light.at<TBoard>(0).loadChildrenCalls, 0);
}
