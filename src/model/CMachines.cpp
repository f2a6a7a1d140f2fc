// One entry of the shop's machine table.
#include "model/CMachines.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMachinesService.h"

EntityType CMachines::getEntityType() const
{
    return EntityType::Machines;
}

bool CMachines::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::MachinesService()->deleteById(database, getDatabaseId());
}

bool CMachines::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::MachinesService()->save(database, *this);
}

bool CMachines::prepareForImport(ImportNameMap&)
{
    return true;
}

IMachines* CMachines::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CMachines(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
