// The drawers of an assembly.
#pragma once

#include "dataaccess/IDrawer.h"
#include "model/CMixinCollection.h"

class CDrawer;

class CDrawerMixinCollection : public CMixinCollection<IDrawer, CDrawer>
{
  public:
    explicit CDrawerMixinCollection(IEntity* owner) : CMixinCollection<IDrawer, CDrawer>(owner) {}
};
