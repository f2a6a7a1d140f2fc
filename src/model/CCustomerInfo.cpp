// The customer record of a project.
#include "model/CCustomerInfo.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDatabaseServiceManager.h"

EntityType CCustomerInfo::getEntityType() const
{
    return EntityType::CustomerInfo;
}

bool CCustomerInfo::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::CustomerInfoService()->deleteById(database, getDatabaseId());
}

bool CCustomerInfo::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::CustomerInfoService()->save(database, *this);
}

bool CCustomerInfo::prepareForImport(ImportNameMap&)
{
    return true;
}

ICustomerInfo* CCustomerInfo::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CCustomerInfo(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
