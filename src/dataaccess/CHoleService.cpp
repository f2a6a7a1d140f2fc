// The columns of the hole table and the reads by parent and by board.
#include "dataaccess/CHoleService.h"

#include <algorithm>

CHoleService::CHoleService()
    : CTableService<IHole>(
          "hole", &IEntityFactory::createHole,
          {binding::reference("edge_id", &IHole::getEdgeId, &IHole::setEdgeId),
           binding::reference("surface_id", &IHole::getSurfaceId, &IHole::setSurfaceId),
           binding::reference("contouring_id", &IHole::getContouringId, &IHole::setContouringId),
           binding::flag("hole_round", &IHole::isRound, &IHole::setRound),
           binding::text("hole_name", &IHole::getName, &IHole::setName),
           binding::real("hole_diameter", &IHole::getDiameter, &IHole::setDiameter),
           binding::real("hole_depth", &IHole::getDepth, &IHole::setDepth),
           binding::triple("hole_size_0", "hole_size_1", "hole_size_2", &IHole::getSize, &IHole::setSize),
           binding::triple("hole_position_0", "hole_position_1", "hole_position_2", &IHole::getPosition,
                           &IHole::setPosition),
           binding::integer("hole_auxiliary_id", &IHole::getAuxiliaryId, &IHole::setAuxiliaryId),
           binding::integer("hole_units", &IHole::getUnits, &IHole::setUnits),
           binding::real("hole_rotation_angle", &IHole::getRotationAngle, &IHole::setRotationAngle),
           binding::integer("hole_alternative_shape", &IHole::isAlternativeShape,
                            &IHole::setAlternativeShape),
           binding::integer("hole_auxiliary_index", &IHole::getAuxiliaryIndex, &IHole::setAuxiliaryIndex),
           binding::text("hole_notes", &IHole::getNotes, &IHole::setNotes)})
{
    // The first column tells the owner kind (0 edge, 1 surface). Joins through the parents' board
    // indexes; a form with "IN (SELECT ...)" costs many times more.
    m_byBoardSql =
        QStringLiteral("SELECT 0, %1 FROM edge e JOIN hole h ON h.edge_id = e.edge_id WHERE e.board_id = ?"
                       " UNION ALL SELECT 1, %1 FROM surface s JOIN hole h ON h.surface_id = s.surface_id"
                       " WHERE s.board_id = ?")
            .arg(columnList(QStringLiteral("h.")));
}

bool CHoleService::getByEdgeId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "edge_id", id, sink);
}

bool CHoleService::getByEdgeId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByEdgeId(db, id, sink); });
}

bool CHoleService::getBySurfaceId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "surface_id", id, sink);
}

bool CHoleService::getBySurfaceId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getBySurfaceId(db, id, sink); });
}

bool CHoleService::getByBoardId(IDatabase* database, int boardId, HolesByOwner& edgeHoles,
                                HolesByOwner& surfaceHoles)
{
    CStatementRun statement(database, m_byBoardSql);
    statement.bindInt(boardId);
    statement.bindInt(boardId);
    if (!statement.exec())
        return false;
    while (statement.next())
    {
        std::unique_ptr<IHole> hole(createEntity());
        if (!hole)
            return false;
        readRow(statement, *hole, true, 1);
        const bool onEdge = statement.toInt(0) == 0;
        const int owner = onEdge ? hole->getEdgeId() : hole->getSurfaceId();
        (onEdge ? edgeHoles : surfaceHoles)[owner].push_back(std::move(hole));
    }
    // The joins give each owner's holes in index order, which is id order; made sure of here, as SQL
    // does not promise it.
    const auto byId = [](const std::unique_ptr<IHole>& a, const std::unique_ptr<IHole>& b)
    { return a->getDatabaseId() < b->getDatabaseId(); };
    for (HolesByOwner* owners : {&edgeHoles, &surfaceHoles})
    {
        for (auto& entry : *owners)
        {
            if (!std::is_sorted(entry.second.begin(), entry.second.end(), byId))
                std::sort(entry.second.begin(), entry.second.end(), byId);
        }
    }
    return !statement.hasFailed();
}

bool CHoleService::getByBoardId(int boardId, HolesByOwner& edgeHoles, HolesByOwner& surfaceHoles)
{
    return withDefault([&](IDatabase* db) { return getByBoardId(db, boardId, edgeHoles, surfaceHoles); });
}
