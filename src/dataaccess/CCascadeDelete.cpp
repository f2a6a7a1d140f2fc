// The statements that delete a subtree, from the leaves up.
#include "dataaccess/CCascadeDelete.h"
#include "codes/KindValue.h"

#include "codes/EntityTypes.h"

#include <QList>

#include <vector>

namespace
{
// The order matters, because the subselects find rows through tables that later statements empty.
// Profiles of holes go before the holes, for instance: with the holes gone, the first subselect
// would find nothing and the profiles would stay behind. In the same way edging, contouring,
// joinery and surfacing go before the edges and surfaces that name them. The last three statements
// read slanting_data_id from the board row, so that row must still exist while the list runs.
const char* const kBoardStatements[] = {
    // Profiles of the board's holes, then the holes of its edges and faces.
    "DELETE FROM contouring WHERE contouring_id IN (SELECT contouring_id FROM hole WHERE edge_id IN "
    "(SELECT edge_id FROM edge WHERE board_id = :b) OR surface_id IN (SELECT surface_id FROM surface WHERE "
    "board_id = :b))",
    "DELETE FROM hole WHERE edge_id IN (SELECT edge_id FROM edge WHERE board_id = :b) OR surface_id IN "
    "(SELECT surface_id FROM surface WHERE board_id = :b)",
    // The attribute records the edges and faces own.
    "DELETE FROM edging WHERE edging_id IN (SELECT edging_id FROM edge WHERE board_id = :b)",
    "DELETE FROM contouring WHERE contouring_id IN (SELECT contouring_id FROM edge WHERE board_id = :b)",
    "DELETE FROM joinery WHERE joinery_id IN (SELECT joinery_id FROM edge WHERE board_id = :b)",
    "DELETE FROM surfacing WHERE surfacing_id IN (SELECT surfacing_id FROM surface WHERE board_id = :b)",
    "DELETE FROM edge WHERE board_id = :b",
    "DELETE FROM surface WHERE board_id = :b",
    "DELETE FROM control_point WHERE board_id = :b",
    // The slanting data with its points and the control points they hold.
    "DELETE FROM control_point WHERE control_point_id IN (SELECT control_point_id FROM "
    "nonslanted_control_point "
    "WHERE slanting_data_id IN (SELECT slanting_data_id FROM board WHERE board_id = :b))",
    "DELETE FROM nonslanted_control_point WHERE slanting_data_id IN (SELECT slanting_data_id FROM board "
    "WHERE "
    "board_id = :b)",
    "DELETE FROM slanting_data WHERE slanting_data_id IN (SELECT slanting_data_id FROM board WHERE board_id "
    "= :b)",
};
} // namespace

// The delete functions wrap a whole tree in one atomically call. The tree functions call each
// other directly and not these wrappers, so a door with ten boards is one unit of work, not
// eleven.
bool CCascadeDelete::deleteBoard(IDatabase* database, int boardId)
{
    return atomically(database, [&] { return boardTree(database, boardId); });
}

bool CCascadeDelete::deleteHardware(IDatabase* database, int hardwareId)
{
    return atomically(database, [&] { return hardwareTree(database, hardwareId); });
}

bool CCascadeDelete::deleteDoor(IDatabase* database, int doorId)
{
    return atomically(database, [&] { return doorOrDrawerTree(database, true, doorId); });
}

bool CCascadeDelete::deleteDrawer(IDatabase* database, int drawerId)
{
    return atomically(database, [&] { return doorOrDrawerTree(database, false, drawerId); });
}

bool CCascadeDelete::deleteAssembly(IDatabase* database, int assemblyId)
{
    return atomically(database, [&] { return assemblyTree(database, assemblyId); });
}

bool CCascadeDelete::deleteProject(IDatabase* database, int projectId)
{
    return atomically(database, [&] { return projectTree(database, projectId); });
}

