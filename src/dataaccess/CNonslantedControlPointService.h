// The database service of the outline points of boards as they were before slanting.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/INonslantedControlPoint.h"

class CNonslantedControlPointService : public CTableService<INonslantedControlPoint>
{
  public:
    CNonslantedControlPointService();

    // The slanting data's points, in id order.
    bool getBySlantingDataId(IDatabase* database, int id, Sink& sink);
    bool getBySlantingDataId(int id, Sink& sink);
};
