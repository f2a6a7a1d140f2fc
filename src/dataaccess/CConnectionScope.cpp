// Opening and closing a connection around one service call.
#include "dataaccess/CConnectionScope.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CStatementCache.h"

CConnectionScope::CConnectionScope(IDatabase* database) : m_database(database)
{
    if (!m_database)
        return;
    if (m_database->isOpen())
    {
        m_open = true;
        return;
    }
    m_open = m_database->open();
    m_openedHere = m_open;
}

CConnectionScope::~CConnectionScope()
{
    if (m_openedHere)
    {
        // The statements of this connection die with it.
        CStatementCache::release(m_database);
        m_database->close();
    }
}
