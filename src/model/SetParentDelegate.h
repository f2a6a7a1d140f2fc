// Makes one entity the parent of each visited entity.
#pragma once

#include "model/IItemDelegate.h"

class SetParentDelegate : public IItemDelegate
{
  public:
    explicit SetParentDelegate(IEntity* parent);
    bool visit(IEntity* entity) override;

  private:
    IEntity* m_parent;
};
