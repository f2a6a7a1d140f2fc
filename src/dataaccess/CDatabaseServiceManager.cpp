// The process-wide service objects and the connection and factory they share.
#include "dataaccess/CDatabaseServiceManager.h"

#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CCustomerInfoCustomService.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDimensionDrawingService.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/CMachinesService.h"
#include "dataaccess/CMaterialCustomService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "dataaccess/CPersonnelService.h"
#include "dataaccess/CProjectCustomService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CSlantingDataService.h"
#include "dataaccess/CSoftwareUserService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/CWallService.h"

namespace
{
IDatabase* g_database = nullptr;
IEntityFactory* g_factory = nullptr;
} // namespace

void CDatabaseServiceManager::init(IDatabase* database, IEntityFactory* factory)
{
    g_database = database;
    g_factory = factory;
}

IDatabase* CDatabaseServiceManager::getDatabase()
{
    return g_database;
}

IEntityFactory* CDatabaseServiceManager::getFactory()
{
    return g_factory;
}

CSoftwareUserService* CDatabaseServiceManager::SoftwareUserService()
{
    static CSoftwareUserService service;
    return &service;
}

CPersonnelService* CDatabaseServiceManager::PersonnelService()
{
    static CPersonnelService service;
    return &service;
}

CMachinesService* CDatabaseServiceManager::MachinesService()
{
    static CMachinesService service;
    return &service;
}

CCustomerInfoService* CDatabaseServiceManager::CustomerInfoService()
{
    static CCustomerInfoService service;
    return &service;
}

CProjectService* CDatabaseServiceManager::ProjectService()
{
    static CProjectService service;
    return &service;
}

CAssemblyService* CDatabaseServiceManager::AssemblyService()
{
    static CAssemblyService service;
    return &service;
}

CDoorService* CDatabaseServiceManager::DoorService()
{
    static CDoorService service;
    return &service;
}

CDrawerService* CDatabaseServiceManager::DrawerService()
{
    static CDrawerService service;
    return &service;
}

CHardwareService* CDatabaseServiceManager::HardwareService()
{
    static CHardwareService service;
    return &service;
}

CBoardService* CDatabaseServiceManager::BoardService()
{
    static CBoardService service;
    return &service;
}

CMaterialService* CDatabaseServiceManager::MaterialService()
{
    static CMaterialService service;
    return &service;
}

CTextureService* CDatabaseServiceManager::TextureService()
{
    static CTextureService service;
    return &service;
}

CEdgeService* CDatabaseServiceManager::EdgeService()
{
    static CEdgeService service;
    return &service;
}

CControlPointService* CDatabaseServiceManager::ControlPointService()
{
    static CControlPointService service;
    return &service;
}

CEdgingService* CDatabaseServiceManager::EdgingService()
{
    static CEdgingService service;
    return &service;
}

CContouringService* CDatabaseServiceManager::ContouringService()
{
    static CContouringService service;
    return &service;
}

CJoineryService* CDatabaseServiceManager::JoineryService()
{
    static CJoineryService service;
    return &service;
}

CSurfaceService* CDatabaseServiceManager::SurfaceService()
{
    static CSurfaceService service;
    return &service;
}

CSurfacingService* CDatabaseServiceManager::SurfacingService()
{
    static CSurfacingService service;
    return &service;
}

CHoleService* CDatabaseServiceManager::HoleService()
{
    static CHoleService service;
    return &service;
}

CSlantingDataService* CDatabaseServiceManager::SlantingDataService()
{
    static CSlantingDataService service;
    return &service;
}

CNonslantedControlPointService* CDatabaseServiceManager::NonslantedControlPointService()
{
    static CNonslantedControlPointService service;
    return &service;
}

CWallService* CDatabaseServiceManager::WallService()
{
    static CWallService service;
    return &service;
}

CDimensionDrawingService* CDatabaseServiceManager::DimensionDrawingService()
{
    static CDimensionDrawingService service;
    return &service;
}

CDimensionLineService* CDatabaseServiceManager::DimensionLineService()
{
    static CDimensionLineService service;
    return &service;
}

CAssemblyCustomService* CDatabaseServiceManager::AssemblyCustomService()
{
    static CAssemblyCustomService service;
    return &service;
}

CDoorCustomService* CDatabaseServiceManager::DoorCustomService()
{
    static CDoorCustomService service;
    return &service;
}

CDrawerCustomService* CDatabaseServiceManager::DrawerCustomService()
{
    static CDrawerCustomService service;
    return &service;
}

CHardwareCustomService* CDatabaseServiceManager::HardwareCustomService()
{
    static CHardwareCustomService service;
    return &service;
}

CBoardCustomService* CDatabaseServiceManager::BoardCustomService()
{
    static CBoardCustomService service;
    return &service;
}

CCustomerInfoCustomService* CDatabaseServiceManager::CustomerInfoCustomService()
{
    static CCustomerInfoCustomService service;
    return &service;
}

CProjectCustomService* CDatabaseServiceManager::ProjectCustomService()
{
    static CProjectCustomService service;
    return &service;
}

CMaterialCustomService* CDatabaseServiceManager::MaterialCustomService()
{
    static CMaterialCustomService service;
    return &service;
}

CDimensionDrawingCustomService* CDatabaseServiceManager::DimensionDrawingCustomService()
{
    static CDimensionDrawingCustomService service;
    return &service;
}
