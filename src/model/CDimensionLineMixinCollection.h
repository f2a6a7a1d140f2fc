// The dimension lines of a dimension drawing.
#pragma once

#include "dataaccess/IDimensionLine.h"
#include "model/CMixinCollection.h"

class CDimensionLine;

class CDimensionLineMixinCollection : public CMixinCollection<IDimensionLine, CDimensionLine>
{
  public:
    explicit CDimensionLineMixinCollection(IEntity* owner)
        : CMixinCollection<IDimensionLine, CDimensionLine>(owner)
    {
    }
};
