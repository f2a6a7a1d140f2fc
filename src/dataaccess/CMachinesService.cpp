// The columns of the machines table and the reads by parent.
#include "dataaccess/CMachinesService.h"

CMachinesService::CMachinesService()
    : CTableService<IMachines>(
          "machines", &IEntityFactory::createMachines,
          {binding::text("machines_machines_name", &IMachines::getName, &IMachines::setName),
           binding::real("machines_hourly_cost", &IMachines::getHourlyCost, &IMachines::setHourlyCost)})
{
}
