// Boards with every kind of child saved, read back and compared; what deleting, replacing and
// handing away children and attribute records leaves in the tables; loads that fail.
#include "BoardFixtures.h"
#include "TestDatabase.h"
#include "TestImportNameMap.h"
#include "codes/KindValue.h"

#include "dataaccess/CBoardService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace boardfixtures;

namespace
{
const char* const kTables[] = {"board",
                               "edge",
                               "control_point",
                               "surface",
                               "surfacing",
                               "edging",
                               "contouring",
                               "joinery",
                               "hole",
                               "slanting_data",
                               "nonslanted_control_point"};

using Counts = std::map<std::string, int>;

class BoardPersistenceTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(db.isReady()); }

    int count(const std::string& table)
    {
        QSqlQuery query = db.newQuery();
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromStdString(table))) ||
            !query.next())
            return -1;
        return query.value(0).toInt();
    }
    Counts counts()
    {
        Counts result;
        for (const char* table : kTables)
            result[table] = count(table);
        return result;
    }
    // Reads the board as the data-access library does for a parent: through the factory, then its
    // children.
    std::unique_ptr<CBoard> reload(int id, bool* loaded = nullptr)
    {
        bool found = false;
        std::unique_ptr<IBoard> board(CDatabaseServiceManager::BoardService()->getById(&db, id, found));
        EXPECT_TRUE(found);
        std::unique_ptr<CBoard> result(dynamic_cast<CBoard*>(board.release()));
        EXPECT_TRUE(result);
        if (!result)
            return result;
        const bool ok = result->loadChildren(&db, false);
        if (loaded)
            *loaded = ok;
        else
            EXPECT_TRUE(ok);
        return result;
    }

    std::unique_ptr<CBoard> savedFurnishedBoard()
    {
        std::unique_ptr<CBoard> board(makeFurnishedBoard());
        EXPECT_TRUE(board->save(&db, 77, EntityType::Assembly));
        return board;
    }

    TestDatabase db;
};

Counts minus(Counts counts, const Counts& removed)
{
    for (const auto& entry : removed)
        counts[entry.first] -= entry.second;
    return counts;
}
} // namespace

