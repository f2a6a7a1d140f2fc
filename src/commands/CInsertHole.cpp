// Hole insertion.
#include "commands/CInsertHole.h"

#include "commands/HoleCommandSupport.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CHoleMixinCollection.h"

ActionDetails* CInsertHole::execute(IModel* model)
{
    CHoleMixinCollection* holes = holesupport::holesOf(model, faceId);
    const bool found = holes && templateHole && !(key >= 0 && holes->getById(key));
    setMissed(!found);
    if (!found)
        return nullptr;
    CHole* hole = holesupport::copyOf(*templateHole);
    key = holes->add(hole, key);
    AttributeIdentifier identifier;
    hole->makeIdentifier(&identifier);
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Inserted, &identifier, false);
    return details.get();
}

ActionDetails* CInsertHole::undo(IModel* model)
{
    CHoleMixinCollection* holes = holesupport::holesOf(model, faceId);
    CHole* hole = holes ? holes->getById(key) : nullptr;
    if (!hole)
        return nullptr;
    AttributeIdentifier identifier;
    hole->makeIdentifier(&identifier);
    holesupport::removeHole(*holes, key);
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Inserted, &identifier, true);
    return details.get();
}
