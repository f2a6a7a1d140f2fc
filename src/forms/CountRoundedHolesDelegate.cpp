// Round hole count.
#include "forms/CountRoundedHolesDelegate.h"

#include "model/CHole.h"

bool CountRoundedHolesDelegate::visit(IEntity* entity)
{
    if (auto* hole = dynamic_cast<CHole*>(entity))
        if (hole->isRound())
            ++m_count;
    return true;
}
