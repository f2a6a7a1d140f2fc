// The custom queries: name checks, project names, materials by group and by use, dimension drawings
// by owner, and the overloads that work on the connection given to init.
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CCustomerInfoCustomService.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CMaterialCustomService.h"
#include "dataaccess/CPersonnelService.h"
#include "dataaccess/CProjectCustomService.h"
#include "dataaccess/CSoftwareUserService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"
#include "dataaccess/CWallService.h"
#include "dataaccess/CollectIdentifier.h"
#include "dataaccess/ItemIdentifier.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class CustomQueryTest : public DataAccessFixture
{
  protected:
    int storeProject(int customerId, const std::string& name)
    {
        TProject project;
        project.setCustomerInfoId(customerId);
        project.setName(name);
        EXPECT_TRUE(CDatabaseServiceManager::ProjectService()->save(m_db.get(), project));
        return project.getDatabaseId();
    }
    int storeMaterial(const std::string& name, int group)
    {
        TMaterial material;
        material.setName(name);
        material.setMaterialGroup(group);
        EXPECT_TRUE(CDatabaseServiceManager::MaterialService()->save(m_db.get(), material));
        return material.getDatabaseId();
    }
};

TEST_F(CustomQueryTest, CustomerAndProjectNamesAreUniqueAsExactBytes)
{
    IDatabase* db = m_db.get();
    TCustomerInfo smith;
    smith.setName("Smith & Sons");
    ASSERT_TRUE(CDatabaseServiceManager::CustomerInfoService()->save(db, smith));
    auto* customers = CDatabaseServiceManager::CustomerInfoCustomService();
    EXPECT_FALSE(customers->isCustomerInfoNameUnique(db, 0, "Smith & Sons"));
    EXPECT_TRUE(customers->isCustomerInfoNameUnique(db, smith.getDatabaseId(), "Smith & Sons"));
    EXPECT_TRUE(customers->isCustomerInfoNameUnique(db, 0, "smith & sons"));
    EXPECT_TRUE(customers->isCustomerInfoNameUnique(db, 0, "Smith & Sons "));

    const int kitchen = storeProject(smith.getDatabaseId(), "Kitchen");
    storeProject(77, "Bath");
    auto* projects = CDatabaseServiceManager::ProjectCustomService();
    EXPECT_FALSE(projects->isProjectNameUnique(db, smith.getDatabaseId(), 0, "Kitchen"));
    EXPECT_TRUE(projects->isProjectNameUnique(db, smith.getDatabaseId(), kitchen, "Kitchen"));
    EXPECT_TRUE(projects->isProjectNameUnique(db, 77, 0, "Kitchen"));
    EXPECT_TRUE(projects->isProjectNameUnique(db, smith.getDatabaseId(), 0, "Bath"));

    std::map<int, std::string> names;
    EXPECT_TRUE(projects->getProjectNames(db, names));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names[kitchen], "Kitchen");
}

