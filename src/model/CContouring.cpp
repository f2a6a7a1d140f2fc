// The profile record of a board edge or a hole rim.
#include "model/CContouring.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CDatabaseServiceManager.h"

CContouring::CContouring(const CContouring& other) : CEntityBase<IContouring>(), IClonable<IContouring>()
{
    setDatabaseId(other.getDatabaseId());
    setFirstReal(other.getFirstReal());
    setHorizontalOffset(other.getHorizontalOffset());
    setLength(other.getLength());
    setFlippedX(other.isFlippedX());
    setFlippedY(other.isFlippedY());
    setNotes(other.getNotes());
    setParameters(other.getParameters());
    setMachine(other.getMachine());
    setContourType(other.getContourType());
}

EntityType CContouring::getEntityType() const
{
    return EntityType::Contouring;
}

bool CContouring::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::ContouringService()->deleteById(database, getDatabaseId());
}

bool CContouring::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::ContouringService()->save(database, *this);
}

bool CContouring::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

IContouring* CContouring::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CContouring(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
