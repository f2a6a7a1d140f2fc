// The custom queries of drawers.
#include "dataaccess/CDrawerCustomService.h"

#include "codes/EntityTypes.h"

CDrawerCustomService::CDrawerCustomService()
    : CStandardItemService<IDrawer, CDrawerService>(EntityType::Drawer)
{
}

bool CDrawerCustomService::getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, true, sink);
}

bool CDrawerCustomService::getByAssemblyIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdStandard(db, id, sink); });
}

bool CDrawerCustomService::getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, false, sink);
}

bool CDrawerCustomService::getByAssemblyIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdNotStandard(db, id, sink); });
}

void CDrawerCustomService::detachFromParents(IDrawer& element)
{
    element.setAssemblyId(0);
}
