// The custom queries of boards.
#include "dataaccess/CBoardCustomService.h"

#include "codes/EntityTypes.h"

// The entity type tells the shared base which kind of item it serves; it must fit the IBoard and
// CBoardService template arguments.
CBoardCustomService::CBoardCustomService() : CStandardItemService<IBoard, CBoardService>(EntityType::Board) {}

// The queries by parent differ in two things: the column naming the parent, and the flag, true for
// standard boards and false for the others. Together the two variants split a parent's boards
// without overlap.
bool CBoardCustomService::getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, true, sink);
}

bool CBoardCustomService::getByAssemblyIdStandard(int id, Sink& sink)
{
    // The db argument selects the overload with a database; without it this method would call
    // itself without end.
    return withDefault([&](IDatabase* db) { return getByAssemblyIdStandard(db, id, sink); });
}

bool CBoardCustomService::getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "assembly_id", id, false, sink);
}

bool CBoardCustomService::getByAssemblyIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyIdNotStandard(db, id, sink); });
}

bool CBoardCustomService::getByDoorIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "door_id", id, true, sink);
}

bool CBoardCustomService::getByDoorIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorIdStandard(db, id, sink); });
}

// Matches the board's own door_id, so boards that are tied to the door's hardware by hardware_id
// have to be read through the hardware queries.
bool CBoardCustomService::getByDoorIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "door_id", id, false, sink);
}

bool CBoardCustomService::getByDoorIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorIdNotStandard(db, id, sink); });
}

bool CBoardCustomService::getByDrawerIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "drawer_id", id, true, sink);
}

bool CBoardCustomService::getByDrawerIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerIdStandard(db, id, sink); });
}

bool CBoardCustomService::getByDrawerIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "drawer_id", id, false, sink);
}

bool CBoardCustomService::getByDrawerIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerIdNotStandard(db, id, sink); });
}

bool CBoardCustomService::getByHardwareIdStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "hardware_id", id, true, sink);
}

bool CBoardCustomService::getByHardwareIdStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByHardwareIdStandard(db, id, sink); });
}

bool CBoardCustomService::getByHardwareIdNotStandard(IDatabase* database, int id, Sink& sink)
{
    return getByParent(database, "hardware_id", id, false, sink);
}

bool CBoardCustomService::getByHardwareIdNotStandard(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByHardwareIdNotStandard(db, id, sink); });
}

// A board row has four parent columns, and all four are reset because any of them may be the one
// in use. If hardware_id were left at 12, say, the board would still carry that parent after being
// detached. The slanting data and material references are not parents and stay as they are.
void CBoardCustomService::detachFromParents(IBoard& element)
{
    element.setAssemblyId(0);
    element.setDoorId(0);
    element.setDrawerId(0);
    element.setHardwareId(0);
}
