// The database service of the board faces.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ISurface.h"

class CSurfaceService : public CTableService<ISurface>
{
  public:
    CSurfaceService();

    // The board's faces, in id order.
    bool getByBoardId(IDatabase* database, int id, Sink& sink);
    bool getByBoardId(int id, Sink& sink);
};
