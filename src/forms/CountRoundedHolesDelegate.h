// Counts the round holes among the entities it visits.
#pragma once

#include "model/IItemDelegate.h"

class CountRoundedHolesDelegate : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override;
    int count() const { return m_count; }

  private:
    int m_count = 0;
};
