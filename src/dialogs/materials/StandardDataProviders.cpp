// The five standard-item providers and their factory.
#include "StandardDataProvider.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CHardwareCustomService.h"

using StandardAssemblyDataProvider =
    StandardDataProvider<IAssembly, CAssemblyCustomService, CAssemblyService>;
using StandardDoorDataProvider = StandardDataProvider<IDoor, CDoorCustomService, CDoorService>;
using StandardDrawerDataProvider = StandardDataProvider<IDrawer, CDrawerCustomService, CDrawerService>;
using StandardHardwareDataProvider =
    StandardDataProvider<IHardware, CHardwareCustomService, CHardwareService>;
using StandardBoardDataProvider = StandardDataProvider<IBoard, CBoardCustomService, CBoardService>;

std::unique_ptr<IStandardDataProvider> createStandardDataProvider(int entityType)
{
    using M = CDatabaseServiceManager;
    switch (static_cast<EntityType>(entityType))
    {
    case EntityType::Assembly:
        return std::make_unique<StandardAssemblyDataProvider>("standardassemblies.html",
                                                              &M::AssemblyCustomService, &M::AssemblyService);
    case EntityType::Door:
        return std::make_unique<StandardDoorDataProvider>("standarddrawers.html", &M::DoorCustomService,
                                                          &M::DoorService);
    case EntityType::Drawer:
        return std::make_unique<StandardDrawerDataProvider>("standarddrawers.html", &M::DrawerCustomService,
                                                            &M::DrawerService);
    case EntityType::Hardware:
        return std::make_unique<StandardHardwareDataProvider>("standardhardware.html",
                                                              &M::HardwareCustomService, &M::HardwareService);
    case EntityType::Board:
        return std::make_unique<StandardBoardDataProvider>("standardboards.html", &M::BoardCustomService,
                                                           &M::BoardService);
    default:
        return nullptr;
    }
}
