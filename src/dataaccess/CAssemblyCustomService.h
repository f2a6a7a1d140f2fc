// The custom queries of assemblys: by parent with or without the standard items, and the standard
// assemblys themselves.
#pragma once

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CStandardItemService.h"

class CAssemblyCustomService : public CStandardItemService<IAssembly, CAssemblyService>
{
  public:
    CAssemblyCustomService();

    // The project's own assemblies (those that are not standard items), as CAssemblyService::getByProjectId.
    using CAssemblyService::getByProjectId;
    // The assemblys of a parent that are (Standard) or are not (NotStandard) standard items, in id order.
    bool getByProjectIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByProjectIdStandard(int id, Sink& sink);
    bool getByProjectIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByProjectIdNotStandard(int id, Sink& sink);

  protected:
    void detachFromParents(IAssembly& element) override;
};
