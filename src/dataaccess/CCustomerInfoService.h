// The database service of the customer records.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ICustomerInfo.h"

class CCustomerInfoService : public CTableService<ICustomerInfo>
{
  public:
    CCustomerInfoService();
};
