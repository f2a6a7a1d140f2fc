// The columns of the edging table and the reads by parent.
#include "dataaccess/CEdgingService.h"

CEdgingService::CEdgingService()
    : CTableService<IEdging>(
          "edging", &IEntityFactory::createEdging,
          {binding::reference("material_id", &IEdging::getMaterialId, &IEdging::setMaterialId),
           binding::real("edging_value", &IEdging::getValue, &IEdging::setValue)})
{
}
