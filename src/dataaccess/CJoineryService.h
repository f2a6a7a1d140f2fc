// The database service of the joineries of board edges.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IJoinery.h"

class CJoineryService : public CTableService<IJoinery>
{
  public:
    CJoineryService();
};
