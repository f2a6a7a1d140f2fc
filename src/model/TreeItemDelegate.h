// Visits an entity with an inner visitor and then walks the entity's own subtree with it, so that the
// inner visitor sees every entity below the start, depth first; never stops the walk.
#pragma once

#include "model/IItemDelegate.h"

class TreeItemDelegate : public IItemDelegate
{
  public:
    explicit TreeItemDelegate(IItemDelegate* inner);
    bool visit(IEntity* entity) override;

  private:
    IItemDelegate* m_inner;
};
