// The reads by parent id of every service that has them: only the children of that parent, in id
// order; and absent parent ids stored as NULL, as the report queries expect.
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CWallService.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;

namespace
{
// Stores three children, two under parent 5 and one under parent 6 (set through the parent-id
// setter), then reads the children of 5 through the query; returns their database ids.
template <class Double, class Interface, class Service>
std::vector<int> childrenOfFive(IDatabase* db, Service* service, void (Interface::*setParent)(int),
                                bool (Service::*query)(IDatabase*, int, typename Service::Sink&), bool* ok)
{
    // Ids of the children of 5 in the order of saving. This is the list that the query must give
    // back.
    std::vector<int> stored;
    // The child of 6 is saved between the two children of 5. If the saves give ids 1, 2 and 3, the
    // query has to return 1 and 3 and skip 2, so a read that ignores the parent or takes a range
    // of ids fails. In the loop, save stands before && so that it still runs after an earlier
    // failure.
    for (int parent : {5, 6, 5})
    {
        Double child;
        // The parent doubles as the seed. The setter must come after fill, because fill may write
        // the parent column too and the last write has to be the wanted id.
        child.fill(parent);
        (child.*setParent)(parent);
        *ok = service->save(db, child) && *ok;
        // The id is read after the save because it is the save that gives the new child its
        // database id.
        if (parent == 5)
            stored.push_back(child.getDatabaseId());
    }
    // The sink collects what the query hands over. The query's return value and the rows are
    // judged separately: a failed query clears ok, even if some entities had already arrived.
    TestSink<Interface> sink;
    *ok = (service->*query)(db, 5, sink) && *ok;
    // Comparing the two vectors checks order as well as content, so 3, 1 instead of 1, 3 also
    // clears ok.
    std::vector<int> loaded;
    for (const auto& entity : sink.items)
        loaded.push_back(entity->getDatabaseId());
    *ok = *ok && loaded == stored;
    // The ids are returned besides ok so that the caller can also report a wrong number of rows.
    return loaded;
}

// One row of the test table. Each case uses other entity, interface and service types, so the call
// is wrapped in a function of one common type, which lets the cases share a vector.
struct ParentCase
{
    // Points to a string literal put together by the macro, so it stays valid without an owner.
    const char* name;
    // Expects the bool to be true on entry; the call can clear it but never sets it back to true.
    std::function<std::vector<int>(IDatabase*, bool*)> run;
};

// Builds the names by pasting tokens: Door with setAssemblyId and getByAssemblyId becomes TDoor,
// IDoor, DoorService(), &IDoor::setAssemblyId and &CDoorService::getByAssemblyId, under the name
// "Door::getByAssemblyId". An entity fits here only if its test double, interface, service and
// accessor follow this pattern.
#define TW_PARENT_CASE(Entity, Setter, Query)                                                                    \
    ParentCase                                                                                                   \
    {                                                                                                            \
#Entity "::" #Query, [](IDatabase* db, bool* ok) {                                                             \
            return childrenOfFive<T##Entity, I##Entity>(db, CDatabaseServiceManager::Entity##Service(),                \
                                                        &I##Entity::Setter, &C##Entity##Service::Query, ok);           \
        } \
    }
} // namespace

// The tests use fixed parent ids and exact row counts, so they need a database that holds no such
// rows when a test starts.
class ParentQueryTest : public DataAccessFixture
{
};

