// The slant of one board with its non-slanted outline points.
#include "model/CSlantingData.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "dataaccess/CSlantingDataService.h"
#include "model/CNonslantedControlPoint.h"
#include "model/ChildCollectionOperations.h"
#include "model/LoadChildrenDelegate.h"

#include <algorithm>

CSlantingData::CSlantingData()
    : CNonslantedControlPointMixinCollection(this),
      m_childCollections{&CNonslantedControlPointMixinCollection::getCollection()}
{
}

CSlantingData::CSlantingData(const CSlantingData& other)
    : CEntityBase<ISlantingData>(other), IClonable<ISlantingData>(),
      CNonslantedControlPointMixinCollection(this),
      m_childCollections{&CNonslantedControlPointMixinCollection::getCollection()}
{
    copyProperties(other);
}

void CSlantingData::copyProperties(const CSlantingData& other)
{
    setDatabaseId(other.getDatabaseId());
    setReferenceDimension0(other.getReferenceDimension0());
    setReferenceDimension1(other.getReferenceDimension1());
    setReferenceDimension2(other.getReferenceDimension2());
    // The whole code byte, not only what the mode word hands out.
    m_slantedEdgeCode = other.m_slantedEdgeCode;
    m_flag1 = other.m_flag1;
    m_flag2 = other.m_flag2;
    m_flag3 = other.m_flag3;
    setParameterA(other.getParameterA());
    setParameterB(other.getParameterB());
    setBoxMinimum(other.getBoxMinimum());
    setBoxMaximum(other.getBoxMaximum());
}

EntityType CSlantingData::getEntityType() const
{
    return EntityType::SlantingData;
}

std::uint16_t CSlantingData::getModeFlags() const
{
    return static_cast<std::uint16_t>((m_slantedEdgeCode & 3) | (m_flag1 ? 0x100 : 0) |
                                      (m_flag2 ? 0x200 : 0) | (m_flag3 ? 0x400 : 0));
}

void CSlantingData::setModeFlags(std::uint16_t value)
{
    m_slantedEdgeCode = static_cast<std::uint8_t>(value & 0xff);
    m_flag1 = (value & 0x100) != 0;
    m_flag2 = (value & 0x200) != 0;
    m_flag3 = (value & 0x400) != 0;
}

void CSlantingData::setBoxMinimum(const double* values)
{
    if (values)
        std::copy(values, values + 3, m_boxMinimum);
}

void CSlantingData::setBoxMaximum(const double* values)
{
    if (values)
        std::copy(values, values + 3, m_boxMaximum);
}

void CSlantingData::getOriginAndExtent(double origin[3], double extent[3]) const
{
    for (int i = 0; i < 3; ++i)
    {
        if (origin)
            origin[i] = m_boxMinimum[i];
        if (extent)
            extent[i] = m_boxMaximum[i] - m_boxMinimum[i];
    }
}

void CSlantingData::setOriginAndExtent(const double origin[3], const double extent[3])
{
    for (int i = 0; i < 3; ++i)
    {
        m_boxMinimum[i] = origin[i];
        m_boxMaximum[i] = origin[i] + extent[i];
    }
}

Ogre::AxisAlignedBox CSlantingData::getBox() const
{
    const Ogre::Vector3 minimum(static_cast<float>(m_boxMinimum[1]), static_cast<float>(m_boxMinimum[2]),
                                static_cast<float>(m_boxMinimum[0]));
    const Ogre::Vector3 maximum(static_cast<float>(m_boxMaximum[1]), static_cast<float>(m_boxMaximum[2]),
                                static_cast<float>(m_boxMaximum[0]));
    Ogre::AxisAlignedBox box;
    box.setExtents(minimum, maximum);
    return box;
}

void CSlantingData::setBox(const Ogre::AxisAlignedBox& box)
{
    const Ogre::Vector3& minimum = box.getMinimum();
    const Ogre::Vector3& maximum = box.getMaximum();
    m_boxMinimum[0] = minimum.z;
    m_boxMinimum[1] = minimum.x;
    m_boxMinimum[2] = minimum.y;
    m_boxMaximum[0] = maximum.z;
    m_boxMaximum[1] = maximum.x;
    m_boxMaximum[2] = maximum.y;
}

void CSlantingData::resetDatabaseIds()
{
    setDatabaseId(0);
    for (const auto& entry : CNonslantedControlPointMixinCollection::getCollection().items())
        if (auto* point = dynamic_cast<CNonslantedControlPoint*>(entry.second))
        {
            point->resetDatabaseIds();
            point->setSlantingDataId(0);
        }
}

bool CSlantingData::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    if (!CDatabaseServiceManager::NonslantedControlPointService()->getBySlantingDataId(
            database, getDatabaseId(), CNonslantedControlPointMixinCollection::getCollection()))
        return false;
    childops::setParentOfChildren(m_childCollections, this);
    LoadChildrenDelegate load(database, notify);
    return traverseCollections(m_childCollections, &load);
}

bool CSlantingData::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::SlantingDataService()->deleteById(database, getDatabaseId());
}

bool CSlantingData::save(IDatabase* database, int, EntityType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (!CDatabaseServiceManager::SlantingDataService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(),
                                          EntityType::SlantingData);
}

bool CSlantingData::prepareForImport(ImportNameMap& context)
{
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CSlantingData::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

ISlantingData* CSlantingData::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CSlantingData(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
    {
        copy->CNonslantedControlPointMixinCollection::getCollection().cloneFrom(
            CNonslantedControlPointMixinCollection::getCollection(), keepDatabaseIds);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}
