// The control points of a board's outline, in key order.
#pragma once

#include "dataaccess/IControlPoint.h"
#include "model/CMixinCollection.h"

class CControlPoint;

class CControlPointMixinCollection : public CMixinCollection<IControlPoint, CControlPoint>
{
  public:
    explicit CControlPointMixinCollection(IEntity* owner)
        : CMixinCollection<IControlPoint, CControlPoint>(owner)
    {
    }
    using CMixinCollection<IControlPoint, CControlPoint>::add;
    // Adds under the next free key; returns the key.
    int add(IControlPoint* point) { return CMixinCollection<IControlPoint, CControlPoint>::add(point, -1); }
};
