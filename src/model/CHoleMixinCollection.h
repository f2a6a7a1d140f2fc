// The holes of an edge or a surface; the owner may replace how a hole is added.
#pragma once

#include "dataaccess/IHole.h"
#include "model/CMixinCollection.h"

class CHole;

class CHoleMixinCollection : public CMixinCollection<IHole, CHole>
{
  public:
    using Base = CMixinCollection<IHole, CHole>;
    explicit CHoleMixinCollection(IEntity* owner) : Base(owner) {}

    // Sets the hole's parent to the owner and adds it under the key (-1: the next free key).
    virtual int add(IHole* hole, int key) { return Base::add(hole, key); }
};
