// The database service of the drawers.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IDrawer.h"

class CDrawerService : public CTableService<IDrawer>
{
  public:
    CDrawerService();

    // Every drawer of the assembly, standard or not, in id order.
    bool getByAssemblyId(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyId(int id, Sink& sink);
};
