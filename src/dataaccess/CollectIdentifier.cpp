// Owner identifiers of dimension drawings.
#include "dataaccess/CollectIdentifier.h"

#include "dataaccess/IEntity.h"
#include "dataaccess/ItemIdentifier.h"

#include <algorithm>
#include <vector>

bool collectIdentifier(ItemIdentifier& identifier, const IEntity* owner, bool storedForm)
{
    if (!owner)
        return false;
    if (!storedForm)
    {
        ItemIdentifier made;
        if (!owner->makeIdentifier(&made))
            return false;
        identifier = made;
        return true;
    }
    std::vector<int> ids;
    // The tree is a few levels deep; the bound only guards against a parent cycle.
    for (const IEntity* entity = owner; entity && ids.size() < 64; entity = entity->getParent())
        ids.push_back(entity->getDatabaseId());
    std::reverse(ids.begin(), ids.end());
    identifier.path = ids;
    identifier.itemLevelCount = static_cast<int>(ids.size());
    identifier.itemKind = owner->getItemKind();
    return true;
}
