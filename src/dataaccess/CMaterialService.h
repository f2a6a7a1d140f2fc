// The database service of the material list.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IMaterial.h"

class CMaterialService : public CTableService<IMaterial>
{
  public:
    CMaterialService();
};