TEST_F(CustomQueryTest, MaterialsByGroupAndByUse)
{
    IDatabase* db = m_db.get();
    const int sheet = storeMaterial("Birch ply", 0);
    const int banding = storeMaterial("Oak banding", 1);
    const int veneer = storeMaterial("Walnut veneer", 2);
    const int library = storeMaterial("Library only", 0);
    storeMaterial("Unused", 0);

    TestSink<IMaterial> boardMaterials;
    EXPECT_TRUE(CDatabaseServiceManager::MaterialCustomService()->getByMaterialGroup(
        db, eMaterialGroup::Board, boardMaterials));
    EXPECT_EQ(boardMaterials.size(), 3);

    // Project 1: a board of an assembly with a surfacing; project 2: a board of a hardware item in a
    // door with an edging; a standard board belongs to no project.
    const int first = storeProject(1, "First");
    const int second = storeProject(1, "Second");
    TAssembly a1, a2;
    a1.setProjectId(first);
    a2.setProjectId(second);
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db, a1));
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db, a2));
    TDoor door;
    door.setAssemblyId(a2.getDatabaseId());
    ASSERT_TRUE(CDatabaseServiceManager::DoorService()->save(db, door));
    THardware hinge;
    hinge.setDoorId(door.getDatabaseId());
    ASSERT_TRUE(CDatabaseServiceManager::HardwareService()->save(db, hinge));

    TBoard b1, b2, standard;
    b1.setAssemblyId(a1.getDatabaseId());
    b1.setMaterialId(sheet);
    b2.setHardwareId(hinge.getDatabaseId());
    b2.setMaterialId(sheet);
    standard.setStandard(true);
    standard.setMaterialId(library);
    for (TBoard* board : {&b1, &b2, &standard})
        ASSERT_TRUE(CDatabaseServiceManager::BoardService()->save(db, *board));
    TEdging edging;
    edging.setMaterialId(banding);
    ASSERT_TRUE(CDatabaseServiceManager::EdgingService()->save(db, edging));
    TEdge edge;
    edge.setBoardId(b2.getDatabaseId());
    edge.setEdgingId(edging.getDatabaseId());
    ASSERT_TRUE(CDatabaseServiceManager::EdgeService()->save(db, edge));
    TSurfacing surfacing;
    surfacing.setMaterialId(veneer);
    ASSERT_TRUE(CDatabaseServiceManager::SurfacingService()->save(db, surfacing));
    TSurface surface;
    surface.setBoardId(b1.getDatabaseId());
    surface.setSurfacingId(surfacing.getDatabaseId());
    ASSERT_TRUE(CDatabaseServiceManager::SurfaceService()->save(db, surface));

    std::map<int, std::set<int>> used;
    EXPECT_TRUE(CDatabaseServiceManager::MaterialCustomService()->getUsedMaterialIds(db, used));
    EXPECT_THAT(used, UnorderedElementsAre(
                          Pair(sheet, std::set<int>{first, second}), Pair(banding, std::set<int>{second}),
                          Pair(veneer, std::set<int>{first}), Pair(library, std::set<int>{0})));
}

TEST_F(CustomQueryTest, DimensionDrawingsAreFoundByTheirOwner)
{
    IDatabase* db = m_db.get();
    TProject project;
    project.setDatabaseId(3);
    TAssembly assembly;
    assembly.setDatabaseId(7);
    assembly.setParent(&project);
    assembly.itemKind = ItemKind::Assembly;
    TBoard sameIdOtherType;
    sameIdOtherType.setDatabaseId(7);

    TDimensionDrawing drawing;
    drawing.fill(2);
    drawing.setParent(&assembly);
    ASSERT_TRUE(CDatabaseServiceManager::DimensionDrawingService()->save(db, drawing));
    TDimensionDrawing unowned;
    ASSERT_TRUE(CDatabaseServiceManager::DimensionDrawingService()->save(db, unowned));

    auto* drawings = CDatabaseServiceManager::DimensionDrawingCustomService();
    TestSink<IDimensionDrawing> ofAssembly, ofBoard, ofNewEntity;
    EXPECT_TRUE(drawings->getByItemIdentifier(db, &assembly, ofAssembly));
    EXPECT_TRUE(drawings->getByItemIdentifier(db, &sameIdOtherType, ofBoard));
    TAssembly unsaved;
    EXPECT_TRUE(drawings->getByItemIdentifier(db, &unsaved, ofNewEntity));
    ASSERT_EQ(ofAssembly.size(), 1);
    EXPECT_EQ(ofAssembly.items[0]->getDatabaseId(), drawing.getDatabaseId());
    EXPECT_EQ(ofBoard.size(), 0);
    EXPECT_EQ(ofNewEntity.size(), 0);

    // The stored form of the owner's identifier: the chain of database ids, outermost first.
    ItemIdentifier stored;
    ASSERT_TRUE(collectIdentifier(stored, &assembly, true));
    EXPECT_THAT(stored.path, ElementsAre(3, 7));
    EXPECT_EQ(stored.itemLevelCount, 2);
    EXPECT_EQ(stored.itemKind, ItemKind::Assembly);
    ItemIdentifier untouched = ItemIdentifier::makeOneLevel(4, ItemKind::Assembly);
    EXPECT_FALSE(collectIdentifier(untouched, &assembly, false)); // the double makes no identifier
    EXPECT_FALSE(collectIdentifier(untouched, nullptr, true));
    EXPECT_THAT(untouched.path, ElementsAre(4));
}

