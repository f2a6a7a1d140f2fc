// Loads the children of each visited entity, passing the notify flag down.
#include "model/LoadChildrenDelegate.h"

#include "dataaccess/IEntity.h"

LoadChildrenDelegate::LoadChildrenDelegate(IDatabase* database, bool notify)
    : m_database(database), m_notify(notify)
{
}

bool LoadChildrenDelegate::visit(IEntity* entity)
{
    return entity && entity->loadChildren(m_database, m_notify);
}