// Parents 5 and 6 are just numbers here; no parent rows are stored, so the saves have to succeed
// without them.
TEST_F(ParentQueryTest, EachQueryReturnsTheChildrenOfItsParentInIdOrder)
{
    // The cases share one database, and rows of earlier cases stay. Hardware, for example, has
    // nine rows by its third case. This works as long as fill does not put 5 into a parent column
    // that another case of the same entity queries.
    const std::vector<ParentCase> cases = {
        TW_PARENT_CASE(Project, setCustomerInfoId, getByCustomerInfoId),
        TW_PARENT_CASE(Door, setAssemblyId, getByAssemblyId),
        TW_PARENT_CASE(Drawer, setAssemblyId, getByAssemblyId),
        TW_PARENT_CASE(Hardware, setAssemblyId, getByAssemblyId),
        TW_PARENT_CASE(Hardware, setDoorId, getByDoorId),
        TW_PARENT_CASE(Hardware, setDrawerId, getByDrawerId),
        TW_PARENT_CASE(Board, setAssemblyId, getByAssemblyId),
        TW_PARENT_CASE(Board, setDoorId, getByDoorId),
        TW_PARENT_CASE(Board, setDrawerId, getByDrawerId),
        TW_PARENT_CASE(Board, setHardwareId, getByHardwareId),
        TW_PARENT_CASE(Edge, setBoardId, getByBoardId),
        TW_PARENT_CASE(ControlPoint, setBoardId, getByBoardId),
        TW_PARENT_CASE(Surface, setBoardId, getByBoardId),
        TW_PARENT_CASE(Hole, setEdgeId, getByEdgeId),
        TW_PARENT_CASE(Hole, setSurfaceId, getBySurfaceId),
        TW_PARENT_CASE(NonslantedControlPoint, setSlantingDataId, getBySlantingDataId),
        TW_PARENT_CASE(Wall, setProjectId, getByProjectId),
        TW_PARENT_CASE(DimensionLine, setDimensionDrawingId, getByDimensionDrawingId),
    };
    for (const ParentCase& c : cases)
    {
        // Adds the case name to failure messages, since the same two checks run for all the cases.
        SCOPED_TRACE(c.name);
        bool ok = true;
        const std::vector<int> loaded = c.run(m_db.get(), &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(loaded.size(), 2u);
    }
}

// Both assemblies belong to project 5 and differ in the standard flag, which alone decides which
// read returns them.
TEST_F(ParentQueryTest, ProjectAssembliesLeaveStandardOnesOut)
{
    IDatabase* db = m_db.get();
    TAssembly own, standard;
    own.setProjectId(5);
    standard.setProjectId(5);
    standard.setStandard(true);
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db, own));
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db, standard));

    // Separate sinks keep the results of the three reads apart, so that each count belongs to one
    // query.
    TestSink<IAssembly> plain, custom, standards;
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyService()->getByProjectId(db, 5, plain));
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->getByProjectId(db, 5, custom));
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->getByProjectIdStandard(db, 5, standards));
    // A fatal check, because items[0] on an empty sink would be undefined behaviour.
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain.items[0]->getDatabaseId(), own.getDatabaseId());
    ASSERT_EQ(custom.size(), 1);
    ASSERT_EQ(standards.size(), 1);
    EXPECT_EQ(standards.items[0]->getDatabaseId(), standard.getDatabaseId());
}