bool CCascadeDelete::deleteCustomer(IDatabase* database, int customerId)
{
    return atomically(
        database,
        [&]
        {
            // Projects are removed while their customer_info_id can still be looked up, and the
            // customer row goes last. A failure in any project keeps that last statement from
            // running.
            return eachId(database,
                          QStringLiteral("SELECT project_id FROM project WHERE customer_info_id = ?"),
                          customerId, &CCascadeDelete::projectTree) &&
                   run(database, QStringLiteral("DELETE FROM customer_info WHERE customer_info_id = ?"),
                       {customerId});
        });
}

// Maps the type to its cascade; a type without one returns false and leaves the database
// untouched.
bool CCascadeDelete::deleteByType(IDatabase* database, EntityType entityType, int id)
{
    switch (entityType)
    {
    case EntityType::CustomerInfo:
        return deleteCustomer(database, id);
    case EntityType::Project:
        return deleteProject(database, id);
    case EntityType::Assembly:
        return deleteAssembly(database, id);
    case EntityType::Door:
        return deleteDoor(database, id);
    case EntityType::Drawer:
        return deleteDrawer(database, id);
    case EntityType::Hardware:
        return deleteHardware(database, id);
    case EntityType::Board:
        return deleteBoard(database, id);
    default:
        return false;
    }
}

bool CCascadeDelete::boardTree(IDatabase* database, int boardId)
{
    // The statements name the board once or twice: each ":b" becomes a positional parameter.
    struct Statement
    {
        QString sql;
        int uses;
    };
    // Built once, on the first call, and shared by all later ones; the initialisation of a local
    // static is thread-safe in C++.
    static const std::vector<Statement> statements = []
    {
        std::vector<Statement> prepared;
        for (const char* text : kBoardStatements)
        {
            QString sql = QString::fromLatin1(text);
            // Counted before the replacement below removes the marks. The first two statements
            // hold two and the rest one. This is plain text matching, so a parameter whose name
            // merely begins with ":b" would be counted and cut too.
            const int uses = static_cast<int>(sql.count(QLatin1String(":b")));
            sql.replace(QLatin1String(":b"), QLatin1String("?"));
            prepared.push_back({sql, uses});
        }
        return prepared;
    }();
    for (const Statement& statement : statements)
    {
        // Positional parameters need one value each: for board 7 the first statement gets 7, 7 and
        // the edging statement a single 7.
        QVariantList values;
        for (int i = 0; i < statement.uses; ++i)
            values << boardId;
        // The first failing statement ends the tree, and the false travels up through the callers
        // to atomically.
        if (!run(database, statement.sql, values))
            return false;
    }
    // The board row goes last, after the statements that look up its slanting data through it.
    return drawingsOf(database, EntityType::Board, boardId) &&
           run(database, QStringLiteral("DELETE FROM board WHERE board_id = ?"), {boardId});
}

bool CCascadeDelete::hardwareTree(IDatabase* database, int hardwareId)
{
    // Boards go first, each with its own subtree, because they are found by the hardware's id; the
    // && chain stops at the first step that fails.
    return eachId(database, QStringLiteral("SELECT board_id FROM board WHERE hardware_id = ?"), hardwareId,
                  &CCascadeDelete::boardTree) &&
           drawingsOf(database, EntityType::Hardware, hardwareId) &&
           run(database, QStringLiteral("DELETE FROM hardware WHERE hardware_id = ?"), {hardwareId});
}

bool CCascadeDelete::doorOrDrawerTree(IDatabase* database, bool door, int id)
{
    // The flag picks the parent column, the owner type and the table; both branches run the same
    // steps in the same order. Hardware goes through hardwareTree, so the boards inside it are
    // removed as well.
    if (door)
        return eachId(database, QStringLiteral("SELECT board_id FROM board WHERE door_id = ?"), id,
                      &CCascadeDelete::boardTree) &&
               eachId(database, QStringLiteral("SELECT hardware_id FROM hardware WHERE door_id = ?"), id,
                      &CCascadeDelete::hardwareTree) &&
               drawingsOf(database, EntityType::Door, id) &&
               run(database, QStringLiteral("DELETE FROM door WHERE door_id = ?"), {id});
    return eachId(database, QStringLiteral("SELECT board_id FROM board WHERE drawer_id = ?"), id,
                  &CCascadeDelete::boardTree) &&
           eachId(database, QStringLiteral("SELECT hardware_id FROM hardware WHERE drawer_id = ?"), id,
                  &CCascadeDelete::hardwareTree) &&
           drawingsOf(database, EntityType::Drawer, id) &&
           run(database, QStringLiteral("DELETE FROM drawer WHERE drawer_id = ?"), {id});
}

