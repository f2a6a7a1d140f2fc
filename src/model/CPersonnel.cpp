// One entry of the shop's personnel table.
#include "model/CPersonnel.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CPersonnelService.h"

EntityType CPersonnel::getEntityType() const
{
    return EntityType::Personnel;
}

bool CPersonnel::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::PersonnelService()->deleteById(database, getDatabaseId());
}

bool CPersonnel::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::PersonnelService()->save(database, *this);
}

bool CPersonnel::prepareForImport(ImportNameMap&)
{
    return true;
}

IPersonnel* CPersonnel::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CPersonnel(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
