// Project name checks, the name list and deletion with children.
#include "dataaccess/CProjectCustomService.h"

#include "dataaccess/CCascadeDelete.h"

#include <QSqlQuery>

bool CProjectCustomService::isProjectNameUnique(IDatabase* database, int customerId, int projectId,
                                                const std::string& name)
{
    bool ok = false;
    const QVariant count = selectValue(
        database,
        QStringLiteral("SELECT COUNT(*) FROM project WHERE customer_info_id = ? AND project_project_name = ? "
                       "AND project_id <> ?"),
        {customerId, QString::fromStdString(name), projectId}, &ok);
    return ok && count.toInt() == 0;
}

bool CProjectCustomService::isProjectNameUnique(int customerId, int projectId, const std::string& name)
{
    return withDefault([&](IDatabase* db) { return isProjectNameUnique(db, customerId, projectId, name); });
}

bool CProjectCustomService::deleteWithChildrenById(IDatabase* database, int id)
{
    return CCascadeDelete::deleteProject(database, id);
}

bool CProjectCustomService::deleteWithChildrenById(int id)
{
    return withDefault([&](IDatabase* db) { return deleteWithChildrenById(db, id); });
}

bool CProjectCustomService::getProjectNames(IDatabase* database, std::map<int, std::string>& names)
{
    QSqlQuery* query = execute(
        database, QStringLiteral("SELECT project_id, project_project_name FROM project ORDER BY project_id"),
        {});
    if (!query)
        return false;
    while (query->next())
        names[query->value(0).toInt()] = query->value(1).toString().toStdString();
    query->finish();
    return true;
}

bool CProjectCustomService::getProjectNames(std::map<int, std::string>& names)
{
    return withDefault([&](IDatabase* db) { return getProjectNames(db, names); });
}
