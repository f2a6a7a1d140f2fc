// The database service of the projects.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IProject.h"

class CProjectService : public CTableService<IProject>
{
  public:
    CProjectService();

    // The customer's projects, in id order.
    bool getByCustomerInfoId(IDatabase* database, int id, Sink& sink);
    bool getByCustomerInfoId(int id, Sink& sink);
};
