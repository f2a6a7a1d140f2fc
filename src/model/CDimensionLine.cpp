// A dimension line of a dimension drawing.
#include "model/CDimensionLine.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionLineService.h"

CDimensionLine::CDimensionLine(const CDimensionLine& other)
    : CEntityBase<IDimensionLine>(other), IClonable<IDimensionLine>(), m_drawingId(other.m_drawingId),
      m_firstPoint(other.m_firstPoint), m_secondPoint(other.m_secondPoint),
      m_orientation(other.m_orientation), m_offset(other.m_offset), m_first(other.m_first),
      m_second(other.m_second), m_firstClass(other.m_firstClass), m_secondClass(other.m_secondClass)
{
}

EntityType CDimensionLine::getEntityType() const
{
    return EntityType::DimensionLine;
}

ItemKind CDimensionLine::getItemKind() const
{
    return ItemKind::DimensionLine;
}

bool CDimensionLine::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::DimensionLineService()->deleteById(database, getDatabaseId());
}

bool CDimensionLine::save(IDatabase* database, int drawingId, EntityType)
{
    setDimensionDrawingId(drawingId);
    return CDatabaseServiceManager::DimensionLineService()->save(database, *this);
}

bool CDimensionLine::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

void CDimensionLine::setFirstKind(int value)
{
    m_first.itemKind = kindFromValue<ItemKind>(value);
    m_first.itemLevelCount = itemLevelCountOf(m_first.itemKind);
}

void CDimensionLine::setSecondKind(int value)
{
    m_second.itemKind = kindFromValue<ItemKind>(value);
    m_second.itemLevelCount = itemLevelCountOf(m_second.itemKind);
}

void CDimensionLine::storeReference(const ItemIdentifier& identifier, AttributeIdentifier& reference,
                                    int& referenceClass)
{
    reference = AttributeIdentifier::fromAttributePart(identifier);
    reference.path = identifier.path;
    referenceClass = identifier.getIdentifierClass();
}

std::unique_ptr<ItemIdentifier> CDimensionLine::makeReference(const AttributeIdentifier& reference,
                                                              int referenceClass)
{
    std::unique_ptr<ItemIdentifier> result;
    switch (referenceClass)
    {
    case ItemIdentifier::AttributeClass:
        result = std::make_unique<AttributeIdentifier>(reference);
        break;
    case ItemIdentifier::FaceClass:
        result = std::make_unique<FaceIdentifier>(static_cast<const FaceIdentifier&>(reference));
        break;
    default:
        result = std::make_unique<ItemIdentifier>(static_cast<const ItemIdentifier&>(reference));
        break;
    }
    return result;
}

void CDimensionLine::setFirstReference(const ItemIdentifier& identifier, int point)
{
    storeReference(identifier, m_first, m_firstClass);
    m_firstPoint = point;
}

void CDimensionLine::setSecondReference(const ItemIdentifier& identifier, int point)
{
    storeReference(identifier, m_second, m_secondClass);
    m_secondPoint = point;
}

std::unique_ptr<ItemIdentifier> CDimensionLine::getFirstReference(int& point) const
{
    point = m_firstPoint;
    return makeReference(m_first, m_firstClass);
}

std::unique_ptr<ItemIdentifier> CDimensionLine::getSecondReference(int& point) const
{
    point = m_secondPoint;
    return makeReference(m_second, m_secondClass);
}

IDimensionLine* CDimensionLine::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CDimensionLine(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
