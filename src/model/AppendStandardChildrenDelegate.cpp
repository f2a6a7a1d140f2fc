// Appends the standard children of each visited entity to a standard-item set.
#include "model/AppendStandardChildrenDelegate.h"

#include "dataaccess/IEntity.h"

AppendStandardChildrenDelegate::AppendStandardChildrenDelegate(IDatabase* database,
                                                               StandardItemCollections& standardItems)
    : m_database(database), m_standardItems(standardItems)
{
}

bool AppendStandardChildrenDelegate::visit(IEntity* entity)
{
    return entity && entity->loadStandardChildren(m_database, m_standardItems);
}
