// The columns of the door table and the reads by parent.
#include "dataaccess/CDoorService.h"

CDoorService::CDoorService()
    : CTableService<IDoor>(
          "door", &IEntityFactory::createDoor,
          {binding::reference("assembly_id", &IDoor::getAssemblyId, &IDoor::setAssemblyId),
           binding::integer("door_auxiliary_id", &IDoor::getAuxiliaryId, &IDoor::setAuxiliaryId),
           binding::text("door_door_name", &IDoor::getName, &IDoor::setName),
           binding::triple("door_bottom", "door_left", "door_back", &IDoor::getLocation, &IDoor::setLocation),
           binding::triple("door_height", "door_width", "door_depth", &IDoor::getDimensions,
                           &IDoor::setDimensions),
           binding::text("door_door_notes", &IDoor::getNotes, &IDoor::setNotes),
           binding::triple("door_pivot_point_0", "door_pivot_point_1", "door_pivot_point_2",
                           &IDoor::getPivotPoint, &IDoor::setPivotPoint),
           binding::triple("door_handle_point_0", "door_handle_point_1", "door_handle_point_2",
                           &IDoor::getHandlePoint, &IDoor::setHandlePoint),
           binding::integer("door_rotation_direction", &IDoor::getRotationDirection,
                            &IDoor::setRotationDirection),
           binding::real("door_rotation_angle", &IDoor::getRotationAngle, &IDoor::setRotationAngle),
           binding::flag("door_standard", &IDoor::isStandard, &IDoor::setStandard),
           binding::optionalCode("door_units", &IDoor::getUnits, &IDoor::setUnits),
           binding::picture("door_preview_image", &IDoor::getPreviewImageData, &IDoor::setPreviewImageData)})
{
}

bool CDoorService::getByAssemblyId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "assembly_id", id, sink);
}

bool CDoorService::getByAssemblyId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyId(db, id, sink); });
}
