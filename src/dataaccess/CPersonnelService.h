// The database service of the personnel table.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IPersonnel.h"

class CPersonnelService : public CTableService<IPersonnel>
{
  public:
    CPersonnelService();
};
