// The database service of the edge and hole profiles.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IContouring.h"

class CContouringService : public CTableService<IContouring>
{
  public:
    CContouringService();
};
