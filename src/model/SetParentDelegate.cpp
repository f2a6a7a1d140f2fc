// Makes one entity the parent of each visited entity.
#include "model/SetParentDelegate.h"

#include "dataaccess/IEntity.h"

SetParentDelegate::SetParentDelegate(IEntity* parent) : m_parent(parent) {}

bool SetParentDelegate::visit(IEntity* entity)
{
    if (entity)
        entity->setParent(m_parent);
    return true;
}
