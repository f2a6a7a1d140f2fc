// The columns of the nonslanted_control_point table and the reads by parent.
#include "dataaccess/CNonslantedControlPointService.h"

CNonslantedControlPointService::CNonslantedControlPointService()
    : CTableService<INonslantedControlPoint>(
          "nonslanted_control_point", &IEntityFactory::createNonslantedControlPoint,
          {binding::reference("slanting_data_id", &INonslantedControlPoint::getSlantingDataId,
                              &INonslantedControlPoint::setSlantingDataId),
           binding::integer("nonslanted_control_point_index", &INonslantedControlPoint::getIndex,
                            &INonslantedControlPoint::setIndex),
           binding::reference("control_point_id", &INonslantedControlPoint::getControlPointId,
                              &INonslantedControlPoint::setControlPointId)})
{
}

bool CNonslantedControlPointService::getBySlantingDataId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "slanting_data_id", id, sink);
}

bool CNonslantedControlPointService::getBySlantingDataId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getBySlantingDataId(db, id, sink); });
}
