// Deletes a stored element with everything stored below it, by database id, in SQL: used where the
// element's children are not loaded (standard items, projects and customers chosen in a list).
#pragma once

#include "codes/EntityTypes.h"
#include "dataaccess/CServiceBase.h"

class CCascadeDelete : public CServiceBase
{
  public:
    // Each deletes the record and its whole subtree (children, owned attribute records, slanting
    // data, dimension drawings) inside one savepoint; false leaves everything as it was.
    static bool deleteBoard(IDatabase* database, int boardId);
    static bool deleteHardware(IDatabase* database, int hardwareId);
    static bool deleteDoor(IDatabase* database, int doorId);
    static bool deleteDrawer(IDatabase* database, int drawerId);
    static bool deleteAssembly(IDatabase* database, int assemblyId);
    static bool deleteProject(IDatabase* database, int projectId);
    static bool deleteCustomer(IDatabase* database, int customerId);
    // By entity type code (6-10 as above, 5 project, 4 customer); false for other types.
    static bool deleteByType(IDatabase* database, EntityType entityType, int id);

  private:
    static bool boardTree(IDatabase* database, int boardId);
    static bool hardwareTree(IDatabase* database, int hardwareId);
    static bool doorOrDrawerTree(IDatabase* database, bool door, int id);
    static bool assemblyTree(IDatabase* database, int assemblyId);
    static bool projectTree(IDatabase* database, int projectId);
    static bool drawingsOf(IDatabase* database, EntityType ownerType, int ownerId);
    static bool eachId(IDatabase* database, const QString& sql, int parentId,
                       bool (*remove)(IDatabase*, int));
};
