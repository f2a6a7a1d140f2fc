// The program's entity factory.
#include "model/CEntityFactory.h"

#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CCustomerInfo.h"
#include "model/CEdging.h"
#include "model/CJoinery.h"
#include "model/CMachines.h"
#include "model/CMaterial.h"
#include "model/CPersonnel.h"
#include "model/CSoftwareUser.h"
#include "model/CTexture.h"
#include "model/CWall.h"

#include <QtGlobal>

namespace
{
// The classes of the design tree that are not part of the model yet; the library treats null as a
// failed load.
template <class T> T* notYetAvailable(const char* className)
{
    qWarning("CEntityFactory: %s cannot be created yet.", className);
    return nullptr;
}
} // namespace

INonslantedControlPoint* CEntityFactory::createNonslantedControlPoint()
{
    return notYetAvailable<INonslantedControlPoint>("CNonslantedControlPoint");
}

ISlantingData* CEntityFactory::createSlantingData()
{
    return notYetAvailable<ISlantingData>("CSlantingData");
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
    return notYetAvailable<IHole>("CHole");
}

IWall* CEntityFactory::createWall()
{
    return new CWall;
}

ISurface* CEntityFactory::createSurface()
{
    return notYetAvailable<ISurface>("CSurface");
}

IEdge* CEntityFactory::createEdge()
{
    return notYetAvailable<IEdge>("CEdge");
}

IContouring* CEntityFactory::createContouring()
{
    return new CContouring;
}

ISurfacing* CEntityFactory::createSurfacing()
{
    return notYetAvailable<ISurfacing>("CSurfacing");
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
    return notYetAvailable<IProject>("CProject");
}

IAssembly* CEntityFactory::createAssembly()
{
    return notYetAvailable<IAssembly>("CAssembly");
}

IBoard* CEntityFactory::createBoard()
{
    return notYetAvailable<IBoard>("CBoard");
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
    return notYetAvailable<IDrawer>("CDrawer");
}

IDoor* CEntityFactory::createDoor()
{
    return notYetAvailable<IDoor>("CDoor");
}

IHardware* CEntityFactory::createHardware()
{
    return notYetAvailable<IHardware>("CHardware");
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
    return notYetAvailable<IDimensionLine>("CDimensionLine");
}

IDimensionDrawing* CEntityFactory::createDimensionDrawing()
{
    return notYetAvailable<IDimensionDrawing>("CDimensionDrawing");
}
