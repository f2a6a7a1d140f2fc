// The dimension drawings of one element of the design.
#pragma once

#include "dataaccess/CDimensionDrawingService.h"

class CDimensionDrawingCustomService : public CDimensionDrawingService
{
  public:
    // Adds the drawings stored for the owner (a project, assembly, door, drawer, hardware item or
    // board, as its parent when they were saved) to the sink, in id order. An owner that is not
    // stored has none.
    bool getByItemIdentifier(IDatabase* database, const IEntity* owner, Sink& sink);
    bool getByItemIdentifier(const IEntity* owner, Sink& sink);
};
