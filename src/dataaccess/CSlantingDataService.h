// The database service of the slants of boards.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ISlantingData.h"

class CSlantingDataService : public CTableService<ISlantingData>
{
  public:
    CSlantingDataService();
};