TEST_F(BoardPersistenceTest, FurnishedBoardSurvivesSaveAndReload)
{
    auto board = savedFurnishedBoard();
    EXPECT_GT(board->getDatabaseId(), 0);
    EXPECT_EQ(board->getAssemblyId(), 77);
    EXPECT_EQ(counts(), (Counts{{"board", 1},
                                {"edge", 4},
                                {"control_point", 8},
                                {"surface", 2},
                                {"surfacing", 1},
                                {"edging", 1},
                                {"contouring", 2},
                                {"joinery", 1},
                                {"hole", 3},
                                {"slanting_data", 1},
                                {"nonslanted_control_point", 4}}));

    auto loaded = reload(board->getDatabaseId());
    expectSameBoard(*board, *loaded, true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loaded->getEdgeInOrder(i)->getEdgeIndex(), i);
    EXPECT_EQ(loaded->getEdgeInOrder(0)->getHoleCollection().getAt(0, nullptr)->getItemKind(),
              ItemKind::HoleInEdge);

    // Saving what was read writes the same rows again, no new ones.
    const Counts before = counts();
    ASSERT_TRUE(loaded->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(counts(), before);
    auto again = reload(board->getDatabaseId());
    expectSameBoard(*board, *again, true);
}

TEST_F(BoardPersistenceTest, OutlineOrderIsStoredAsEdgeIndices)
{
    std::unique_ptr<CBoard> board(new CBoard);
    // Outline order 2, 0, 3, 1 of the keys: the stored indices follow the outline, not the keys.
    board->setOutlineKeys({2, 0, 3, 1});
    ASSERT_TRUE(board->save(&db, 1, EntityType::Assembly));
    auto loaded = reload(board->getDatabaseId());
    EXPECT_EQ(loaded->getOutlineKeys(), (std::vector<int>{2, 0, 3, 1}));
    expectSameBoard(*board, *loaded, true);
}

TEST_F(BoardPersistenceTest, ParentTypeChoosesTheParentColumn)
{
    struct Case
    {
        int parentType;
        int assembly, door, drawer, hardware;
    };
    for (const Case& c : {Case{6, 5, 0, 0, 0}, Case{7, 0, 5, 0, 0}, Case{8, 0, 0, 5, 0}, Case{9, 0, 0, 0, 5},
                          Case{10, 0, 0, 0, 0}})
    {
        CBoard board;
        ASSERT_TRUE(board.save(&db, 5, kindFromValue<EntityType>(c.parentType)));
        EXPECT_EQ(board.getAssemblyId(), c.assembly) << c.parentType;
        EXPECT_EQ(board.getDoorId(), c.door) << c.parentType;
        EXPECT_EQ(board.getDrawerId(), c.drawer) << c.parentType;
        EXPECT_EQ(board.getHardwareId(), c.hardware) << c.parentType;
    }
}

// Removing a child and saving the board deletes exactly the rows of that child's subtree.
TEST_F(BoardPersistenceTest, RemovedChildTakesExactlyItsRows)
{
    struct Case
    {
        const char* name;
        std::function<void(CBoard&)> remove;
        Counts removedRows;
    };
    const Case cases[] = {
        {"edge with attributes and a profiled hole",
         [](CBoard& b) { b.CEdgeMixinCollection::removeByKey(b.getKeyAt(0)); },
         {{"edge", 1}, {"edging", 1}, {"contouring", 2}, {"joinery", 1}, {"hole", 1}}},
        {"surface with surfacing and a hole",
         [](CBoard& b) { b.CSurfaceMixinCollection::removeByKey(0); },
         {{"surface", 1}, {"surfacing", 1}, {"hole", 1}}},
        {"control point",
         [](CBoard& b) { b.CControlPointMixinCollection::removeByKey(3); },
         {{"control_point", 1}}},
        // The profile of a hole belongs to it alone.
        {"profiled edge hole",
         [](CBoard& b) { b.getEdgeInOrder(0)->removeByKey(0); },
         {{"hole", 1}, {"contouring", 1}}},
        {"surface hole",
         [](CBoard& b) { b.CSurfaceMixinCollection::getById(0)->removeByKey(0); },
         {{"hole", 1}}},
        {"non-slanted point with its point copy",
         [](CBoard& b) { b.getSlantingData()->removeByKey(1); },
         {{"nonslanted_control_point", 1}, {"control_point", 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto stored = savedFurnishedBoard();
        auto board = reload(stored->getDatabaseId());
        const Counts before = counts();
        c.remove(*board);
        ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
        EXPECT_EQ(counts(), minus(before, c.removedRows));
        // What is left still loads.
        reload(stored->getDatabaseId());
    }
}

TEST_F(BoardPersistenceTest, DeletingTheBoardEmptiesEveryTable)
{
    auto board = savedFurnishedBoard();
    // Records replaced since the save go too.
    board->getEdgeInOrder(0)->setEdging(new CEdging);
    ASSERT_TRUE(board->deleteFromDatabase(&db));
    for (const auto& entry : counts())
        EXPECT_EQ(entry.second, 0) << entry.first;
}

// A replaced or handed-away attribute record of a stored owner is deleted at the owner's next save.
TEST_F(BoardPersistenceTest, ReplacedRecordsLeaveNoRows)
{
    struct Case
    {
        const char* name;
        const char* table;
        std::function<int(CBoard&)> storedId;
        std::function<void(CBoard&)> change;
        int rowsAfter;
    };
    // An edge's, hole's, face's and board's record in turn.
    auto edge0 = [](CBoard& b) { return b.getEdgeInOrder(0); };
    auto hole0 = [edge0](CBoard& b)
    { return dynamic_cast<CHole*>(edge0(b)->getHoleCollection().getAt(0, nullptr)); };
    auto face0 = [](CBoard& b) { return b.CSurfaceMixinCollection::getById(0); };
    const Case cases[] = {
        {"edging replaced", "edging", [edge0](CBoard& b) { return edge0(b)->getEdgingId(); },
         [edge0](CBoard& b) { edge0(b)->setEdging(new CEdging); }, 1},
        {"edging taken", "edging", [edge0](CBoard& b) { return edge0(b)->getEdgingId(); },
         [edge0](CBoard& b) { delete edge0(b)->getEdging(true); }, 0},
        {"edge profile replaced", "contouring", [edge0](CBoard& b) { return edge0(b)->getContouringId(); },
         [edge0](CBoard& b) { edge0(b)->setContouring(new CContouring); }, 2},
        {"joinery removed", "joinery", [edge0](CBoard& b) { return edge0(b)->getJoineryId(); },
         [edge0](CBoard& b) { edge0(b)->setJoinery(nullptr); }, 0},
        {"hole profile replaced", "contouring", [hole0](CBoard& b) { return hole0(b)->getContouringId(); },
         [hole0](CBoard& b) { hole0(b)->setContouring(new CContouring); }, 2},
        {"surfacing replaced", "surfacing", [face0](CBoard& b) { return face0(b)->getSurfacingId(); },
         [face0](CBoard& b) { face0(b)->setSurfacing(new CSurfacing); }, 1},
        {"surfacing taken", "surfacing", [face0](CBoard& b) { return face0(b)->getSurfacingId(); },
         [face0](CBoard& b) { delete face0(b)->getSurfacing(true); }, 0},
        {"slanting data replaced", "slanting_data", [](CBoard& b) { return b.getSlantingDataId(); },
         [](CBoard& b) { b.setSlantingData(new CSlantingData); }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto stored = savedFurnishedBoard();
        auto board = reload(stored->getDatabaseId());
        const int id = c.storedId(*board);
        ASSERT_GT(id, 0);
        c.change(*board);
        ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
        // Row ids are reused, so the count tells whether the old row went.
        EXPECT_EQ(count(c.table), c.rowsAfter);
        reload(stored->getDatabaseId());
        ASSERT_TRUE(board->deleteFromDatabase(&db));
    }
    for (const auto& entry : counts())
        EXPECT_EQ(entry.second, 0) << entry.first;
}

TEST_F(BoardPersistenceTest, ReplacedSlantingDataTakesItsPointsAlong)
{
    auto stored = savedFurnishedBoard();
    auto board = reload(stored->getDatabaseId());
    CSlantingData* taken = board->getSlantingData(true);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getDatabaseId(), 0);
    EXPECT_EQ(board->getSlantingDataId(), 0);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(count("slanting_data"), 0);
    EXPECT_EQ(count("nonslanted_control_point"), 0);
    EXPECT_EQ(count("control_point"), 4);

    // Put back (an undo): written as new rows.
    board->setSlantingData(taken);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(count("slanting_data"), 1);
    EXPECT_EQ(count("nonslanted_control_point"), 4);
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

TEST_F(BoardPersistenceTest, RecordPutBackUnderItsOldIdIsWrittenAnew)
{
    auto stored = savedFurnishedBoard();
    auto board = reload(stored->getDatabaseId());
    CEdge* edge = board->getEdgeInOrder(0);
    auto* copy = dynamic_cast<CEdging*>(edge->getEdging()->clone(false, true));
    edge->setEdging(new CEdging);
    edge->setEdging(copy);
    EXPECT_EQ(copy->getDatabaseId(), 0);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(count("edging"), 1);
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// A load that fails leaves the board without children or slanting data and returns false, so that a
// save writes no child rows.
TEST_F(BoardPersistenceTest, FailedLoadLeavesNothingToSave)
{
    struct Case
    {
        const char* name;
        QString breakIt;
    };
    const Case cases[] = {
        {"slanting data row missing", QStringLiteral("DELETE FROM slanting_data")},
        {"non-slanted point copy missing",
         QStringLiteral("DELETE FROM control_point WHERE board_id IS NULL")},
        {"edging row missing", QStringLiteral("DELETE FROM edging")},
        {"hole profile row missing",
         QStringLiteral("DELETE FROM contouring WHERE contouring_id IN (SELECT contouring_id FROM hole)")},
        {"surfacing row missing", QStringLiteral("DELETE FROM surfacing")},
        {"edge index outside the outline",
         QStringLiteral("UPDATE edge SET edge_index = 4 WHERE edge_index = 3")},
        {"negative edge index", QStringLiteral("UPDATE edge SET edge_index = -1 WHERE edge_index = 0")},
        {"edge index taken twice", QStringLiteral("UPDATE edge SET edge_index = 1 WHERE edge_index = 2")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto stored = savedFurnishedBoard();
        ASSERT_TRUE(db.exec(c.breakIt));
        const Counts before = counts();
        bool ok = true;
        auto board = reload(stored->getDatabaseId(), &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(board->CEdgeMixinCollection::getCount(), 0);
        EXPECT_EQ(board->CSurfaceMixinCollection::getCount(), 0);
        EXPECT_EQ(board->CControlPointMixinCollection::getCount(), 0);
        EXPECT_FALSE(board->getSlantingData());
        ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
        EXPECT_EQ(counts(), before);
        // Clean up for the next case.
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM board")));
        for (const char* table : kTables)
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    }
}

TEST_F(BoardPersistenceTest, BoardMadeByTheFactoryHasNoChildrenBeforeItLoads)
{
    CEntityFactory factory;
    std::unique_ptr<IBoard> made(factory.createBoard());
    auto* board = dynamic_cast<CBoard*>(made.get());
    ASSERT_TRUE(board);
    EXPECT_EQ(board->CEdgeMixinCollection::getCount(), 0);
    EXPECT_EQ(board->CSurfaceMixinCollection::getCount(), 0);
    EXPECT_EQ(board->CControlPointMixinCollection::getCount(), 0);
}

TEST_F(BoardPersistenceTest, NewBoardLoadsAsEmpty)
{
    CBoard board;
    EXPECT_TRUE(board.loadChildren(&db, false));
    EXPECT_EQ(board.CEdgeMixinCollection::getCount(), 0);
    EXPECT_EQ(board.CSurfaceMixinCollection::getCount(), 0);
}

TEST_F(BoardPersistenceTest, DeepCloneWithoutIdsIsStoredBesideTheOriginal)
{
    auto board = savedFurnishedBoard();
    const Counts one = counts();
    std::unique_ptr<CBoard> copy(dynamic_cast<CBoard*>(board->clone(true, false)));
    ASSERT_TRUE(copy->save(&db, 78, EntityType::Assembly));
    for (const auto& entry : counts())
        EXPECT_EQ(entry.second, 2 * one.at(entry.first)) << entry.first;
    expectSameBoard(*copy, *reload(copy->getDatabaseId()), true);
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// A shallow clone used to keep the source's slanting-data id: both boards named one row, and
// deleting either left the other pointing at nothing.
TEST_F(BoardPersistenceTest, ShallowCloneSharesNoSlantingRow)
{
    auto board = savedFurnishedBoard();
    auto loaded = reload(board->getDatabaseId());
    std::unique_ptr<CBoard> copy(dynamic_cast<CBoard*>(loaded->cloneShallow()));
    EXPECT_EQ(copy->getDatabaseId(), 0);
    EXPECT_EQ(copy->getSlantingDataId(), 0);
    ASSERT_TRUE(copy->save(&db, 78, EntityType::Assembly));
    EXPECT_NE(copy->getSlantingDataId(), loaded->getSlantingDataId());
    ASSERT_TRUE(copy->deleteFromDatabase(&db));
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// An undo after a save puts back a copy that still names the row the save deleted.
TEST_F(BoardPersistenceTest, CopyPutBackAfterASaveIsWrittenAnew)
{
    auto board = savedFurnishedBoard();
    // A later row keeps the database from handing the deleted id out again.
    auto other = savedFurnishedBoard();
    CEdge* edge = board->getEdgeInOrder(0);
    std::unique_ptr<CJoinery> snapshot(dynamic_cast<CJoinery*>(edge->getJoinery()->clone(false, true)));
    edge->setJoinery(new CJoinery);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    edge->setJoinery(snapshot.release());
    EXPECT_EQ(edge->getJoinery()->getDatabaseId(), 0);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(count("joinery"), 2);
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// A save that is rolled back has deleted the replaced record's row only inside the transaction; the
// next save deletes it again.
TEST_F(BoardPersistenceTest, RolledBackSaveKeepsTheReplacedRecordPending)
{
    auto board = savedFurnishedBoard();
    CSurface* face = board->CSurfaceMixinCollection::getById(0);
    auto* replacement = new CSurfacing;
    face->setSurfacing(replacement);
    ASSERT_TRUE(db.transaction());
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    ASSERT_TRUE(db.rollback());
    // What the model root does after a rollback: ids handed out are taken back, set-aside records
    // wait again.
    replacement->setDatabaseId(0);
    face->getDetachedRecords().restoreAfterRollback();
    EXPECT_EQ(count("surfacing"), 1);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(count("surfacing"), 1);
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// An imported board is written as new rows everywhere: no id read from the source names a row of
// the target.
TEST_F(BoardPersistenceTest, BoardPreparedForImportIsStoredAsNewRows)
{
    auto board = savedFurnishedBoard();
    auto loaded = reload(board->getDatabaseId());
    const Counts one = counts();
    ImportNameMap map;
    EXPECT_TRUE(loaded->prepareForImport(map));
    EXPECT_EQ(loaded->getDatabaseId(), 0);
    EXPECT_EQ(loaded->getSlantingDataId(), 0);
    ASSERT_TRUE(loaded->save(&db, 78, EntityType::Assembly));
    for (const auto& entry : counts())
        EXPECT_EQ(entry.second, 2 * one.at(entry.first)) << entry.first;
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
    expectSameBoard(*loaded, *reload(loaded->getDatabaseId()), true);
}

// Restoring a board from a copy (the update commands' undo) used to drop the children removed
// before, so their rows stayed behind; a child that the copy brings back is live again.
TEST_F(BoardPersistenceTest, CopyFromKeepsRemovedChildrenPendingUnlessRestored)
{
    auto stored = savedFurnishedBoard();
    auto board = reload(stored->getDatabaseId());
    // Unslanted: a slanted board with an edge less would rebuild another outline when it loads.
    board->setSlantingData(nullptr);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    std::unique_ptr<CBoard> before(dynamic_cast<CBoard*>(board->clone(true, true)));
    const Counts all = counts();
    board->CEdgeMixinCollection::removeByKey(board->getKeyAt(0));
    std::unique_ptr<CBoard> after(dynamic_cast<CBoard*>(board->clone(true, true)));

    board->copyFrom(*after, true, true);
    board->copyFrom(*before, true, true);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(counts(), all) << "the edge came back with its rows";

    board->CEdgeMixinCollection::removeByKey(board->getKeyAt(0));
    board->copyFrom(*after, true, true);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(counts(),
              minus(all, {{"edge", 1}, {"edging", 1}, {"contouring", 2}, {"joinery", 1}, {"hole", 1}}));
    expectSameBoard(*board, *reload(board->getDatabaseId()), true);
}

// An undo after a save restores the board from a copy made before the edit: children and records
// that the edit added and the save stored are deleted at the next save, those it replaced come back.
TEST_F(BoardPersistenceTest, CopyFromAfterASaveLeavesOnlyTheRestoredRows)
{
    auto stored = savedFurnishedBoard();
    auto board = reload(stored->getDatabaseId());
    const Counts all = counts();
    std::unique_ptr<CBoard> before(dynamic_cast<CBoard*>(board->clone(true, true)));

    // The edit: a new outline point with its edge, another edging, a new hole, a new surfacing.
    auto* point = new CControlPoint;
    point->setX(360.0);
    board->CControlPointMixinCollection::add(point);
    board->insertAt(new CEdge, 1);
    board->getEdgeInOrder(0)->setEdging(new CEdging);
    board->getEdgeInOrder(2)->add(makeHole(true, 10.0, true), -1);
    board->CSurfaceMixinCollection::getById(0)->setSurfacing(new CSurfacing);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    ASSERT_NE(counts(), all);

    board->copyFrom(*before, true, true);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));
    EXPECT_EQ(counts(), all);
    expectSameBoard(*before, *reload(board->getDatabaseId()), false);
}

// A hole that still carried a surface id when saved under an edge was read back under that surface
// as well.
TEST_F(BoardPersistenceTest, HoleMovedToAnEdgeLoadsUnderTheEdgeOnly)
{
    auto stored = savedFurnishedBoard();
    auto board = reload(stored->getDatabaseId());
    CSurface* face = board->CSurfaceMixinCollection::getById(0);
    auto* hole = dynamic_cast<CHole*>(face->getHoleCollection().getAt(0, nullptr));
    ASSERT_GT(hole->getSurfaceId(), 0);
    std::unique_ptr<CHole> moved(dynamic_cast<CHole*>(hole->clone(true, false)));
    face->removeByKey(hole->getCollectionKey());
    board->getEdgeInOrder(1)->add(moved.release(), -1);
    ASSERT_TRUE(board->save(&db, 77, EntityType::Assembly));

    auto loaded = reload(board->getDatabaseId());
    EXPECT_EQ(loaded->CSurfaceMixinCollection::getById(0)->getHoleCollection().getCount(), 0);
    EXPECT_EQ(loaded->getEdgeInOrder(1)->getHoleCollection().getCount(), 1);
    EXPECT_EQ(count("hole"), 3);
}

// A slanted board's outline and box come from its slanting data when it loads: the outline rows are
// only what the last save wrote.
TEST_F(BoardPersistenceTest, SlantedBoardRebuildsItsOutlineFromTheSlantingData)
{
    CBoard board;
    const double location[3] = {0.0, 10.0, 20.0};
    const double dimensions[3] = {18.0, 600.0, 400.0};
    board.setLocation(location);
    board.setDimensions(dimensions);
    const std::vector<CControlPoint*> points = board.getControlPoints();
    const double corners[4][2] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    auto* slanting = new CSlantingData;
    for (int i = 0; i < 4; ++i)
    {
        points[i]->setX(corners[i][0]);
        points[i]->setY(corners[i][1]);
        auto* before = new CNonslantedControlPoint;
        before->setIndex(i);
        before->setControlPoint(new CControlPoint(*points[i]));
        slanting->add(before);
    }
    slanting->setReferenceDimension0(18.0);
    slanting->setReferenceDimension1(600.0);
    slanting->setReferenceDimension2(400.0);
    slanting->setModeFlags(0x0101);
    slanting->setParameterB(50.0);
    slanting->setOriginAndExtent(location, dimensions);
    board.setSlantingData(slanting);
    board.updateSlantedOutline();
    ASSERT_TRUE(board.save(&db, 77, EntityType::Assembly));

    // Outline rows that no longer match the slant.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE control_point SET control_point_x = control_point_x + 7 "
                                       "WHERE board_id IS NOT NULL")));
    auto loaded = reload(board.getDatabaseId());
    const std::vector<CControlPoint*> expected = board.getControlPoints();
    const std::vector<CControlPoint*> actual = loaded->getControlPoints();
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(actual[i]->getX(), expected[i]->getX(), 1e-4) << i;
        EXPECT_NEAR(actual[i]->getY(), expected[i]->getY(), 1e-4) << i;
    }
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(loaded->getLocation()[i], location[i], 1e-4) << i;
        EXPECT_NEAR(loaded->getDimensions()[i], dimensions[i], 1e-4) << i;
        EXPECT_DOUBLE_EQ(loaded->getSlantingData()->getBoxMinimum()[i], slanting->getBoxMinimum()[i]) << i;
        EXPECT_DOUBLE_EQ(loaded->getSlantingData()->getBoxMaximum()[i], slanting->getBoxMaximum()[i]) << i;
    }
    EXPECT_DOUBLE_EQ(loaded->getSlantingData()->getParameterB(), 50.0);
}
