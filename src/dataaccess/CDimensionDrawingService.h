// The database service of the dimension drawings.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IDimensionDrawing.h"

class CDimensionDrawingService : public CTableService<IDimensionDrawing>
{
  public:
    CDimensionDrawingService();
};
