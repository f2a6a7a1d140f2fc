// The custom queries of hardware items.
#include "dataaccess/CHardwareCustomService.h"

#include "codes/EntityTypes.h"

CHardwareCustomService::CHardwareCustomService()
    : CStandardItemService<IHardware, CHardwareService>(EntityType::Hardware)
{
}

bool CHardwareCustomService::getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, true, sink);
}

bool CHardwareCustomService::getByAssemblyIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdStandard(db, id, sink); });
}

bool CHardwareCustomService::getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, false, sink);
}

bool CHardwareCustomService::getByAssemblyIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdNotStandard(db, id, sink); });
}

bool CHardwareCustomService::getByDoorIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "door_id", id, true, sink);
}

bool CHardwareCustomService::getByDoorIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorIdStandard(db, id, sink); });
}

bool CHardwareCustomService::getByDoorIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "door_id", id, false, sink);
}

bool CHardwareCustomService::getByDoorIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorIdNotStandard(db, id, sink); });
}

bool CHardwareCustomService::getByDrawerIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "drawer_id", id, true, sink);
}

bool CHardwareCustomService::getByDrawerIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerIdStandard(db, id, sink); });
}

bool CHardwareCustomService::getByDrawerIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "drawer_id", id, false, sink);
}

bool CHardwareCustomService::getByDrawerIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerIdNotStandard(db, id, sink); });
}

void CHardwareCustomService::detachFromParents(IHardware& element)
{
    element.setAssemblyId(0);
    element.setDoorId(0);
    element.setDrawerId(0);
}
