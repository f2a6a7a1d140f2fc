// The colour exchange of the board colour commands.
#include "commands/BoardColourSwap.h"

#include "commands/ActionDetails.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/IModel.h"

ActionDetails* exchangeBoardColour(IModel* model, const ItemIdentifier& identifier, QColor& colour,
                                   bool undone, std::unique_ptr<ActionDetails>& details)
{
    details = std::make_unique<ActionDetails>();
    auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(&identifier));
    if (!board)
        return details.get();
    board->setCommonFlag(false);
    const QColor previous = board->getColor();
    const bool changed = previous != colour;
    board->setColor(colour);
    colour = previous;
    const ItemIdentifier item = ItemIdentifier::fromItemPart(identifier);
    details = std::make_unique<ActionDetails>(ActionDetails::Updated, &item, undone);
    details->needsRebuild = changed;
    return details.get();
}
