// Creation of an entity by its type code.
#include "dataaccess/IEntityFactory.h"

#include "codes/EntityTypes.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IContouring.h"
#include "dataaccess/IControlPoint.h"
#include "dataaccess/ICustomerInfo.h"
#include "dataaccess/IDimensionDrawing.h"
#include "dataaccess/IDimensionLine.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IEdge.h"
#include "dataaccess/IEdging.h"
#include "dataaccess/IHardware.h"
#include "dataaccess/IHole.h"
#include "dataaccess/IMachines.h"
#include "dataaccess/IMaterial.h"
#include "dataaccess/INonslantedControlPoint.h"
#include "dataaccess/IPersonnel.h"
#include "dataaccess/IProject.h"
#include "dataaccess/ISlantingData.h"
#include "dataaccess/ISoftwareUser.h"
#include "dataaccess/ISurface.h"
#include "dataaccess/ISurfacing.h"
#include "dataaccess/ITexture.h"
#include "dataaccess/IWall.h"

IEntity* IEntityFactory::createByType(EntityType entityType)
{
    switch (entityType)
    {
    case EntityType::SoftwareUser:
        return createSoftwareUser();
    case EntityType::Personnel:
        return createPersonnel();
    case EntityType::Machines:
        return createMachines();
    case EntityType::CustomerInfo:
        return createCustomerInfo();
    case EntityType::Project:
        return createProject();
    case EntityType::Assembly:
        return createAssembly();
    case EntityType::Door:
        return createDoor();
    case EntityType::Drawer:
        return createDrawer();
    case EntityType::Hardware:
        return createHardware();
    case EntityType::Board:
        return createBoard();
    case EntityType::Material:
        return createMaterial();
    case EntityType::Texture:
        return createTexture();
    case EntityType::Edge:
        return createEdge();
    case EntityType::ControlPoint:
        return createControlPoint();
    case EntityType::Edging:
        return createEdging();
    case EntityType::Contouring:
        return createContouring();
    case EntityType::Surface:
        return createSurface();
    case EntityType::Surfacing:
        return createSurfacing();
    case EntityType::Hole:
        return createHole();
    case EntityType::NonslantedControlPoint:
        return createNonslantedControlPoint();
    case EntityType::SlantingData:
        return createSlantingData();
    case EntityType::Wall:
        return createWall();
    case EntityType::DimensionLine:
        return createDimensionLine();
    case EntityType::DimensionDrawing:
        return createDimensionDrawing();
    default:
        return nullptr;
    }
}
