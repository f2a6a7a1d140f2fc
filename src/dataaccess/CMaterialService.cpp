// The columns of the material table and the reads by parent.
#include "dataaccess/CMaterialService.h"

CMaterialService::CMaterialService()
    : CTableService<IMaterial>(
          "material", &IEntityFactory::createMaterial,
          {binding::integer("material_material_group", &IMaterial::getMaterialGroup,
                            &IMaterial::setMaterialGroup),
           binding::integer("material_material_type", &IMaterial::getMaterialType,
                            &IMaterial::setMaterialType),
           binding::text("material_material_name", &IMaterial::getName, &IMaterial::setName),
           binding::integer("material_material_grain_direction", &IMaterial::getGrainDirection,
                            &IMaterial::setGrainDirection),
           binding::reference("texture_id", &IMaterial::getTextureId, &IMaterial::setTextureId),
           binding::integer("material_material_transparency", &IMaterial::getTransparency,
                            &IMaterial::setTransparency),
           binding::integer("material_metrics", &IMaterial::getMetrics, &IMaterial::setMetrics),
           binding::triple("material_thickness", "material_width", "material_length", &IMaterial::getSize,
                           &IMaterial::setSize),
           binding::integer("material_units", &IMaterial::getUnits, &IMaterial::setUnits),
           binding::real("material_cost_per_units", &IMaterial::getCostPerUnits, &IMaterial::setCostPerUnits),
           binding::integer("material_currency_units", &IMaterial::getCurrencyUnits,
                            &IMaterial::setCurrencyUnits),
           binding::date("material_cost_last_update_date", &IMaterial::getCostUpdateDate,
                         &IMaterial::setCostUpdateDate),
           binding::integer("material_units_on_hand", &IMaterial::getUnitsOnHand, &IMaterial::setUnitsOnHand),
           binding::text("material_supplier", &IMaterial::getSupplier, &IMaterial::setSupplier),
           binding::text("material_material_notes", &IMaterial::getNotes, &IMaterial::setNotes)})
{
}
