// The entry point of the data-access library: init with the program's connection and entity factory,
// then one process-wide service object per entity class (and a custom service for the custom queries
// of some), reached through the static accessor named after it.
#pragma once

class IDatabase;
class IEntityFactory;
class CSoftwareUserService;
class CPersonnelService;
class CMachinesService;
class CCustomerInfoService;
class CProjectService;
class CAssemblyService;
class CDoorService;
class CDrawerService;
class CHardwareService;
class CBoardService;
class CMaterialService;
class CTextureService;
class CEdgeService;
class CControlPointService;
class CEdgingService;
class CContouringService;
class CJoineryService;
class CSurfaceService;
class CSurfacingService;
class CHoleService;
class CSlantingDataService;
class CNonslantedControlPointService;
class CWallService;
class CDimensionDrawingService;
class CDimensionLineService;
class CAssemblyCustomService;
class CDoorCustomService;
class CDrawerCustomService;
class CHardwareCustomService;
class CBoardCustomService;
class CCustomerInfoCustomService;
class CProjectCustomService;
class CMaterialCustomService;
class CDimensionDrawingCustomService;

class CDatabaseServiceManager
{
  public:
    // Called once at start with the local database and the program's entity factory (neither owned).
    // Every entity the library loads is made through the factory; the service overloads without a
    // connection argument work on this database, opening it for the call when it is closed.
    static void init(IDatabase* database, IEntityFactory* factory);
    static IDatabase* getDatabase();
    static IEntityFactory* getFactory();

    static CSoftwareUserService* SoftwareUserService();
    static CPersonnelService* PersonnelService();
    static CMachinesService* MachinesService();
    static CCustomerInfoService* CustomerInfoService();
    static CProjectService* ProjectService();
    static CAssemblyService* AssemblyService();
    static CDoorService* DoorService();
    static CDrawerService* DrawerService();
    static CHardwareService* HardwareService();
    static CBoardService* BoardService();
    static CMaterialService* MaterialService();
    static CTextureService* TextureService();
    static CEdgeService* EdgeService();
    static CControlPointService* ControlPointService();
    static CEdgingService* EdgingService();
    static CContouringService* ContouringService();
    static CJoineryService* JoineryService();
    static CSurfaceService* SurfaceService();
    static CSurfacingService* SurfacingService();
    static CHoleService* HoleService();
    static CSlantingDataService* SlantingDataService();
    static CNonslantedControlPointService* NonslantedControlPointService();
    static CWallService* WallService();
    static CDimensionDrawingService* DimensionDrawingService();
    static CDimensionLineService* DimensionLineService();

    static CAssemblyCustomService* AssemblyCustomService();
    static CDoorCustomService* DoorCustomService();
    static CDrawerCustomService* DrawerCustomService();
    static CHardwareCustomService* HardwareCustomService();
    static CBoardCustomService* BoardCustomService();
    static CCustomerInfoCustomService* CustomerInfoCustomService();
    static CProjectCustomService* ProjectCustomService();
    static CMaterialCustomService* MaterialCustomService();
    static CDimensionDrawingCustomService* DimensionDrawingCustomService();
};
