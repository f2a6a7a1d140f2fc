// The schema registries: table names, name columns, standard flags and compared material columns.
#include "dataaccess/SchemaRegistry.h"

#include "codes/EntityTypes.h"
#include "codes/KindValue.h"

#include <cstring>

namespace schema
{
// Keeps two fixed lists, one of tables with their type codes and name columns and one of material
// columns, and answers lookups from them. The lookups by table and by type both scan the same
// table list from the front, so a new table needs only one entry to be found either way. The
// standard flag columns are the exception: they come from a separate switch that has to be
// extended by hand.
const std::vector<TableName>& exportTables()
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // literals in it stay valid for callers.
    static const std::vector<TableName> tables = {
        {"software_user", kindValue(EntityType::SoftwareUser), "software_user_name"},
        {"personnel", kindValue(EntityType::Personnel), "personnel_personnel_name"},
        {"machines", kindValue(EntityType::Machines), "machines_machines_name"},
        {"customer_info", kindValue(EntityType::CustomerInfo), "customer_info_name"},
        {"project", kindValue(EntityType::Project), "project_project_name"},
        {"assembly", kindValue(EntityType::Assembly), "assembly_assembly_name"},
        {"door", kindValue(EntityType::Door), "door_door_name"},
        {"drawer", kindValue(EntityType::Drawer), "drawer_drawer_name"},
        {"hardware", kindValue(EntityType::Hardware), "hardware_hardware_name"},
        {"board", kindValue(EntityType::Board), "board_board_name"},
        {"material", kindValue(EntityType::Material), "material_material_name"},
        {"texture", kindValue(EntityType::Texture), "texture_name"},
        {"edge", kindValue(EntityType::Edge), ""},
        {"control_point", kindValue(EntityType::ControlPoint), nullptr},
        {"edging", kindValue(EntityType::Edging), ""},
        {"contouring", kindValue(EntityType::Contouring), ""},
        {"surface", kindValue(EntityType::Surface), ""},
        {"surfacing", kindValue(EntityType::Surfacing), ""},
        {"hole", kindValue(EntityType::Hole), nullptr},
        {"wall", kindValue(EntityType::Wall), "wall_wall_name"},
    };
    return tables;
}

int entityTypeOfTable(const char* table)
{
    // Checked first because strcmp must not be given a null pointer.
    if (!table)
        return 0;
    // The match is exact and case-sensitive: "board" finds its code, while "Board" runs through
    // the whole list and gives 0.
    for (const TableName& entry : exportTables())
        if (std::strcmp(entry.table, table) == 0)
            return entry.entityType;
    return 0;
}

const char* nameColumnOfType(int entityType)
{
    // Callers meet three outcomes: a board gives "board_board_name", an edge gives "", and a hole
    // gives null just as an unknown code does. Test for null before reading the text.
    for (const TableName& entry : exportTables())
        if (entry.entityType == entityType)
            return entry.nameColumn;
    return nullptr;
}

const char* standardColumnOfType(int entityType)
{
    switch (kindFromValue<EntityType>(entityType))
    {
    case EntityType::Assembly:
        return "assembly_standard";
    case EntityType::Door:
        return "door_standard";
    case EntityType::Drawer:
        return "drawer_standard";
    case EntityType::Hardware:
        return "hardware_standard";
    case EntityType::Board:
        return "board_standard";
    default:
        return nullptr;
    }
}

const std::vector<const char*>& materialComparisonColumns()
{
    // Texture and cost update date have no entry, so materials that differ only in those count as
    // equal by these columns.
    static const std::vector<const char*> columns = {
        "material_material_group",
        "material_material_type",
        "material_material_name",
        "material_material_grain_direction",
        "material_material_transparency",
        "material_metrics",
        "material_thickness",
        "material_width",
        "material_length",
        "material_units",
        "material_cost_per_units",
        "material_currency_units",
        "material_units_on_hand",
        "material_supplier",
        "material_material_notes",
    };
    return columns;
}
} // namespace schema
