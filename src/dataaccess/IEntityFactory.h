// Creates the entity objects that the data-access library loads: the program hands its factory to
// CDatabaseServiceManager::init once, and every loaded entity is one of its concrete classes.
#pragma once

#include "codes/EntityTypes.h"

class IEntity;
class INonslantedControlPoint;
class ISlantingData;
class IJoinery;
class IControlPoint;
class IHole;
class IWall;
class ISurface;
class IEdge;
class IContouring;
class ISurfacing;
class IEdging;
class ITexture;
class IProject;
class IAssembly;
class IBoard;
class ICustomerInfo;
class IMaterial;
class IDrawer;
class IDoor;
class IHardware;
class ISoftwareUser;
class IPersonnel;
class IMachines;
class IDimensionLine;
class IDimensionDrawing;

class IEntityFactory
{
  public:
    // Each returns a new default-constructed entity (database id 0) that the caller owns.
    virtual INonslantedControlPoint* createNonslantedControlPoint() = 0;
    virtual ISlantingData* createSlantingData() = 0;
    virtual IJoinery* createJoinery() = 0;
    virtual IControlPoint* createControlPoint() = 0;
    virtual IHole* createHole() = 0;
    virtual IWall* createWall() = 0;
    virtual ISurface* createSurface() = 0;
    virtual IEdge* createEdge() = 0;
    virtual IContouring* createContouring() = 0;
    virtual ISurfacing* createSurfacing() = 0;
    virtual IEdging* createEdging() = 0;
    virtual ITexture* createTexture() = 0;
    virtual IProject* createProject() = 0;
    virtual IAssembly* createAssembly() = 0;
    virtual IBoard* createBoard() = 0;
    virtual ICustomerInfo* createCustomerInfo() = 0;
    virtual IMaterial* createMaterial() = 0;
    virtual IDrawer* createDrawer() = 0;
    virtual IDoor* createDoor() = 0;
    virtual IHardware* createHardware() = 0;
    virtual ISoftwareUser* createSoftwareUser() = 0;
    virtual IPersonnel* createPersonnel() = 0;
    virtual IMachines* createMachines() = 0;
    virtual IDimensionLine* createDimensionLine() = 0;
    virtual IDimensionDrawing* createDimensionDrawing() = 0;
    virtual ~IEntityFactory() = default;

    // The entity of a type code (EntityType). Code 16 names both the contouring and the joinery and
    // gives a contouring; unknown codes give null.
    IEntity* createByType(EntityType entityType);
};
