// The hardware items of an assembly, door or drawer.
#pragma once

#include "dataaccess/IHardware.h"
#include "model/CMixinCollection.h"

class CHardware;

class CHardwareMixinCollection : public CMixinCollection<IHardware, CHardware>
{
  public:
    explicit CHardwareMixinCollection(IEntity* owner) : CMixinCollection<IHardware, CHardware>(owner) {}
};
