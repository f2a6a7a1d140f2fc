// Materials by group and material use by project.
#include "dataaccess/CMaterialCustomService.h"

#include "codes/KindValue.h"

namespace
{
// Each board with the project its holder chain leads to (0 for none).
const char* const kUsedMaterialsSql =
    "WITH board_project(board_id, project_id) AS ("
    " SELECT b.board_id, COALESCE("
    "  (SELECT a.project_id FROM assembly a WHERE a.assembly_id = b.assembly_id),"
    "  (SELECT a.project_id FROM door d JOIN assembly a ON a.assembly_id = d.assembly_id WHERE d.door_id = "
    "b.door_id),"
    "  (SELECT a.project_id FROM drawer r JOIN assembly a ON a.assembly_id = r.assembly_id"
    "   WHERE r.drawer_id = b.drawer_id),"
    "  (SELECT COALESCE("
    "    (SELECT a.project_id FROM assembly a WHERE a.assembly_id = h.assembly_id),"
    "    (SELECT a.project_id FROM door d JOIN assembly a ON a.assembly_id = d.assembly_id WHERE d.door_id = "
    "h.door_id),"
    "    (SELECT a.project_id FROM drawer r JOIN assembly a ON a.assembly_id = r.assembly_id"
    "     WHERE r.drawer_id = h.drawer_id))"
    "   FROM hardware h WHERE h.hardware_id = b.hardware_id),"
    "  0)"
    " FROM board b)"
    " SELECT b.material_id, p.project_id FROM board b JOIN board_project p ON p.board_id = b.board_id"
    "  WHERE b.material_id IS NOT NULL"
    " UNION"
    " SELECT g.material_id, p.project_id FROM edge e JOIN edging g ON g.edging_id = e.edging_id"
    "  JOIN board_project p ON p.board_id = e.board_id WHERE g.material_id IS NOT NULL"
    " UNION"
    " SELECT f.material_id, p.project_id FROM surface s JOIN surfacing f ON f.surfacing_id = s.surfacing_id"
    "  JOIN board_project p ON p.board_id = s.board_id WHERE f.material_id IS NOT NULL";
} // namespace

bool CMaterialCustomService::getByMaterialGroup(IDatabase* database, eMaterialGroup group, Sink& sink)
{
    return getByColumn(database, "material_material_group", kindValue(group), sink);
}

bool CMaterialCustomService::getByMaterialGroup(eMaterialGroup group, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByMaterialGroup(db, group, sink); });
}

bool CMaterialCustomService::getUsedMaterialIds(IDatabase* database, std::map<int, std::set<int>>& used)
{
    CStatementRun statement(database, QString::fromLatin1(kUsedMaterialsSql));
    if (!statement.exec())
        return false;
    while (statement.next())
        used[statement.toInt(0)].insert(statement.toInt(1));
    return !statement.hasFailed();
}

bool CMaterialCustomService::getUsedMaterialIds(std::map<int, std::set<int>>& used)
{
    return withDefault([&](IDatabase* db) { return getUsedMaterialIds(db, used); });
}
