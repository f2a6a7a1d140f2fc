// Hole deletion.
#include "commands/CDeleteHole.h"

#include "commands/HoleCommandSupport.h"
#include "model/CHoleMixinCollection.h"

ActionDetails* CDeleteHole::execute(IModel* model)
{
    CHoleMixinCollection* holes = holesupport::holesOf(model, holeId);
    const int key = holesupport::holeKeyOf(holeId);
    CHole* hole = holes ? holes->getById(key) : nullptr;
    setMissed(!hole);
    if (!hole)
        return nullptr;
    removedHole.reset(holesupport::copyOf(*hole));
    holesupport::removeHole(*holes, key);
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Removed, &holeId, false);
    return details.get();
}

ActionDetails* CDeleteHole::undo(IModel* model)
{
    CHoleMixinCollection* holes = holesupport::holesOf(model, holeId);
    const int key = holesupport::holeKeyOf(holeId);
    if (!holes || !removedHole || holes->getById(key))
        return nullptr;
    CHole* hole = holesupport::copyOf(*removedHole);
    holes->add(hole, key);
    hole->makeIdentifier(&holeId);
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Removed, &holeId, true);
    return details.get();
}
