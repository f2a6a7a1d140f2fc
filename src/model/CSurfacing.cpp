// The surfacing record of a board face.
#include "model/CSurfacing.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CSurfacingService.h"
#include "model/ImportNameMapHooks.h"

CSurfacing::CSurfacing(const CSurfacing& other) : CEntityBase<ISurfacing>(), IClonable<ISurfacing>()
{
    assign(other);
}

void CSurfacing::assign(const CSurfacing& other)
{
    setDatabaseId(other.getDatabaseId());
    setMaterialId(other.getMaterialId());
    setOrientation(other.getOrientation());
}

EntityType CSurfacing::getEntityType() const
{
    return EntityType::Surfacing;
}

bool CSurfacing::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    return CDatabaseServiceManager::SurfacingService()->deleteById(database, getDatabaseId());
}

bool CSurfacing::save(IDatabase* database, int, EntityType)
{
    return CDatabaseServiceManager::SurfacingService()->save(database, *this);
}

bool CSurfacing::prepareForImport(ImportNameMap& context)
{
    setMaterialId(importhooks::remapImportedMaterial(context, getMaterialId()));
    setDatabaseId(0);
    return true;
}

ISurfacing* CSurfacing::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CSurfacing(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
