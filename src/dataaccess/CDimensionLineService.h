// The database service of the dimension lines.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IDimensionLine.h"

class CDimensionLineService : public CTableService<IDimensionLine>
{
  public:
    CDimensionLineService();

    // The drawing's lines, in id order.
    bool getByDimensionDrawingId(IDatabase* database, int id, Sink& sink);
    bool getByDimensionDrawingId(int id, Sink& sink);
};
