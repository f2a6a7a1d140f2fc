// Marks the material of every board, edging and surfacing it is shown as used.
#pragma once

#include "model/IItemDelegate.h"

#include <map>

class CollectUsedMaterialsDelegate : public IItemDelegate
{
  public:
    explicit CollectUsedMaterialsDelegate(std::map<int, bool>* used) : m_used(used) {}
    bool visit(IEntity* entity) override;

  private:
    std::map<int, bool>* m_used;
};
