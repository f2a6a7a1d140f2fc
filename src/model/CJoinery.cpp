// The joinery record of a board edge.
#include "model/CJoinery.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CJoineryService.h"

CJoinery::CJoinery(const CJoinery& other) : CEntityBase<IJoinery>(other), IClonable<IJoinery>()
{
    copyProperties(other);
}

void CJoinery::copyProperties(const IJoinery& other)
{
    setDatabaseId(other.getDatabaseId());
    setFirstReal(other.getFirstReal());
    setHorizontalOffset(other.getHorizontalOffset());
    setLength(other.getLength());
    setVerticalOffset(other.getVerticalOffset());
    setHeight(other.getHeight());
    setCenteredHorizontally(other.isCenteredHorizontally());
    setCenteredVertically(other.isCenteredVertically());
    setNotes(other.getNotes());
    setDimensions(other.getDimensions());
    setMachine(other.getMachine());
    setJoineryType(other.getJoineryType());
    // A copy is the same joint, so it keeps the stored label too.
    setLabel(other.getLabel());
}

EntityType CJoinery::getEntityType() const
{
    return EntityType::Joinery;
}

bool CJoinery::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::JoineryService()->deleteById(database, getDatabaseId());
}

bool CJoinery::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::JoineryService()->save(database, *this);
}

bool CJoinery::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

IJoinery* CJoinery::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CJoinery(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
