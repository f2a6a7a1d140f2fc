// The columns of the hole table and the reads by parent.
#include "dataaccess/CHoleService.h"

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
