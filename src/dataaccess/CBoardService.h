// The database service of the boards.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IBoard.h"

class CBoardService : public CTableService<IBoard>
{
  public:
    CBoardService();

    // Every board held by the assembly, in id order.
    bool getByAssemblyId(IDatabase* database, int id, Sink& sink);
    bool getByAssemblyId(int id, Sink& sink);
    // Every board held by the door, in id order.
    bool getByDoorId(IDatabase* database, int id, Sink& sink);
    bool getByDoorId(int id, Sink& sink);
    // Every board held by the drawer, in id order.
    bool getByDrawerId(IDatabase* database, int id, Sink& sink);
    bool getByDrawerId(int id, Sink& sink);
    // Every board held by the hardware item, in id order.
    bool getByHardwareId(IDatabase* database, int id, Sink& sink);
    bool getByHardwareId(int id, Sink& sink);
};
