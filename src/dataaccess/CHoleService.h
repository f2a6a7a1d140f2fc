// The database service of the holes of edges and surfaces.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/IHole.h"

#include <map>
#include <memory>
#include <vector>

class CHoleService : public CTableService<IHole>
{
  public:
    CHoleService();

    // The edge's holes, in id order.
    bool getByEdgeId(IDatabase* database, int id, Sink& sink);
    bool getByEdgeId(int id, Sink& sink);
    // The surface's holes, in id order.
    bool getBySurfaceId(IDatabase* database, int id, Sink& sink);
    bool getBySurfaceId(int id, Sink& sink);

    // The holes of every edge and every surface of a board in one read, for a board that loads its
    // children: each edge's and each surface's list is what getByEdgeId and getBySurfaceId give.
    using HolesByOwner = std::map<int, std::vector<std::unique_ptr<IHole>>>;
    // Adds the holes to the maps by edge id and by surface id; the caller owns them. False (with what
    // was read so far added) when the read fails.
    bool getByBoardId(IDatabase* database, int boardId, HolesByOwner& edgeHoles, HolesByOwner& surfaceHoles);
    bool getByBoardId(int boardId, HolesByOwner& edgeHoles, HolesByOwner& surfaceHoles);

  private:
    QString m_byBoardSql;
};
