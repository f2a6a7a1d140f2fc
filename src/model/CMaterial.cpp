// One entry of the material list, with its code limits.
#include "model/CMaterial.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"

#include <QtGlobal>

CMaterial::CMaterial(const CMaterial& other) : CEntityBase<IMaterial>(other), IClonable<IMaterial>()
{
    setDatabaseId(other.getDatabaseId());
    setMaterialGroup(other.getMaterialGroup());
    setMaterialType(other.getMaterialType());
    setName(other.getName());
    setGrainDirection(other.getGrainDirection());
    setTextureId(other.getTextureId());
    setTransparency(other.getTransparency());
    setMetrics(other.getMetrics());
    setSize(other.getSize());
    setUnits(other.getUnits());
    setCostPerUnits(other.getCostPerUnits());
    setCurrencyUnits(other.getCurrencyUnits());
    setCostUpdateDate(other.getCostUpdateDate());
    setUnitsOnHand(other.getUnitsOnHand());
    setSupplier(other.getSupplier());
    setNotes(other.getNotes());
}

EntityType CMaterial::getEntityType() const
{
    return EntityType::Material;
}

bool CMaterial::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::MaterialService()->deleteById(database, getDatabaseId());
}

bool CMaterial::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::MaterialService()->save(database, *this);
}

bool CMaterial::prepareForImport(ImportNameMap&)
{
    setDatabaseId(0);
    return true;
}

int CMaterial::limitCode(const char* what, int value, int highest) const
{
    if (value >= 0 && value <= highest)
        return value;
    const int kept = value > highest ? highest : value;
    // Values from the material screens are always in range: anything else comes from stored data.
    qWarning("Material %d \"%s\": %s code %d is outside 0-%d and is kept as %d.", getDatabaseId(),
             m_name.c_str(), what, value, highest, kept);
    return kept;
}

void CMaterial::setMaterialGroup(int value)
{
    m_materialGroup = limitCode("group", value, kMaxMaterialGroup);
}

void CMaterial::setMaterialType(int value)
{
    m_materialType = limitCode("type", value, kMaxMaterialType);
}

void CMaterial::setGrainDirection(int value)
{
    m_grainDirection = limitCode("grain direction", value, kMaxGrainDirection);
}

void CMaterial::setMetrics(int value)
{
    m_metrics = limitCode("metrics", value, kMaxMetrics);
}

void CMaterial::setSize(const double* values)
{
    if (!values)
        return;
    for (int i = 0; i < 3; ++i)
        m_size[i] = values[i];
}

void CMaterial::setUnits(int value)
{
    m_units = limitCode("units", value, kMaxUnits);
}

void CMaterial::setCurrencyUnits(int value)
{
    m_currency = limitCode("currency", value, kMaxCurrency);
}

IMaterial* CMaterial::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CMaterial(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
