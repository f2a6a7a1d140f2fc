// The doors of an assembly.
#pragma once

#include "dataaccess/IDoor.h"
#include "model/CMixinCollection.h"

class CDoor;

class CDoorMixinCollection : public CMixinCollection<IDoor, CDoor>
{
  public:
    explicit CDoorMixinCollection(IEntity* owner) : CMixinCollection<IDoor, CDoor>(owner) {}
};
