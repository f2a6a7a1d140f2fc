// The database service of the machines table.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IMachines.h"

class CMachinesService : public CTableService<IMachines>
{
  public:
    CMachinesService();
};
