// An outline point of a slanted board as it was before slanting.
#include "model/CNonslantedControlPoint.h"
#include "codes/KindValue.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "model/CControlPoint.h"
#include "model/IItemDelegate.h"

CNonslantedControlPoint::CNonslantedControlPoint(const CNonslantedControlPoint& other)
    : CEntityBase<INonslantedControlPoint>(other), IClonable<INonslantedControlPoint>(),
      m_slantingDataId(other.m_slantingDataId), m_index(other.m_index),
      m_controlPointId(other.m_controlPointId)
{
}

CNonslantedControlPoint::~CNonslantedControlPoint()
{
    delete m_controlPoint;
}

EntityType CNonslantedControlPoint::getEntityType() const
{
    return EntityType::NonslantedControlPoint;
}

void CNonslantedControlPoint::setControlPoint(CControlPoint* point)
{
    if (m_controlPoint != point)
        delete m_controlPoint;
    m_controlPoint = point;
    m_controlPointId = point ? point->getDatabaseId() : 0;
}

void CNonslantedControlPoint::resetDatabaseIds()
{
    setDatabaseId(0);
    if (m_controlPoint)
        m_controlPoint->setDatabaseId(0);
    m_controlPointId = 0;
}

bool CNonslantedControlPoint::loadChildren(IDatabase* database, bool)
{
    if (m_controlPointId == 0)
        return true;
    bool found = false;
    IControlPoint* loaded =
        CDatabaseServiceManager::ControlPointService()->getById(database, m_controlPointId, found);
    auto* point = dynamic_cast<CControlPoint*>(loaded);
    if (!point)
        delete loaded;
    if (!found || !point)
        return false;
    setControlPoint(point);
    return true;
}

bool CNonslantedControlPoint::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (m_controlPoint)
    {
        if (!m_controlPoint->deleteFromDatabase(database))
            return false;
        setControlPoint(nullptr);
    }
    return CDatabaseServiceManager::NonslantedControlPointService()->deleteById(database, getDatabaseId());
}

bool CNonslantedControlPoint::save(IDatabase* database, int slantingDataId, EntityType)
{
    if (m_controlPoint)
    {
        // The copy belongs to no board: its board id stays empty.
        if (!m_controlPoint->save(database, 0, EntityType::None))
            return false;
        m_controlPointId = m_controlPoint->getDatabaseId();
    }
    setSlantingDataId(slantingDataId);
    return CDatabaseServiceManager::NonslantedControlPointService()->save(database, *this);
}

bool CNonslantedControlPoint::prepareForImport(ImportNameMap& context)
{
    if (m_controlPoint)
        m_controlPoint->prepareForImport(context);
    m_controlPointId = 0;
    setDatabaseId(0);
    return true;
}

bool CNonslantedControlPoint::traverse(IItemDelegate* delegate)
{
    if (m_controlPoint && delegate)
        delegate->visit(m_controlPoint);
    return true;
}

INonslantedControlPoint* CNonslantedControlPoint::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CNonslantedControlPoint(*this);
    if (!keepDatabaseIds)
    {
        copy->setDatabaseId(0);
        copy->m_controlPointId = 0;
    }
    if (m_controlPoint)
        copy->setControlPoint(dynamic_cast<CControlPoint*>(m_controlPoint->clone(deep, keepDatabaseIds)));
    return copy;
}
