// The database service of the holes of edges and surfaces.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IHole.h"

class CHoleService : public CTableService<IHole>
{
  public:
    CHoleService();

    // The edge's holes, in id order.
    bool getByEdgeId(IDatabase* database, int id, Sink& sink);
    bool getByEdgeId(int id, Sink& sink);
    // The surface's holes, in id order.
    bool getBySurfaceId(IDatabase* database, int id, Sink& sink);
    bool getBySurfaceId(int id, Sink& sink);
};
