// Deletes each visited entity with its whole subtree from the database.
#include "model/DeleteWithChildrenDelegate.h"

#include "dataaccess/IEntity.h"

DeleteWithChildrenDelegate::DeleteWithChildrenDelegate(IDatabase* database) : m_database(database) {}

bool DeleteWithChildrenDelegate::visit(IEntity* entity)
{
    return entity && entity->deleteFromDatabase(m_database);
}
