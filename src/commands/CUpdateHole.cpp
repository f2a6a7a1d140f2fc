// Hole update.
#include "commands/CUpdateHole.h"

#include "commands/HoleCommandSupport.h"
#include "model/CContouring.h"

ActionDetails* CUpdateHole::exchange(IModel* model, bool undoing)
{
    CHole* hole = holesupport::holeOf(model, holeId);
    if (!undoing)
        setMissed(!hole);
    if (!hole || !otherState)
        return nullptr;
    std::unique_ptr<CHole> old(dynamic_cast<CHole*>(hole->clone(true, true)));
    // Only the values move: the hole in the model stays the row and the child it was.
    holesupport::assignValues(*hole, *otherState);
    hole->setContouring(otherState->getContouring(true));
    otherState = std::move(old);
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Updated, &holeId, undoing);
    return details.get();
}
