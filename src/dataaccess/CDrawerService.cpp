// The columns of the drawer table and the reads by parent.
#include "dataaccess/CDrawerService.h"

CDrawerService::CDrawerService()
    : CTableService<IDrawer>(
          "drawer", &IEntityFactory::createDrawer,
          {binding::reference("assembly_id", &IDrawer::getAssemblyId, &IDrawer::setAssemblyId),
           binding::integer("drawer_auxiliary_id", &IDrawer::getAuxiliaryId, &IDrawer::setAuxiliaryId),
           binding::text("drawer_drawer_name", &IDrawer::getName, &IDrawer::setName),
           binding::triple("drawer_bottom", "drawer_left", "drawer_back", &IDrawer::getLocation,
                           &IDrawer::setLocation),
           binding::triple("drawer_height", "drawer_width", "drawer_depth", &IDrawer::getDimensions,
                           &IDrawer::setDimensions),
           binding::text("drawer_drawer_notes", &IDrawer::getNotes, &IDrawer::setNotes),
           binding::triple("drawer_pivot_point_0", "drawer_pivot_point_1", "drawer_pivot_point_2",
                           &IDrawer::getPivotPoint, &IDrawer::setPivotPoint),
           binding::triple("drawer_handle_point_0", "drawer_handle_point_1", "drawer_handle_point_2",
                           &IDrawer::getHandlePoint, &IDrawer::setHandlePoint),
           binding::integer("drawer_rotation_direction", &IDrawer::getRotationDirection,
                            &IDrawer::setRotationDirection),
           binding::real("drawer_rotation_angle", &IDrawer::getRotationAngle, &IDrawer::setRotationAngle),
           binding::flag("drawer_standard", &IDrawer::isStandard, &IDrawer::setStandard),
           binding::optionalCode("drawer_units", &IDrawer::getUnits, &IDrawer::setUnits),
           binding::picture("drawer_preview_image", &IDrawer::getPreviewImageData,
                            &IDrawer::setPreviewImageData)})
{
}

bool CDrawerService::getByAssemblyId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "assembly_id", id, sink);
}

bool CDrawerService::getByAssemblyId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByAssemblyId(db, id, sink); });
}
