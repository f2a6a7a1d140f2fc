// One vertex of a board's outline.
#include "model/CControlPoint.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CDatabaseServiceManager.h"

CControlPoint::CControlPoint(const CControlPoint& other)
    : CEntityBase<IControlPoint>(), IClonable<IControlPoint>()
{
    setDatabaseId(other.getDatabaseId());
    setBoardId(other.getBoardId());
    setX(other.getX());
    setY(other.getY());
    setTangent1X(other.getTangent1X());
    setTangent1Y(other.getTangent1Y());
    setTangent2X(other.getTangent2X());
    setTangent2Y(other.getTangent2Y());
    setHasTangent2(other.hasTangent2());
    setHasTangent1(other.hasTangent1());
}

EntityType CControlPoint::getEntityType() const
{
    return EntityType::ControlPoint;
}

bool CControlPoint::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::ControlPointService()->deleteById(database, getDatabaseId());
}

bool CControlPoint::save(IDatabase* database, int boardId, EntityType)
{
    setBoardId(boardId);
    return CDatabaseServiceManager::ControlPointService()->save(database, *this);
}

bool CControlPoint::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

IControlPoint* CControlPoint::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CControlPoint(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
