// The columns of the wall table and the reads by parent.
#include "dataaccess/CWallService.h"

CWallService::CWallService()
    : CTableService<IWall>("wall", &IEntityFactory::createWall,
                           {binding::reference("project_id", &IWall::getProjectId, &IWall::setProjectId),
                            binding::real("wall_start_width", &IWall::getStartWidth, &IWall::setStartWidth),
                            binding::real("wall_start_depth", &IWall::getStartDepth, &IWall::setStartDepth),
                            binding::real("wall_end_width", &IWall::getEndWidth, &IWall::setEndWidth),
                            binding::real("wall_end_depth", &IWall::getEndDepth, &IWall::setEndDepth),
                            binding::text("wall_wall_name", &IWall::getName, &IWall::setName),
                            binding::text("wall_wall_notes", &IWall::getNotes, &IWall::setNotes)})
{
}

bool CWallService::getByProjectId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "project_id", id, sink);
}

bool CWallService::getByProjectId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByProjectId(db, id, sink); });
}

bool CWallService::deleteByProjectId(IDatabase* database, int projectId)
{
    return run(database, QStringLiteral("DELETE FROM wall WHERE project_id = ?"), {projectId});
}

bool CWallService::deleteByProjectId(int projectId)
{
    return withDefault([&](IDatabase* db) { return deleteByProjectId(db, projectId); });
}
