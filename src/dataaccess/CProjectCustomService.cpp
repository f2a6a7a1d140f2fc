// Project name checks, the name list and deletion with children.
#include "dataaccess/CProjectCustomService.h"

#include "dataaccess/CCascadeDelete.h"
#include "dataaccess/ValueCodec.h"

int CProjectCustomService::countOthersNamed(IDatabase* database, int customerId, int projectId,
                                            const std::string& name)
{
    bool ok = false;
    const QVariant count = selectValue(
        database,
        QStringLiteral("SELECT COUNT(*) FROM project WHERE customer_info_id = ? AND project_project_name = ? "
                       "AND project_id <> ?"),
        {customerId, QString::fromStdString(name), projectId}, &ok);
    return ok ? count.toInt() : -1;
}

bool CProjectCustomService::isProjectNameUnique(IDatabase* database, int customerId, int projectId,
                                                const std::string& name)
{
    return countOthersNamed(database, customerId, projectId, name) == 0;
}

bool CProjectCustomService::isProjectNameUnique(int customerId, int projectId, const std::string& name)
{
    return isProjectNameUnique(customerId, projectId, name, nullptr);
}

bool CProjectCustomService::isProjectNameUnique(int customerId, int projectId, const std::string& name,
                                                bool* answered)
{
    int count = -1;
    withDefault(
        [&](IDatabase* db)
        {
            count = countOthersNamed(db, customerId, projectId, name);
            return count >= 0;
        });
    if (answered)
        *answered = count >= 0;
    return count == 0;
}

bool CProjectCustomService::deleteWithChildrenById(IDatabase* database, int id)
{
    return CCascadeDelete::deleteProject(database, id);
}

bool CProjectCustomService::deleteWithChildrenById(int id)
{
    return withDefault([&](IDatabase* db) { return deleteWithChildrenById(db, id); });
}

bool CProjectCustomService::storeTimeSpent(IDatabase* database, int projectId, const QDateTime& timeSpent)
{
    CStatementRun statement(database,
                            QStringLiteral("UPDATE project SET project_time_spent = ? WHERE project_id = ?"));
    if (!statement.isValid())
        return false;
    statement.bindValue(valuecodec::fromDateTime(timeSpent));
    statement.bindInt(projectId);
    return statement.exec();
}

bool CProjectCustomService::storeTimeSpent(int projectId, const QDateTime& timeSpent)
{
    return withDefault([&](IDatabase* db) { return storeTimeSpent(db, projectId, timeSpent); });
}

bool CProjectCustomService::getProjectNames(IDatabase* database, std::map<int, std::string>& names)
{
    CStatementRun statement(
        database, QStringLiteral("SELECT project_id, project_project_name FROM project ORDER BY project_id"));
    if (!statement.exec())
        return false;
    while (statement.next())
        names[statement.toInt(0)] = statement.toText(1);
    return !statement.hasFailed();
}

bool CProjectCustomService::getProjectNames(std::map<int, std::string>& names)
{
    return withDefault([&](IDatabase* db) { return getProjectNames(db, names); });
}
