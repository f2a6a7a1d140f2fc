// The columns of the edge table and the reads by parent.
#include "dataaccess/CEdgeService.h"

CEdgeService::CEdgeService()
    : CTableService<IEdge>(
          "edge", &IEntityFactory::createEdge,
          {binding::reference("board_id", &IEdge::getBoardId, &IEdge::setBoardId),
           binding::reference("edging_id", &IEdge::getEdgingId, &IEdge::setEdgingId),
           binding::reference("contouring_id", &IEdge::getContouringId, &IEdge::setContouringId),
           binding::reference("joinery_id", &IEdge::getJoineryId, &IEdge::setJoineryId),
           binding::integer("edge_index", &IEdge::getEdgeIndex, &IEdge::setEdgeIndex),
           binding::reference("edge_start_point_id", &IEdge::getStartPointId, &IEdge::setStartPointId),
           binding::reference("edge_end_point_id", &IEdge::getEndPointId, &IEdge::setEndPointId)})
{
}

bool CEdgeService::getByBoardId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "board_id", id, sink);
}

bool CEdgeService::getByBoardId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByBoardId(db, id, sink); });
}
