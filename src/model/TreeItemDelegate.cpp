// Visits an entity with an inner visitor and then walks the entity's own subtree with it.
#include "model/TreeItemDelegate.h"

#include "dataaccess/IEntity.h"

TreeItemDelegate::TreeItemDelegate(IItemDelegate* inner) : m_inner(inner) {}

bool TreeItemDelegate::visit(IEntity* entity)
{
    if (!entity || !m_inner)
        return true;
    m_inner->visit(entity);
    entity->traverse(m_inner);
    return true;
}