TEST_F(CustomQueryTest, OverloadsWithoutConnectionOpenAndCloseTheInitDatabase)
{
    m_db->close();
    const int opens = m_db->opens;

    TSoftwareUser company;
    company.fill(1);
    EXPECT_TRUE(CDatabaseServiceManager::SoftwareUserService()->save(company));
    EXPECT_FALSE(m_db->isOpen());
    TestSink<ISoftwareUser> users;
    CDatabaseServiceManager::SoftwareUserService()->getAll(users);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.items[0]->getName(), company.getName());
    EXPECT_FALSE(m_db->isOpen());
    EXPECT_EQ(m_db->opens, opens + 2);

    // An open connection is used as it is and left open.
    ASSERT_TRUE(m_db->open());
    TPersonnel worker;
    worker.setName("Ana");
    EXPECT_TRUE(CDatabaseServiceManager::PersonnelService()->save(worker));
    EXPECT_TRUE(m_db->isOpen());
    bool found = false;
    std::unique_ptr<IPersonnel> loaded(
        CDatabaseServiceManager::PersonnelService()->getById(worker.getDatabaseId(), found));
    ASSERT_TRUE(found);
    EXPECT_EQ(loaded->getName(), "Ana");
}

TEST_F(CustomQueryTest, FailuresAreReportedNotHidden)
{
    IDatabase* db = m_db.get();
    TWall wall;
    wall.fill(1);

    // No connection, a closed connection, no factory.
    EXPECT_FALSE(CDatabaseServiceManager::WallService()->save(nullptr, wall));
    m_db->close();
    EXPECT_FALSE(CDatabaseServiceManager::WallService()->save(db, wall));
    EXPECT_EQ(wall.getDatabaseId(), 0);
    ASSERT_TRUE(m_db->open());
    ASSERT_TRUE(CDatabaseServiceManager::WallService()->save(db, wall));
    CDatabaseServiceManager::init(db, nullptr);
    bool found = true;
    EXPECT_EQ(CDatabaseServiceManager::WallService()->getById(db, wall.getDatabaseId(), found), nullptr);
    EXPECT_FALSE(found);
    CDatabaseServiceManager::init(nullptr, nullptr);
    TestSink<IWall> walls;
    CDatabaseServiceManager::WallService()->getAll(walls);
    EXPECT_EQ(walls.size(), 0);
    EXPECT_FALSE(CDatabaseServiceManager::WallService()->deleteById(wall.getDatabaseId()));
}

TEST_F(CustomQueryTest, StatementsSurviveClosingAndReopeningTheConnection)
{
    IDatabase* db = m_db.get();
    TWall wall;
    wall.setProjectId(4);
    ASSERT_TRUE(CDatabaseServiceManager::WallService()->save(db, wall));
    m_db->close();
    ASSERT_TRUE(m_db->open());
    TWall second;
    second.setProjectId(4);
    EXPECT_TRUE(CDatabaseServiceManager::WallService()->save(db, second));
    TestSink<IWall> walls;
    EXPECT_TRUE(CDatabaseServiceManager::WallService()->getByProjectId(db, 4, walls));
    EXPECT_EQ(walls.size(), 2);
    EXPECT_TRUE(CDatabaseServiceManager::WallService()->deleteByProjectId(db, 4));
    EXPECT_EQ(m_db->count("SELECT * FROM wall"), 0);
}
