// The non-slanted control points of a board's slanting data, in key order.
#pragma once

#include "dataaccess/INonslantedControlPoint.h"
#include "model/CMixinCollection.h"

class CNonslantedControlPoint;

class CNonslantedControlPointMixinCollection
    : public CMixinCollection<INonslantedControlPoint, CNonslantedControlPoint>
{
  public:
    using Base = CMixinCollection<INonslantedControlPoint, CNonslantedControlPoint>;
    explicit CNonslantedControlPointMixinCollection(IEntity* owner) : Base(owner) {}
    using Base::add;
    // Adds under the next free key; returns the key.
    int add(INonslantedControlPoint* point) { return Base::add(point, -1); }
};
