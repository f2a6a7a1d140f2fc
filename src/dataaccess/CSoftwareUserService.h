// The database service of the shop's general information (software_user).
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ISoftwareUser.h"

class CSoftwareUserService : public CTableService<ISoftwareUser>
{
  public:
    CSoftwareUserService();
};
