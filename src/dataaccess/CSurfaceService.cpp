// The columns of the surface table and the reads by parent.
#include "dataaccess/CSurfaceService.h"

CSurfaceService::CSurfaceService()
    : CTableService<ISurface>(
          "surface", &IEntityFactory::createSurface,
          {binding::reference("board_id", &ISurface::getBoardId, &ISurface::setBoardId),
           binding::reference("surfacing_id", &ISurface::getSurfacingId, &ISurface::setSurfacingId)})
{
}

bool CSurfaceService::getByBoardId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "board_id", id, sink);
}

bool CSurfaceService::getByBoardId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByBoardId(db, id, sink); });
}
