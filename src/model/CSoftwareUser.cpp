// The shop's own general information record.
#include "model/CSoftwareUser.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CSoftwareUserService.h"

EntityType CSoftwareUser::getEntityType() const
{
    return EntityType::SoftwareUser;
}

bool CSoftwareUser::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::SoftwareUserService()->deleteById(database, getDatabaseId());
}

bool CSoftwareUser::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::SoftwareUserService()->save(database, *this);
}

bool CSoftwareUser::prepareForImport(ImportNameMap&)
{
    return true;
}

ISoftwareUser* CSoftwareUser::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CSoftwareUser(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
