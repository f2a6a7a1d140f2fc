// The database service of the assemblies.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IAssembly.h"

class CAssemblyService : public CTableService<IAssembly>
{
  public:
    CAssemblyService();

    // The project's own (not standard) assemblies, in id order.
    bool getByProjectId(IDatabase* database, int id, Sink& sink);
    bool getByProjectId(int id, Sink& sink);
};
