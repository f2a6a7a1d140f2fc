// The database service of the walls of projects.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IWall.h"

class CWallService : public CTableService<IWall>
{
  public:
    CWallService();

    // The project's walls, in id order.
    bool getByProjectId(IDatabase* database, int id, Sink& sink);
    bool getByProjectId(int id, Sink& sink);
    // Deletes every wall of the project.
    bool deleteByProjectId(IDatabase* database, int projectId);
    bool deleteByProjectId(int projectId);
};