bool CCascadeDelete::assemblyTree(IDatabase* database, int assemblyId)
{
    // eachId takes a plain function pointer with two parameters, while doorOrDrawerTree needs the
    // flag too. These lambdas convert to such a pointer only because they capture nothing.
    const auto doorTree = [](IDatabase* db, int id) { return doorOrDrawerTree(db, true, id); };
    const auto drawerTree = [](IDatabase* db, int id) { return doorOrDrawerTree(db, false, id); };
    // The first step takes the boards tied directly to the assembly; those of doors, drawers and
    // hardware follow with their own containers. The assembly row is removed after everything that
    // is looked up by its id.
    return eachId(database, QStringLiteral("SELECT board_id FROM board WHERE assembly_id = ?"), assemblyId,
                  &CCascadeDelete::boardTree) &&
           eachId(database, QStringLiteral("SELECT door_id FROM door WHERE assembly_id = ?"), assemblyId,
                  doorTree) &&
           eachId(database, QStringLiteral("SELECT drawer_id FROM drawer WHERE assembly_id = ?"), assemblyId,
                  drawerTree) &&
           eachId(database, QStringLiteral("SELECT hardware_id FROM hardware WHERE assembly_id = ?"),
                  assemblyId, &CCascadeDelete::hardwareTree) &&
           drawingsOf(database, EntityType::Assembly, assemblyId) &&
           run(database, QStringLiteral("DELETE FROM assembly WHERE assembly_id = ?"), {assemblyId});
}

bool CCascadeDelete::projectTree(IDatabase* database, int projectId)
{
    // Assemblies need the full recursion, whereas walls are removed by one statement on
    // project_id.
    return eachId(database, QStringLiteral("SELECT assembly_id FROM assembly WHERE project_id = ?"),
                  projectId, &CCascadeDelete::assemblyTree) &&
           run(database, QStringLiteral("DELETE FROM wall WHERE project_id = ?"), {projectId}) &&
           drawingsOf(database, EntityType::Project, projectId) &&
           run(database, QStringLiteral("DELETE FROM project WHERE project_id = ?"), {projectId});
}

bool CCascadeDelete::drawingsOf(IDatabase* database, EntityType ownerType, int ownerId)
{
    // The lines go first because their subselect reads the drawings that the second statement
    // deletes. Owner type and id are matched together, as ids from different tables can coincide:
    // removing board 5 must not take the drawings of door 5.
    return run(database,
               QStringLiteral(
                   "DELETE FROM dimension_line WHERE dimension_drawing_id IN (SELECT dimension_drawing_id "
                   "FROM dimension_drawing WHERE dimension_drawing_owner_type = ? AND "
                   "dimension_drawing_owner_id = ?)"),
               {kindValue(ownerType), ownerId}) &&
           run(database,
               QStringLiteral("DELETE FROM dimension_drawing WHERE dimension_drawing_owner_type = ? AND "
                              "dimension_drawing_owner_id = ?"),
               {kindValue(ownerType), ownerId});
}

// Runs remove on each id the query yields. The query must have exactly one placeholder, for the
// parent's id, and select the ids to remove.
bool CCascadeDelete::eachId(IDatabase* database, const QString& sql, int parentId,
                            bool (*remove)(IDatabase*, int))
{
    // The ids are collected in full before the first removal, so no query is still being read
    // while remove deletes rows from the same table.
    QList<int> ids;
    if (!selectIds(database, sql, {parentId}, ids))
        return false;
    // With no ids the loop does nothing and the result is true, so a parent without children does
    // not break the caller's && chain. A failed removal skips the remaining ids.
    for (int id : ids)
        if (!remove(database, id))
            return false;
    return true;
}
