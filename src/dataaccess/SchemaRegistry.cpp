// The schema registries: table names, name columns, standard flags and compared material columns.
#include "dataaccess/SchemaRegistry.h"

#include <cstring>

namespace schema
{
const std::vector<TableName>& exportTables()
{
    static const std::vector<TableName> tables = {
        {"software_user", 1, "software_user_name"},
        {"personnel", 2, "personnel_personnel_name"},
        {"machines", 3, "machines_machines_name"},
        {"customer_info", 4, "customer_info_name"},
        {"project", 5, "project_project_name"},
        {"assembly", 6, "assembly_assembly_name"},
        {"door", 7, "door_door_name"},
        {"drawer", 8, "drawer_drawer_name"},
        {"hardware", 9, "hardware_hardware_name"},
        {"board", 10, "board_board_name"},
        {"material", 11, "material_material_name"},
        {"texture", 12, "texture_name"},
        {"edge", 13, ""},
        {"control_point", 14, nullptr},
        {"edging", 15, ""},
        {"contouring", 16, ""},
        {"surface", 17, ""},
        {"surfacing", 18, ""},
        {"hole", 19, nullptr},
        {"wall", 23, "wall_wall_name"},
    };
    return tables;
}

int entityTypeOfTable(const char* table)
{
    if (!table)
        return 0;
    for (const TableName& entry : exportTables())
        if (std::strcmp(entry.table, table) == 0)
            return entry.entityType;
    return 0;
}

const char* nameColumnOfType(int entityType)
{
    for (const TableName& entry : exportTables())
        if (entry.entityType == entityType)
            return entry.nameColumn;
    return nullptr;
}

const char* standardColumnOfType(int entityType)
{
    switch (entityType)
    {
    case 6:
        return "assembly_standard";
    case 7:
        return "door_standard";
    case 8:
        return "drawer_standard";
    case 9:
        return "hardware_standard";
    case 10:
        return "board_standard";
    default:
        return nullptr;
    }
}

const std::vector<const char*>& materialComparisonColumns()
{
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