TEST_F(ParentQueryTest, StandardAndNotStandardChildrenOfContainers)
{
    IDatabase* db = m_db.get();
    // Under each parent kind one standard and one plain child.
    const auto storeBoards = [&](void (IBoard::*setParent)(int))
    {
        // Four calls with two boards each store eight boards. A failed assertion in the lambda
        // leaves just the lambda, and the test goes on to the next call.
        for (bool standard : {false, true})
        {
            TBoard board;
            (board.*setParent)(9);
            board.setStandard(standard);
            // The name records the flag, so the checks below can tell which of the two boards a
            // query returned.
            board.setName(standard ? "library" : "design");
            ASSERT_TRUE(CDatabaseServiceManager::BoardService()->save(db, board));
        }
    };
    storeBoards(&IBoard::setAssemblyId);
    storeBoards(&IBoard::setDoorId);
    storeBoards(&IBoard::setDrawerId);
    storeBoards(&IBoard::setHardwareId);

    using Query = bool (CBoardCustomService::*)(IDatabase*, int, IEntitySink<IBoard>&);
    // Pairs each query with the name of the one board it should return. A query that ignored the
    // flag would return both boards under parent 9 and fail the size check.
    const std::vector<std::pair<Query, std::string>> queries = {
        {&CBoardCustomService::getByAssemblyIdStandard, "library"},
        {&CBoardCustomService::getByAssemblyIdNotStandard, "design"},
        {&CBoardCustomService::getByDoorIdStandard, "library"},
        {&CBoardCustomService::getByDoorIdNotStandard, "design"},
        {&CBoardCustomService::getByDrawerIdStandard, "library"},
        {&CBoardCustomService::getByDrawerIdNotStandard, "design"},
        {&CBoardCustomService::getByHardwareIdStandard, "library"},
        {&CBoardCustomService::getByHardwareIdNotStandard, "design"},
    };
    for (const auto& [query, name] : queries)
    {
        TestSink<IBoard> sink;
        EXPECT_TRUE((CDatabaseServiceManager::BoardCustomService()->*query)(db, 9, sink));
        ASSERT_EQ(sink.size(), 1);
        EXPECT_EQ(sink.items[0]->getName(), name);
    }

    // A single plain item in door 3: the not-standard read finds it, while the standard read
    // returns true with no rows. An empty result counts as success, not as failure.
    THardware hardware;
    hardware.setDoorId(3);
    ASSERT_TRUE(CDatabaseServiceManager::HardwareService()->save(db, hardware));
    TestSink<IHardware> inDoor, standardInDoor;
    EXPECT_TRUE(CDatabaseServiceManager::HardwareCustomService()->getByDoorIdNotStandard(db, 3, inDoor));
    EXPECT_TRUE(CDatabaseServiceManager::HardwareCustomService()->getByDoorIdStandard(db, 3, standardInDoor));
    EXPECT_EQ(inDoor.size(), 1);
    EXPECT_EQ(standardInDoor.size(), 0);

    // Door and drawer share assembly 4 but sit in different tables. The drawer is standard, so its
    // two reads give 1 and 0, the reverse of the hardware case above.
    TDoor door;
    door.setAssemblyId(4);
    ASSERT_TRUE(CDatabaseServiceManager::DoorService()->save(db, door));
    TDrawer drawer;
    drawer.setAssemblyId(4);
    drawer.setStandard(true);
    ASSERT_TRUE(CDatabaseServiceManager::DrawerService()->save(db, drawer));
    TestSink<IDoor> doors;
    TestSink<IDrawer> drawers, plainDrawers;
    EXPECT_TRUE(CDatabaseServiceManager::DoorCustomService()->getByAssemblyIdNotStandard(db, 4, doors));
    EXPECT_TRUE(CDatabaseServiceManager::DrawerCustomService()->getByAssemblyIdStandard(db, 4, drawers));
    EXPECT_TRUE(
        CDatabaseServiceManager::DrawerCustomService()->getByAssemblyIdNotStandard(db, 4, plainDrawers));
    EXPECT_EQ(doors.size(), 1);
    EXPECT_EQ(drawers.size(), 1);
    EXPECT_EQ(plainDrawers.size(), 0);
}

// In memory 0 means no reference; in the table it is NULL. The test checks both directions, the
// save by SQL and the load through the getters.
TEST_F(ParentQueryTest, AbsentReferencesAreNullAndReadBackAsZero)
{
    TBoard board;
    board.setDoorId(12);
    ASSERT_TRUE(CDatabaseServiceManager::BoardService()->save(m_db.get(), board));
    // IS NULL is needed here, because a stored 0 would look the same through the getters but would
    // not match this condition.
    EXPECT_EQ(
        m_db->count("SELECT * FROM board WHERE door_id = 12 AND assembly_id IS NULL AND drawer_id IS NULL "
                    "AND hardware_id IS NULL AND material_id IS NULL AND slanting_data_id IS NULL"),
        1);
    TBoard loaded;
    // The target has been written to before the load, so getById must overwrite old references,
    // also with 0 where the column is NULL.
    loaded.fill(1);
    ASSERT_TRUE(CDatabaseServiceManager::BoardService()->getById(m_db.get(), board.getDatabaseId(), loaded));
    EXPECT_EQ(loaded.getAssemblyId(), 0);
    EXPECT_EQ(loaded.getHardwareId(), 0);
    EXPECT_EQ(loaded.getDoorId(), 12);
}

