// The database service of the doors.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IDoor.h"

class CDoorService : public CTableService<IDoor>
{
  public:
    CDoorService();

    // Every door of the assembly, standard or not, in id order.
    bool getByAssemblyId(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyId(int id, Sink& sink);
};
