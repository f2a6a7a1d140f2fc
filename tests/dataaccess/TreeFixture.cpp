// Building the stored project tree of the tests.
#include "TreeFixture.h"
#include "codes/KindValue.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDimensionDrawingService.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CSlantingDataService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"
#include "dataaccess/CWallService.h"

namespace
{
// An owner double whose entity type and database id are those of a stored element.
class OwnerStandIn : public TBoard
{
  public:
    OwnerStandIn(int type, int id) : m_type(type) { setDatabaseId(id); }
    EntityType getEntityType() const override { return kindFromValue<EntityType>(m_type); }

  private:
    int m_type;
};
} // namespace

QStringList TreeFixture::tables()
{
    return {"software_user", "personnel",
            "machines",      "customer_info",
            "project",       "assembly",
            "door",          "drawer",
            "hardware",      "board",
            "material",      "texture",
            "edge",          "control_point",
            "edging",        "contouring",
            "joinery",       "surface",
            "surfacing",     "hole",
            "slanting_data", "nonslanted_control_point",
            "wall",          "dimension_drawing",
            "dimension_line"};
}

std::map<QString, int> TreeFixture::tableCounts()
{
    std::map<QString, int> counts;
    for (const QString& table : tables())
        counts[table] = m_db->count("SELECT * FROM " + table);
    return counts;
}

void TreeFixture::storeDrawing(int ownerType, int ownerId)
{
    IDatabase* db = m_db.get();
    OwnerStandIn owner(ownerType, ownerId);
    TDimensionDrawing drawing;
    drawing.fill(ownerId);
    drawing.setParent(&owner);
    ASSERT_TRUE(CDatabaseServiceManager::DimensionDrawingService()->save(db, drawing));
    TDimensionLine line;
    line.fill(ownerId);
    line.setDimensionDrawingId(drawing.getDatabaseId());
    ASSERT_TRUE(CDatabaseServiceManager::DimensionLineService()->save(db, line));
}

int TreeFixture::storeBoard(int assemblyId, int doorId, int drawerId, int hardwareId, const std::string& name)
{
    IDatabase* db = m_db.get();
    TSlantingData slant;
    slant.fill(1);
    EXPECT_TRUE(CDatabaseServiceManager::SlantingDataService()->save(db, slant));
    TControlPoint before;
    EXPECT_TRUE(CDatabaseServiceManager::ControlPointService()->save(db, before));
    TNonslantedControlPoint unslanted;
    unslanted.setSlantingDataId(slant.getDatabaseId());
    unslanted.setControlPointId(before.getDatabaseId());
    EXPECT_TRUE(CDatabaseServiceManager::NonslantedControlPointService()->save(db, unslanted));

    TBoard board;
    board.setAssemblyId(assemblyId);
    board.setDoorId(doorId);
    board.setDrawerId(drawerId);
    board.setHardwareId(hardwareId);
    board.setName(name);
    board.setSlantingDataId(slant.getDatabaseId());
    EXPECT_TRUE(CDatabaseServiceManager::BoardService()->save(db, board));
    const int boardId = board.getDatabaseId();

    for (int i = 0; i < 4; ++i)
    {
        TControlPoint point;
        point.setBoardId(boardId);
        EXPECT_TRUE(CDatabaseServiceManager::ControlPointService()->save(db, point));
        TEdge edge;
        edge.setBoardId(boardId);
        edge.setEdgeIndex(i);
        if (i == 0)
        {
            TEdging edging;
            TContouring contouring;
            TJoinery joinery;
            EXPECT_TRUE(CDatabaseServiceManager::EdgingService()->save(db, edging));
            EXPECT_TRUE(CDatabaseServiceManager::ContouringService()->save(db, contouring));
            EXPECT_TRUE(CDatabaseServiceManager::JoineryService()->save(db, joinery));
            edge.setEdgingId(edging.getDatabaseId());
            edge.setContouringId(contouring.getDatabaseId());
            edge.setJoineryId(joinery.getDatabaseId());
        }
        EXPECT_TRUE(CDatabaseServiceManager::EdgeService()->save(db, edge));
        if (i == 1)
        {
            TContouring profile;
            EXPECT_TRUE(CDatabaseServiceManager::ContouringService()->save(db, profile));
            THole hole;
            hole.setEdgeId(edge.getDatabaseId());
            hole.setContouringId(profile.getDatabaseId());
            EXPECT_TRUE(CDatabaseServiceManager::HoleService()->save(db, hole));
        }
    }
    for (int i = 0; i < 2; ++i)
    {
        TSurfacing surfacing;
        EXPECT_TRUE(CDatabaseServiceManager::SurfacingService()->save(db, surfacing));
        TSurface surface;
        surface.setBoardId(boardId);
        surface.setSurfacingId(surfacing.getDatabaseId());
        EXPECT_TRUE(CDatabaseServiceManager::SurfaceService()->save(db, surface));
        THole hole;
        hole.setSurfaceId(surface.getDatabaseId());
        EXPECT_TRUE(CDatabaseServiceManager::HoleService()->save(db, hole));
    }
    storeDrawing(10, boardId);
    return boardId;
}

int TreeFixture::storeProjectTree(const std::string& name, int* customerId)
{
    IDatabase* db = m_db.get();
    TCustomerInfo customer;
    customer.setName(name + " customer");
    EXPECT_TRUE(CDatabaseServiceManager::CustomerInfoService()->save(db, customer));
    if (customerId)
        *customerId = customer.getDatabaseId();
    TProject project;
    project.setCustomerInfoId(customer.getDatabaseId());
    project.setName(name);
    EXPECT_TRUE(CDatabaseServiceManager::ProjectService()->save(db, project));
    const int projectId = project.getDatabaseId();
    TWall wall;
    wall.setProjectId(projectId);
    EXPECT_TRUE(CDatabaseServiceManager::WallService()->save(db, wall));
    storeDrawing(5, projectId);

    TAssembly assembly;
    assembly.setProjectId(projectId);
    assembly.setName(name + " base");
    EXPECT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db, assembly));
    const int assemblyId = assembly.getDatabaseId();
    storeDrawing(6, assemblyId);
    storeBoard(assemblyId, 0, 0, 0, "side");

    TDoor door;
    door.setAssemblyId(assemblyId);
    EXPECT_TRUE(CDatabaseServiceManager::DoorService()->save(db, door));
    storeDrawing(7, door.getDatabaseId());
    storeBoard(0, door.getDatabaseId(), 0, 0, "panel");
    TDrawer drawer;
    drawer.setAssemblyId(assemblyId);
    EXPECT_TRUE(CDatabaseServiceManager::DrawerService()->save(db, drawer));
    storeBoard(0, 0, drawer.getDatabaseId(), 0, "front");

    THardware inAssembly, inDoor, inDrawer;
    inAssembly.setAssemblyId(assemblyId);
    inDoor.setDoorId(door.getDatabaseId());
    inDrawer.setDrawerId(drawer.getDatabaseId());
    for (THardware* hardware : {&inAssembly, &inDoor, &inDrawer})
    {
        EXPECT_TRUE(CDatabaseServiceManager::HardwareService()->save(db, *hardware));
        storeBoard(0, 0, 0, hardware->getDatabaseId(), "pin");
    }
    storeDrawing(9, inDoor.getDatabaseId());
    return projectId;
}
