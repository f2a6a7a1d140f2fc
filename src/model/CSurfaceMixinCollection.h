// The two surfaces of a board.
#pragma once

#include "dataaccess/ISurface.h"
#include "model/CMixinCollection.h"

class CSurface;

class CSurfaceMixinCollection : public CMixinCollection<ISurface, CSurface>
{
  public:
    explicit CSurfaceMixinCollection(IEntity* owner) : CMixinCollection<ISurface, CSurface>(owner) {}
};
