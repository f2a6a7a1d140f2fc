// Prepares each visited entity for the project import; the walk goes on whatever an entity answers.
#include "model/traverseWithChildrenDelegate.h"

#include "dataaccess/IEntity.h"

traverseWithChildrenDelegate::traverseWithChildrenDelegate(ImportNameMap& context) : m_context(context) {}

bool traverseWithChildrenDelegate::visit(IEntity* entity)
{
    if (entity)
        entity->prepareForImport(m_context);
    return true;
}
