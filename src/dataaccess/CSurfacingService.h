// The database service of the surfacings of board faces.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ISurfacing.h"

class CSurfacingService : public CTableService<ISurfacing>
{
  public:
    CSurfacingService();
};
