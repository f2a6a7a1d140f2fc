// The custom queries of boards: by parent with or without the standard items, and the standard
// boards themselves.
#pragma once

#include "dataaccess/CBoardService.h"
#include "dataaccess/CStandardItemService.h"

class CBoardCustomService : public CStandardItemService<IBoard, CBoardService>
{
  public:
    CBoardCustomService();

    // The boards of a parent that are (Standard) or are not (NotStandard) standard items, in id order.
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
    bool getByHardwareIdStandard(IDatabase* database, int id, Sink& sink);
    bool getByHardwareIdStandard(int id, Sink& sink);
    bool getByHardwareIdNotStandard(IDatabase* database, int id, Sink& sink);
    bool getByHardwareIdNotStandard(int id, Sink& sink);

  protected:
    void detachFromParents(IBoard& element) override;
};
