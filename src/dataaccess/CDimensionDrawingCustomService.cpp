// Dimension drawings by owner.
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "codes/KindValue.h"

bool CDimensionDrawingCustomService::getByItemIdentifier(IDatabase* database, const IEntity* owner,
                                                         Sink& sink)
{
    if (!owner || owner->getDatabaseId() <= 0)
        return true;
    return getWhere(database,
                    QStringLiteral("dimension_drawing_owner_type = ? AND dimension_drawing_owner_id = ?"),
                    {kindValue(owner->getEntityType()), owner->getDatabaseId()}, sink);
}

bool CDimensionDrawingCustomService::getByItemIdentifier(const IEntity* owner, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByItemIdentifier(db, owner, sink); });
}
