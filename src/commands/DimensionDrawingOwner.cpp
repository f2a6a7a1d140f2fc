// Owner of a dimension command's drawings.
#include "commands/DimensionDrawingOwner.h"

#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/IModel.h"

void DimensionDrawingOwner::set(const ItemIdentifier& owner)
{
    m_owner = owner;
    m_set = true;
}

CDimensionDrawingMixinCollection* DimensionDrawingOwner::resolve(IModel* model)
{
    if (!model)
        return nullptr;
    if (!m_set)
    {
        IEntity* owner = getLevelDimensionDrawingOwner(*model);
        ItemIdentifier identifier;
        if (!owner || !owner->makeIdentifier(&identifier))
            return nullptr;
        set(identifier);
    }
    return getDimensionDrawingCollection(*model, m_owner);
}
