// The columns of the personnel table and the reads by parent.
#include "dataaccess/CPersonnelService.h"

CPersonnelService::CPersonnelService()
    : CTableService<IPersonnel>(
          "personnel", &IEntityFactory::createPersonnel,
          {binding::text("personnel_personnel_name", &IPersonnel::getName, &IPersonnel::setName),
           binding::real("personnel_hourly_cost", &IPersonnel::getHourlyCost, &IPersonnel::setHourlyCost)})
{
}
