// The custom queries of projects: name uniqueness per customer, the list of project names and
// deleting a project with its children.
#pragma once

#include "dataaccess/CProjectService.h"

#include <map>
#include <string>

class CProjectCustomService : public CProjectService
{
  public:
    // True when no project of the customer other than the given one (0: a new project) bears the name.
    bool isProjectNameUnique(IDatabase* database, int customerId, int projectId, const std::string& name);
    bool isProjectNameUnique(int customerId, int projectId, const std::string& name);
    // As above; answered is false when the database could not be asked (the result is then false).
    bool isProjectNameUnique(int customerId, int projectId, const std::string& name, bool* answered);
    // Deletes the project with its assemblies, walls, drawings and everything below them, inside
    // the caller's transaction when there is one.
    bool deleteWithChildrenById(IDatabase* database, int id);
    bool deleteWithChildrenById(int id);
    // Writes the project's time spent alone, for a project that is otherwise stored as it stands.
    bool storeTimeSpent(IDatabase* database, int projectId, const QDateTime& timeSpent);
    bool storeTimeSpent(int projectId, const QDateTime& timeSpent);
    // Project id -> project name, for every stored project.
    bool getProjectNames(IDatabase* database, std::map<int, std::string>& names);
    bool getProjectNames(std::map<int, std::string>& names);

  private:
    // The number of other projects of the customer with the name; -1 when the query failed.
    static int countOthersNamed(IDatabase* database, int customerId, int projectId, const std::string& name);
};
