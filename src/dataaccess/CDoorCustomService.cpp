// The custom queries of doors.
#include "dataaccess/CDoorCustomService.h"

#include "codes/EntityTypes.h"

CDoorCustomService::CDoorCustomService() : CStandardItemService<IDoor, CDoorService>(EntityType::Door) {}

bool CDoorCustomService::getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, true, sink);
}

bool CDoorCustomService::getByAssemblyIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdStandard(db, id, sink); });
}

bool CDoorCustomService::getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, false, sink);
}

bool CDoorCustomService::getByAssemblyIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdNotStandard(db, id, sink); });
}

void CDoorCustomService::detachFromParents(IDoor& element)
{
    element.setAssemblyId(0);
}
