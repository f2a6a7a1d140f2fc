// The program's entity factory.
#include "model/CEntityFactory.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CCustomerInfo.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMachines.h"
#include "model/CMaterial.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CPersonnel.h"
#include "model/CProject.h"
#include "model/CSlantingData.h"
#include "model/CSoftwareUser.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/CTexture.h"
#include "model/CWall.h"

INonslantedControlPoint* CEntityFactory::createNonslantedControlPoint()
{
    return new CNonslantedControlPoint;
}

ISlantingData* CEntityFactory::createSlantingData()
{
    return new CSlantingData;
}

IJoinery* CEntityFactory::createJoinery()
{
    return new CJoinery;
}

IControlPoint* CEntityFactory::createControlPoint()
{
    return new CControlPoint;
}

IHole* CEntityFactory::createHole()
{
    return new CHole;
}

IWall* CEntityFactory::createWall()
{
    return new CWall;
}

ISurface* CEntityFactory::createSurface()
{
    return new CSurface;
}

IEdge* CEntityFactory::createEdge()
{
    return new CEdge;
}

IContouring* CEntityFactory::createContouring()
{
    return new CContouring;
}

ISurfacing* CEntityFactory::createSurfacing()
{
    return new CSurfacing;
}

IEdging* CEntityFactory::createEdging()
{
    return new CEdging;
}

ITexture* CEntityFactory::createTexture()
{
    return new CTexture;
}

IProject* CEntityFactory::createProject()
{
    return new CProject;
}

IAssembly* CEntityFactory::createAssembly()
{
    return new CAssembly;
}

IBoard* CEntityFactory::createBoard()
{
    // The stored children are loaded next: a loaded board starts without the new-board defaults.
    return new CBoard(false);
}

ICustomerInfo* CEntityFactory::createCustomerInfo()
{
    return new CCustomerInfo;
}

IMaterial* CEntityFactory::createMaterial()
{
    return new CMaterial;
}

IDrawer* CEntityFactory::createDrawer()
{
    return new CDrawer;
}

IDoor* CEntityFactory::createDoor()
{
    return new CDoor;
}

IHardware* CEntityFactory::createHardware()
{
    return new CHardware;
}

ISoftwareUser* CEntityFactory::createSoftwareUser()
{
    return new CSoftwareUser;
}

IPersonnel* CEntityFactory::createPersonnel()
{
    return new CPersonnel;
}

IMachines* CEntityFactory::createMachines()
{
    return new CMachines;
}

IDimensionLine* CEntityFactory::createDimensionLine()
{
    return new CDimensionLine;
}

IDimensionDrawing* CEntityFactory::createDimensionDrawing()
{
    return new CDimensionDrawing;
}
