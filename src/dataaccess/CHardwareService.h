// The database service of the hardware items.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IHardware.h"

class CHardwareService : public CTableService<IHardware>
{
  public:
    CHardwareService();

    // Every hardware item held by the assembly, in id order.
    bool getByAssemblyId(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyId(int id, Sink& sink);
    // Every hardware item held by the door, in id order.
    bool getByDoorId(IDatabase* database, int id, Sink& sink);
    bool getByDoorId(int id, Sink& sink);
    // Every hardware item held by the drawer, in id order.
    bool getByDrawerId(IDatabase* database, int id, Sink& sink);
    bool getByDrawerId(int id, Sink& sink);
};
