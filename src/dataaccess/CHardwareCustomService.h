// The custom queries of hardware items: by parent with or without the standard items, and the standard
// hardware items themselves.
#pragma once

#include "dataaccess/CHardwareService.h"
#include "dataaccess/CStandardItemService.h"

class CHardwareCustomService : public CStandardItemService<IHardware, CHardwareService>
{
  public:
    CHardwareCustomService();

    // The hardware items of a parent that are (Standard) or are not (NotStandard) standard items, in id
    // order.
    bool getByAssemblyIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdStandard(int id, Sink& sink);
    bool getByAssemblyIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyIdNotStandard(int id, Sink& sink);
    bool getByDoorIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByDoorIdStandard(int id, Sink& sink);
    bool getByDoorIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByDoorIdNotStandard(int id, Sink& sink);
    bool getByDrawerIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByDrawerIdStandard(int id, Sink& sink);
    bool getByDrawerIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByDrawerIdNotStandard(int id, Sink& sink);

  protected:
    void detachFromParents(IHardware& element) override;
};
