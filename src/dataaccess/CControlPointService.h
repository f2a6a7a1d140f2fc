// The database service of the outline points of boards.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IControlPoint.h"

class CControlPointService : public CTableService<IControlPoint>
{
  public:
    CControlPointService();

    // The board's outline points, in id order.
    bool getByBoardId(IDatabase* database, int id, Sink& sink);
    bool getByBoardId(int id, Sink& sink);
};
