// The columns of the control_point table and the reads by parent.
#include "dataaccess/CControlPointService.h"

CControlPointService::CControlPointService()
    : CTableService<IControlPoint>(
          "control_point", &IEntityFactory::createControlPoint,
          {binding::reference("board_id", &IControlPoint::getBoardId, &IControlPoint::setBoardId),
           binding::real("control_point_x", &IControlPoint::getX, &IControlPoint::setX),
           binding::real("control_point_y", &IControlPoint::getY, &IControlPoint::setY),
           binding::real("control_point_tangent_1_x", &IControlPoint::getTangent1X,
                         &IControlPoint::setTangent1X),
           binding::real("control_point_tangent_1_y", &IControlPoint::getTangent1Y,
                         &IControlPoint::setTangent1Y),
           binding::real("control_point_tangent_2_x", &IControlPoint::getTangent2X,
                         &IControlPoint::setTangent2X),
           binding::real("control_point_tangent_2_y", &IControlPoint::getTangent2Y,
                         &IControlPoint::setTangent2Y),
           binding::flag("control_point_has_tangent_1", &IControlPoint::hasTangent1,
                         &IControlPoint::setHasTangent1),
           binding::flag("control_point_has_tangent_2", &IControlPoint::hasTangent2,
                         &IControlPoint::setHasTangent2)})
{
}

bool CControlPointService::getByBoardId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "board_id", id, sink);
}

bool CControlPointService::getByBoardId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByBoardId(db, id, sink); });
}
