// The entity factory of the tests: creates the test doubles.
#pragma once

#include "TestBoardEntity.h"
#include "TestBoardPartEntities.h"
#include "TestContainerEntities.h"
#include "TestRecordEntities.h"

#include "dataaccess/IEntityFactory.h"

class TestFactory : public IEntityFactory
{
  public:
    INonslantedControlPoint* createNonslantedControlPoint() override { return new TNonslantedControlPoint(); }
    ISlantingData* createSlantingData() override { return new TSlantingData(); }
    IJoinery* createJoinery() override { return new TJoinery(); }
    IControlPoint* createControlPoint() override { return new TControlPoint(); }
    IHole* createHole() override { return new THole(); }
    IWall* createWall() override { return new TWall(); }
    ISurface* createSurface() override { return new TSurface(); }
    IEdge* createEdge() override { return new TEdge(); }
    IContouring* createContouring() override { return new TContouring(); }
    ISurfacing* createSurfacing() override { return new TSurfacing(); }
    IEdging* createEdging() override { return new TEdging(); }
    ITexture* createTexture() override { return new TTexture(); }
    IProject* createProject() override { return new TProject(); }
    IAssembly* createAssembly() override { return new TAssembly(); }
    IBoard* createBoard() override { return new TBoard(); }
    ICustomerInfo* createCustomerInfo() override { return new TCustomerInfo(); }
    IMaterial* createMaterial() override { return new TMaterial(); }
    IDrawer* createDrawer() override { return new TDrawer(); }
    IDoor* createDoor() override { return new TDoor(); }
    IHardware* createHardware() override { return new THardware(); }
    ISoftwareUser* createSoftwareUser() override { return new TSoftwareUser(); }
    IPersonnel* createPersonnel() override { return new TPersonnel(); }
    IMachines* createMachines() override { return new TMachines(); }
    IDimensionLine* createDimensionLine() override { return new TDimensionLine(); }
    IDimensionDrawing* createDimensionDrawing() override { return new TDimensionDrawing(); }
};