// One read gives each edge and each surface of a board exactly what its own read gives: the board's
// holes only, in id order, every field in place.
TEST_F(ParentQueryTest, HolesOfABoardInOneReadMatchTheReadsByOwner)
{
    IDatabase* db = m_db.get();
    auto* holes = CDatabaseServiceManager::HoleService();
    // Gives a board two edges and two surfaces and appends their new ids to the caller's vectors.
    // The board itself is not stored; its id is just a number.
    const auto storeOwners = [&](int boardId, std::vector<int>& edges, std::vector<int>& surfaces)
    {
        for (int i = 0; i < 2; ++i)
        {
            TEdge edge;
            edge.setBoardId(boardId);
            ASSERT_TRUE(CDatabaseServiceManager::EdgeService()->save(db, edge));
            edges.push_back(edge.getDatabaseId());
            TSurface surface;
            surface.setBoardId(boardId);
            ASSERT_TRUE(CDatabaseServiceManager::SurfaceService()->save(db, surface));
            surfaces.push_back(surface.getDatabaseId());
        }
    };
    std::vector<int> edges, surfaces, otherEdges, otherSurfaces;
    storeOwners(1, edges, surfaces);
    storeOwners(2, otherEdges, otherSurfaces);
    // Interleaved, so that id order is not insertion order per owner by accident; the second edge has
    // none; one hole belongs to nothing.
    const std::vector<std::pair<int, int>> owners = {
        {edges[0], 0},    {0, surfaces[1]}, {otherEdges[0], 0},
        {0, surfaces[0]}, {edges[0], 0},    {0, otherSurfaces[0]},
        {0, surfaces[1]}, {0, 0},           {edges[0], 0}};
    // Seeds 1 to 9 give the holes differing contents. By position in the list, edges[0] owns holes
    // 1, 5 and 9, surfaces[1] owns 2 and 7, surfaces[0] owns 4, the other board owns 3 and 6, and
    // hole 8 has no owner.
    int seed = 1;
    for (const auto& [edgeId, surfaceId] : owners)
    {
        THole hole;
        hole.fill(seed++);
        // Set after fill, so that the owners come from the list and not from the seed.
        hole.setEdgeId(edgeId);
        hole.setSurfaceId(surfaceId);
        ASSERT_TRUE(holes->save(db, hole));
    }

    // Two maps, because an edge and a surface may have the same id number.
    CHoleService::HolesByOwner edgeHoles, surfaceHoles;
    ASSERT_TRUE(holes->getByBoardId(db, 1, edgeHoles, surfaceHoles));
    // Compares one owner's holes from the joint read with those from that owner's own query,
    // position by position, so a difference in order fails too.
    const auto expectSame = [&](CHoleService::HolesByOwner& batch, int owner, bool onEdge)
    {
        SCOPED_TRACE(owner);
        TestSink<IHole> single;
        ASSERT_TRUE(onEdge ? holes->getByEdgeId(db, owner, single)
                           : holes->getBySurfaceId(db, owner, single));
        // On a standard map, indexing adds an empty entry for a missing owner, such as the second
        // edge. The map sizes therefore have to be checked before this lambda runs.
        const auto& read = batch[owner];
        ASSERT_EQ(read.size(), static_cast<std::size_t>(single.size()));
        for (std::size_t i = 0; i < read.size(); ++i)
        {
            EXPECT_EQ(read[i]->getDatabaseId(), single.items[i]->getDatabaseId());
            // The cast to a reference throws if an entity is not a THole, so both reads must
            // produce the test double.
            EXPECT_THAT(dynamic_cast<THole&>(*read[i]).differences(dynamic_cast<THole&>(*single.items[i])),
                        ::testing::IsEmpty());
        }
    };
    // One key, not two: an edge without holes gets no entry in the map.
    EXPECT_EQ(edgeHoles.size(), 1u);
    EXPECT_EQ(surfaceHoles.size(), 2u);
    EXPECT_EQ(edgeHoles[edges[0]].size(), 3u);
    EXPECT_EQ(surfaceHoles[surfaces[1]].size(), 2u);
    for (int edge : edges)
        expectSame(edgeHoles, edge, true);
    for (int surface : surfaces)
        expectSame(surfaceHoles, surface, false);

    // Board 3 has no edges or surfaces; the read still succeeds and leaves both maps empty.
    CHoleService::HolesByOwner none, noSurfaceHoles;
    EXPECT_TRUE(holes->getByBoardId(db, 3, none, noSurfaceHoles));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(noSurfaceHoles.empty());
}
