// The program's entity factory: the data-access library creates every entity it loads through it, so
// that each loaded entity is one of the model's classes. Holds no data.
#pragma once

#include "dataaccess/IEntityFactory.h"

class CEntityFactory : public IEntityFactory
{
  public:
    CEntityFactory() = default;

    INonslantedControlPoint* createNonslantedControlPoint() override;
    ISlantingData* createSlantingData() override;
    IJoinery* createJoinery() override;
    IControlPoint* createControlPoint() override;
    IHole* createHole() override;
    IWall* createWall() override;
    ISurface* createSurface() override;
    IEdge* createEdge() override;
    IContouring* createContouring() override;
    ISurfacing* createSurfacing() override;
    IEdging* createEdging() override;
    ITexture* createTexture() override;
    IProject* createProject() override;
    IAssembly* createAssembly() override;
    IBoard* createBoard() override;
    ICustomerInfo* createCustomerInfo() override;
    IMaterial* createMaterial() override;
    IDrawer* createDrawer() override;
    IDoor* createDoor() override;
    IHardware* createHardware() override;
    ISoftwareUser* createSoftwareUser() override;
    IPersonnel* createPersonnel() override;
    IMachines* createMachines() override;
    IDimensionLine* createDimensionLine() override;
    IDimensionDrawing* createDimensionDrawing() override;
};
