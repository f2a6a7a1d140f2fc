// The custom queries of assemblys.
#include "dataaccess/CAssemblyCustomService.h"

#include "codes/EntityTypes.h"

CAssemblyCustomService::CAssemblyCustomService()
    : CStandardItemService<IAssembly, CAssemblyService>(EntityType::Assembly)
{
}

bool CAssemblyCustomService::getByProjectIdStandard(IDatabase* database, int id, Sink& sink)
{
    // The flag is the whole difference between the Standard and NotStandard queries: true here,
    // false there.
    return getByParent(database, "project_id", id, true, sink);
}

bool CAssemblyCustomService::getByProjectIdStandard(int id, Sink& sink)
{
    // Passing db selects the overload with a database, so this does not call itself.
    return withDefault([&](IDatabase* db) { return getByProjectIdStandard(db, id, sink); });
}

bool CAssemblyCustomService::getByProjectIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "project_id", id, false, sink);
}

bool CAssemblyCustomService::getByProjectIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByProjectIdNotStandard(db, id, sink); });
}

void CAssemblyCustomService::detachFromParents(IAssembly& element)
{
    // project_id is the one parent column of an assembly, so a single reset detaches it.
    element.setProjectId(0);
}
