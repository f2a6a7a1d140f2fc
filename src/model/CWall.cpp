// One wall of a project's room.
#include "model/CWall.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CWallService.h"

CWall::CWall(const CWall& other) : CEntityBase<IWall>(other), IClonable<IWall>()
{
    copyProperties(other);
}

void CWall::copyProperties(const IWall& other)
{
    setDatabaseId(other.getDatabaseId());
    setProjectId(other.getProjectId());
    setStartWidth(other.getStartWidth());
    setStartDepth(other.getStartDepth());
    setEndWidth(other.getEndWidth());
    setEndDepth(other.getEndDepth());
    setName(other.getName());
    setNotes(other.getNotes());
}

EntityType CWall::getEntityType() const
{
    return EntityType::Wall;
}

bool CWall::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::WallService()->deleteById(database, getDatabaseId());
}

bool CWall::save(IDatabase* database, int projectId, EntityType)
{
    setProjectId(projectId);
    return CDatabaseServiceManager::WallService()->save(database, *this);
}

bool CWall::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

IWall* CWall::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CWall(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
