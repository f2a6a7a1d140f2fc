// Hole clone.
#include "commands/CCloneHole.h"

#include "commands/HoleCommandSupport.h"
#include "commands/UniqueHoleName.h"
#include "helpers/CHoleInEdgeHelper.h"
#include "helpers/CHoleInSurfaceHelper.h"
#include "model/CBoard.h"
#include "model/CHole.h"
#include "model/CHoleMixinCollection.h"
#include "model/IModel.h"

ActionDetails* CCloneHole::run(IModel* model, bool undoing)
{
    CHoleMixinCollection* holes = holesupport::holesOf(model, sourceId);
    if (!undoing)
        setMissed(!holes);
    if (!holes)
        return nullptr;
    if (undoing)
    {
        const int key = holesupport::holeKeyOf(cloneId);
        if (cloneId.itemKind == ItemKind::None || !holes->getById(key))
            return nullptr;
        holesupport::removeHole(*holes, key);
    }
    else
    {
        CHole* source = holes->getById(holesupport::holeKeyOf(sourceId));
        int key = cloneId.itemKind != ItemKind::None ? holesupport::holeKeyOf(cloneId) : -1;
        if (!source || (key >= 0 && holes->getById(key)))
        {
            setMissed(true);
            return nullptr;
        }
        CHole* hole = holesupport::copyOf(*source);
        std::string wanted = name.empty() ? hole->getName() + "_Cloned" : name;
        const ItemIdentifier boardId = ItemIdentifier::fromItemPart(sourceId);
        if (auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(&boardId)))
        {
            if (sourceId.faceKind == ItemKind::Edge)
            {
                CHoleInEdgeHelper helper;
                wanted = makeUniqueHoleNameOnEdge(wanted, *board, &helper);
            }
            else
            {
                CHoleInSurfaceHelper helper;
                wanted = makeUniqueHoleNameOnSurface(wanted, *board, &helper);
            }
        }
        hole->setName(wanted);
        hole->setPosition(position);
        holes->add(hole, key);
        cloneId = AttributeIdentifier();
        hole->makeIdentifier(&cloneId);
    }
    details = std::make_unique<AttributeActionDetails>(ActionDetails::Cloned, &cloneId, undoing);
    return details.get();
}
