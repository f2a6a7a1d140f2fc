// The database service of the edge bandings.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IEdging.h"

class CEdgingService : public CTableService<IEdging>
{
  public:
    CEdgingService();
};
