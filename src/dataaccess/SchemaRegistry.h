// What other parts of the program need to know of the schema by name: the tables with their entity
// type codes and name columns (project export and import) and the material columns that decide
// whether two materials are the same.
#pragma once

#include <vector>

namespace schema
{
struct TableName
{
    const char* table;
    int entityType;
    // The column holding the record's name; "" for tables whose name column is empty (edge, edging,
    // contouring, surface, surfacing) and null for tables without one (control_point, hole).
    const char* nameColumn;
};

// software_user ... wall, in entity type order.
const std::vector<TableName>& exportTables();

// The entity type of a table, 0 for a table that is not in the registry.
int entityTypeOfTable(const char* table);
// The name column of an entity type; null when the type has none or is unknown.
const char* nameColumnOfType(int entityType);
// "<table>_standard" for assembly, door, drawer, hardware and board (types 6-10); null otherwise.
const char* standardColumnOfType(int entityType);

// The fifteen material columns compared to find an equal material, in comparison order:
// material_material_group ... material_material_notes.
const std::vector<const char*>& materialComparisonColumns();
} // namespace schema
