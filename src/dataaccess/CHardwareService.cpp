// The columns of the hardware table and the reads by parent.
#include "dataaccess/CHardwareService.h"

CHardwareService::CHardwareService()
    : CTableService<IHardware>(
          "hardware", &IEntityFactory::createHardware,
          {binding::reference("assembly_id", &IHardware::getAssemblyId, &IHardware::setAssemblyId),
           binding::reference("door_id", &IHardware::getDoorId, &IHardware::setDoorId),
           binding::reference("drawer_id", &IHardware::getDrawerId, &IHardware::setDrawerId),
           binding::integer("hardware_auxiliary_id", &IHardware::getAuxiliaryId, &IHardware::setAuxiliaryId),
           binding::text("hardware_hardware_name", &IHardware::getName, &IHardware::setName),
           binding::triple("hardware_bottom", "hardware_left", "hardware_back", &IHardware::getLocation,
                           &IHardware::setLocation),
           binding::triple("hardware_height", "hardware_width", "hardware_depth", &IHardware::getDimensions,
                           &IHardware::setDimensions),
           binding::text("hardware_hardware_notes", &IHardware::getNotes, &IHardware::setNotes),
           binding::triple("hardware_pivot_point_0", "hardware_pivot_point_1", "hardware_pivot_point_2",
                           &IHardware::getPivotPoint, &IHardware::setPivotPoint),
           binding::triple("hardware_handle_point_0", "hardware_handle_point_1", "hardware_handle_point_2",
                           &IHardware::getHandlePoint, &IHardware::setHandlePoint),
           binding::integer("hardware_rotation_direction", &IHardware::getRotationDirection,
                            &IHardware::setRotationDirection),
           binding::real("hardware_rotation_angle", &IHardware::getRotationAngle,
                         &IHardware::setRotationAngle),
           binding::flag("hardware_standard", &IHardware::isStandard, &IHardware::setStandard),
           binding::optionalCode("hardware_units", &IHardware::getUnits, &IHardware::setUnits),
           binding::picture("hardware_preview_image", &IHardware::getPreviewImageData,
                            &IHardware::setPreviewImageData)})
{
}

bool CHardwareService::getByAssemblyId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "assembly_id", id, sink);
}

bool CHardwareService::getByAssemblyId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyId(db, id, sink); });
}

bool CHardwareService::getByDoorId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "door_id", id, sink);
}

bool CHardwareService::getByDoorId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorId(db, id, sink); });
}

bool CHardwareService::getByDrawerId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "drawer_id", id, sink);
}

bool CHardwareService::getByDrawerId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerId(db, id, sink); });
}
