// The columns of the assembly table and the reads by parent.
#include "dataaccess/CAssemblyService.h"

// Each binding ties a column, or three columns for a triple, to a getter and setter of IAssembly,
// so a new stored field needs an entry here. The column names must match the table's exactly. The
// order inside a triple counts: bottom, left, back go with the location's three components and
// height, width, depth with those of the dimensions, so swapping two names would swap two axes.
CAssemblyService::CAssemblyService()
    : CTableService<IAssembly>(
          "assembly", &IEntityFactory::createAssembly,
          {binding::reference("project_id", &IAssembly::getProjectId, &IAssembly::setProjectId),
           binding::integer("assembly_auxiliary_id", &IAssembly::getAuxiliaryId, &IAssembly::setAuxiliaryId),
           binding::text("assembly_assembly_name", &IAssembly::getName, &IAssembly::setName),
           binding::triple("assembly_bottom", "assembly_left", "assembly_back", &IAssembly::getLocation,
                           &IAssembly::setLocation),
           binding::triple("assembly_height", "assembly_width", "assembly_depth", &IAssembly::getDimensions,
                           &IAssembly::setDimensions),
           binding::text("assembly_assembly_notes", &IAssembly::getNotes, &IAssembly::setNotes),
           binding::triple("assembly_pivot_point_0", "assembly_pivot_point_1", "assembly_pivot_point_2",
                           &IAssembly::getPivotPoint, &IAssembly::setPivotPoint),
           binding::triple("assembly_handle_point_0", "assembly_handle_point_1", "assembly_handle_point_2",
                           &IAssembly::getHandlePoint, &IAssembly::setHandlePoint),
           binding::integer("assembly_rotation_direction", &IAssembly::getRotationDirection,
                            &IAssembly::setRotationDirection),
           binding::real("assembly_rotation_angle", &IAssembly::getRotationAngle,
                         &IAssembly::setRotationAngle),
           binding::flag("assembly_standard", &IAssembly::isStandard, &IAssembly::setStandard),
           binding::optionalCode("assembly_units", &IAssembly::getUnits, &IAssembly::setUnits),
           binding::picture("assembly_preview_image", &IAssembly::getPreviewImageData,
                            &IAssembly::setPreviewImageData),
           binding::flag("assembly_exploded", &IAssembly::isExploded, &IAssembly::setExploded)})
{
}

bool CAssemblyService::getByProjectId(IDatabase* database, int id, Sink& sink)
{
    // The extra condition leaves standard assemblies out: of 5 rows with this project_id, 2 of
    // them standard, 3 match.
    return getByColumn(database, "project_id", id, sink, QStringLiteral("assembly_standard = 0"));
}

// Runs the overload above on the database that withDefault hands to the lambda, and returns what
// withDefault returns.
bool CAssemblyService::getByProjectId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByProjectId(db, id, sink); });
}
