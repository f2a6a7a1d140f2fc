// The database service of the board edges.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IEdge.h"

class CEdgeService : public CTableService<IEdge>
{
  public:
    CEdgeService();

    // The board's edges, in id order.
    bool getByBoardId(IDatabase* database, int id, Sink& sink);
    bool getByBoardId(int id, Sink& sink);
};
