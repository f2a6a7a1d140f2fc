// The edge banding record of a board edge.
#include "model/CEdging.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CEdgingService.h"
#include "model/ImportNameMapHooks.h"

CEdging::CEdging(const CEdging& other) : CEntityBase<IEdging>(), IClonable<IEdging>()
{
    setDatabaseId(other.getDatabaseId());
    setMaterialId(other.getMaterialId());
    setValue(other.getValue());
}

EntityType CEdging::getEntityType() const
{
    return EntityType::Edging;
}

bool CEdging::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::EdgingService()->deleteById(database, getDatabaseId());
}

bool CEdging::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::EdgingService()->save(database, *this);
}

bool CEdging::prepareForImport(ImportNameMap& context)
{
    setMaterialId(importhooks::remapImportedMaterial(context, getMaterialId()));
    setDatabaseId(0);
    return true;
}

IEdging* CEdging::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CEdging(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
