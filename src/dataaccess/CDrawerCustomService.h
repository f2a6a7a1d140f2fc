// The custom queries of drawers: by parent with or without the standard items, and the standard
// drawers themselves.
#pragma once

#include "dataaccess/CDrawerService.h"
#include "dataaccess/CStandardItemService.h"

class CDrawerCustomService : public CStandardItemService<IDrawer, CDrawerService>
{
  public:
    CDrawerCustomService();

    // The drawers of a parent that are (Standard) or are not (NotStandard) standard items, in id order.
    bool getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdStandard(int id, Sink& sink);
    bool getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdNotStandard(int id, Sink& sink);

  protected:
    void detachFromParents(IDrawer& element) override;
};
