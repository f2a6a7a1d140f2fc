// The columns of the board table and the reads by parent.
#include "dataaccess/CBoardService.h"

// Each binding ties a column, or three for a triple, to a getter and setter of IBoard. The first
// four references name the possible parents, and the reads by parent below filter on these same
// columns, so renaming one means changing both places. CBoardCustomService and CCascadeDelete
// spell the parent columns out as well. The other two references point to the slanting data and
// the material. In a triple the order of the names fixes which component each column holds:
// bottom, left, back for the location and height, width, depth for the dimensions.
CBoardService::CBoardService()
    : CTableService<IBoard>(
          "board", &IEntityFactory::createBoard,
          {binding::reference("assembly_id", &IBoard::getAssemblyId, &IBoard::setAssemblyId),
           binding::reference("door_id", &IBoard::getDoorId, &IBoard::setDoorId),
           binding::reference("drawer_id", &IBoard::getDrawerId, &IBoard::setDrawerId),
           binding::reference("hardware_id", &IBoard::getHardwareId, &IBoard::setHardwareId),
           binding::reference("slanting_data_id", &IBoard::getSlantingDataId, &IBoard::setSlantingDataId),
           binding::reference("material_id", &IBoard::getMaterialId, &IBoard::setMaterialId),
           binding::integer("board_auxiliary_id", &IBoard::getAuxiliaryId, &IBoard::setAuxiliaryId),
           binding::real("board_auxiliary_value", &IBoard::getAuxiliaryValue, &IBoard::setAuxiliaryValue),
           binding::integer("board_board_thickness_direction", &IBoard::getThicknessDirection,
                            &IBoard::setThicknessDirection),
           binding::integer("board_board_grain_direction", &IBoard::getGrainDirection,
                            &IBoard::setGrainDirection),
           binding::text("board_board_name", &IBoard::getName, &IBoard::setName),
           binding::triple("board_bottom", "board_left", "board_back", &IBoard::getLocation,
                           &IBoard::setLocation),
           binding::triple("board_height", "board_width", "board_depth", &IBoard::getDimensions,
                           &IBoard::setDimensions),
           binding::text("board_board_notes", &IBoard::getNotes, &IBoard::setNotes),
           binding::triple("board_pivot_point_0", "board_pivot_point_1", "board_pivot_point_2",
                           &IBoard::getPivotPoint, &IBoard::setPivotPoint),
           binding::triple("board_handle_point_0", "board_handle_point_1", "board_handle_point_2",
                           &IBoard::getHandlePoint, &IBoard::setHandlePoint),
           binding::integer("board_rotation_direction", &IBoard::getRotationDirection,
                            &IBoard::setRotationDirection),
           binding::real("board_rotation_angle", &IBoard::getRotationAngle, &IBoard::setRotationAngle),
           binding::flag("board_standard", &IBoard::isStandard, &IBoard::setStandard),
           binding::optionalCode("board_units", &IBoard::getUnits, &IBoard::setUnits),
           binding::flag("board_cost_enabled", &IBoard::isCostEnabled, &IBoard::setCostEnabled),
           binding::flag("board_displayed", &IBoard::isDisplayed, &IBoard::setDisplayed),
           binding::picture("board_preview_image", &IBoard::getPreviewImageData,
                            &IBoard::setPreviewImageData)})
{
}

bool CBoardService::getByAssemblyId(IDatabase* database, int id, Sink& sink)
{
    // No extra condition is passed, so standard boards are included, unlike the read of a
    // project's assemblies, which filters them out.
    return getByColumn(database, "assembly_id", id, sink);
}

bool CBoardService::getByAssemblyId(int id, Sink& sink)
{
    // Works on the database supplied by withDefault; the db argument picks the overload above.
    return withDefault([&](IDatabase* db) { return getByAssemblyId(db, id, sink); });
}

bool CBoardService::getByDoorId(IDatabase* database, int id, Sink& sink)
{
    // Compares the board's own door_id alone, so boards of hardware in the door come from
    // getByHardwareId.
    return getByColumn(database, "door_id", id, sink);
}

bool CBoardService::getByDoorId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDoorId(db, id, sink); });
}

bool CBoardService::getByDrawerId(IDatabase* database, int id, Sink& sink)
{
    // As for doors, a single column decides: a board with drawer_id 8 matches id 8 whatever its
    // other columns hold.
    return getByColumn(database, "drawer_id", id, sink);
}

bool CBoardService::getByDrawerId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDrawerId(db, id, sink); });
}

bool CBoardService::getByHardwareId(IDatabase* database, int id, Sink& sink)
{
    // The same read serves hardware in an assembly, a door or a drawer, since the board row names
    // just the hardware and not where that sits.
    return getByColumn(database, "hardware_id", id, sink);
}

bool CBoardService::getByHardwareId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByHardwareId(db, id, sink); });
}
