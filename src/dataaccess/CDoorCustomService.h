// The custom queries of doors: by parent with or without the standard items, and the standard
// doors themselves.
#pragma once

#include "dataaccess/CDoorService.h"
#include "dataaccess/CStandardItemService.h"

class CDoorCustomService : public CStandardItemService<IDoor, CDoorService>
{
  public:
    CDoorCustomService();

    // The doors of a parent that are (Standard) or are not (NotStandard) standard items, in id order.
    bool getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdStandard(int id, Sink& sink);
    bool getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdNotStandard(int id, Sink& sink);

  protected:
    void detachFromParents(IDoor& element) override;
};
