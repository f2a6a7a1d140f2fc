// Saving a large design: 60 assemblies of 20 boards, each with its outline (four edges, four control
// points, edges written again with their indexes) and two faces, in one transaction. Its cost is
// measured in statements, not in time: each statement is prepared once on the connection and run
// for every entity (the time is printed for information).
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CSurfaceService.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>

// Builds the entities in memory, saves them through the services inside one transaction, then
// checks the outcome in two ways: rows counted in the tables, and the run counters SQLite keeps on
// the prepared statements still alive on the connection. The second check is the one that notices
// a service preparing its SQL anew for every entity, since the rows would look the same either
// way. It needs the statements to be alive after the commit, so releasing them before the walk
// over the connection would leave nothing to count.
class SaveSpeedTest : public DataAccessFixture
{
};

TEST_F(SaveSpeedTest, SixtyAssembliesOfTwentyBoards)
{
    IDatabase* db = m_db.get();
    auto* assemblies = CDatabaseServiceManager::AssemblyService();
    auto* boards = CDatabaseServiceManager::BoardService();
    auto* edges = CDatabaseServiceManager::EdgeService();
    auto* points = CDatabaseServiceManager::ControlPointService();
    auto* surfaces = CDatabaseServiceManager::SurfaceService();

    // The entities exist before the save, as in the model.
    std::vector<TAssembly> assemblyEntities(60);
    // The children lie in flat arrays: board b owns elements b * 4 + e of the edges and points and
    // b * 2 + f of the surfaces. Board 7 has edges 28 to 31 and surfaces 14 and 15.
    std::vector<TBoard> boardEntities(60 * 20);
    std::vector<TEdge> edgeEntities(boardEntities.size() * 4);
    std::vector<TControlPoint> pointEntities(boardEntities.size() * 4);
    std::vector<TSurface> surfaceEntities(boardEntities.size() * 2);
    for (std::size_t i = 0; i < boardEntities.size(); ++i)
        boardEntities[i].fill(static_cast<int>(i));

    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(m_db->transaction());
    bool ok = true;
    // Runs on across the assemblies and is not reset, so the second assembly starts at board 20.
    std::size_t b = 0;
    for (TAssembly& assembly : assemblyEntities)
    {
        assembly.setProjectId(1);
        // The call stands left of && so that it still runs after an earlier failure; the other way
        // round, one failed save would skip the rest.
        ok = assemblies->save(db, assembly) && ok;
        for (int k = 0; k < 20; ++k, ++b)
        {
            TBoard& board = boardEntities[b];
            // The parent's id exists once its row is written, so parents are saved before their
            // children.
            board.setAssemblyId(assembly.getDatabaseId());
            ok = boards->save(db, board) && ok;
            for (std::size_t e = 0; e < 4; ++e)
            {
                pointEntities[b * 4 + e].setBoardId(board.getDatabaseId());
                ok = points->save(db, pointEntities[b * 4 + e]) && ok;
                edgeEntities[b * 4 + e].setBoardId(board.getDatabaseId());
                ok = edges->save(db, edgeEntities[b * 4 + e]) && ok;
            }
            for (std::size_t f = 0; f < 2; ++f)
            {
                surfaceEntities[b * 2 + f].setBoardId(board.getDatabaseId());
                ok = surfaces->save(db, surfaceEntities[b * 2 + f]) && ok;
            }
            // A second pass, because an edge refers to its points by id and point e + 1 is saved
            // after edge e. Edge 3 ends at point (3 + 1) % 4 = 0, which closes the outline.
            for (std::size_t e = 0; e < 4; ++e)
            {
                TEdge& edge = edgeEntities[b * 4 + e];
                edge.setEdgeIndex(static_cast<int>(e));
                edge.setStartPointId(pointEntities[b * 4 + e].getDatabaseId());
                edge.setEndPointId(pointEntities[b * 4 + (e + 1) % 4].getDatabaseId());
                ok = edges->update(db, edge) && ok;
            }
        }
    }
    ASSERT_TRUE(m_db->commit());
    const qint64 elapsed = timer.elapsed();
    EXPECT_TRUE(ok);
    EXPECT_EQ(m_db->count("SELECT * FROM board"), 1200);
    // One edge per board has index 3, hence 1200 rows. The start point is set in the second pass
    // alone, so this also shows that the updates arrived.
    EXPECT_EQ(m_db->count("SELECT * FROM edge WHERE edge_index = 3 AND edge_start_point_id IS NOT NULL"),
              1200);
    RecordProperty("milliseconds", static_cast<int>(elapsed));
    std::printf("Saving 60 x 20 boards with their children took %lld ms\n", static_cast<long long>(elapsed));

    // The statements alive on the connection, by their text's start, with the times each was run.
    const QVariant handle = m_db->newQuery().driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    // The variant holds the pointer itself, so constData() points to a pointer and is dereferenced
    // once. The cast has a meaning for this handle type alone, hence the assertion before it.
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    std::map<std::string, std::pair<int, int>> runs; // statements, runs
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(connection, nullptr); stmt;
         stmt = sqlite3_next_stmt(connection, stmt))
    {
        const std::string sql = sqlite3_sql(stmt);
        // Cuts the text down to verb and table: "INSERT INTO board (..." gives "INSERT INTO
        // board", "UPDATE edge SET ..." gives "UPDATE edge". A find() without a match returns
        // npos, the largest value, so min() takes the other position.
        const std::string start = sql.substr(0, std::min(sql.find(" ("), sql.find(" SET")));
        std::pair<int, int>& entry = runs[start];
        ++entry.first;
        // The last argument 0 reads the counter without resetting it. Statements with the same
        // start share an entry, so one prepared twice would show as 2 in first.
        entry.second += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0);
    }
    // 60 * 20 boards, times 4 for edges and points, times 2 for surfaces. A start that was not
    // found makes operator[] insert (0, 0), which fails the comparison.
    EXPECT_EQ(runs["INSERT INTO board"], std::make_pair(1, 1200)) << "one statement for every board";
    EXPECT_EQ(runs["INSERT INTO edge"], std::make_pair(1, 4800));
    EXPECT_EQ(runs["INSERT INTO control_point"], std::make_pair(1, 4800));
    EXPECT_EQ(runs["INSERT INTO surface"], std::make_pair(1, 2400));
    EXPECT_EQ(runs["UPDATE edge"], std::make_pair(1, 4800));
    EXPECT_EQ(runs["INSERT INTO assembly"], std::make_pair(1, 60));
}
