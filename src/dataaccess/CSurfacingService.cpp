// The columns of the surfacing table and the reads by parent.
#include "dataaccess/CSurfacingService.h"

CSurfacingService::CSurfacingService()
    : CTableService<ISurfacing>(
          "surfacing", &IEntityFactory::createSurfacing,
          {binding::reference("material_id", &ISurfacing::getMaterialId, &ISurfacing::setMaterialId),
           binding::integer("surfacing_orientation", &ISurfacing::getOrientation, &ISurfacing::setOrientation)})
{
}
