// The whole-children steps that container entities share.
#include "model/ChildCollectionOperations.h"

#include "model/DeleteWithChildrenDelegate.h"
#include "model/LoadChildrenDelegate.h"
#include "model/SaveWithChildrenDelegate.h"
#include "model/SetParentDelegate.h"
#include "model/TreeItemDelegate.h"
#include "model/traverseWithChildrenDelegate.h"

namespace childops
{
bool loadChildCollections(const EntityCollectionList& collections, IEntity* parent, IDatabase* database,
                          bool notify)
{
    setParentOfChildren(collections, parent);
    LoadChildrenDelegate load(database, notify);
    if (traverseCollections(collections, &load))
        return true;
    clearCollections(collections);
    return false;
}

bool deleteRemovedOnSave(const EntityCollectionList& collections, IDatabase* database)
{
    DeleteWithChildrenDelegate remove(database);
    if (!traverseRemovedInCollections(collections, &remove))
        return false;
    clearRemovedInCollections(collections);
    return true;
}

bool deleteRemovedNow(const EntityCollectionList& collections, IDatabase* database)
{
    DeleteWithChildrenDelegate remove(database);
    const bool result = traverseRemovedInCollections(collections, &remove);
    clearRemovedInCollections(collections);
    return result;
}

bool saveChildCollections(const EntityCollectionList& collections, IDatabase* database, int parentId,
                          EntityType parentType)
{
    SaveWithChildrenDelegate save(database, parentId, parentType);
    return traverseCollections(collections, &save);
}

bool deleteChildCollections(const EntityCollectionList& collections, IDatabase* database)
{
    DeleteWithChildrenDelegate remove(database);
    if (!traverseCollectionsWithRemoved(collections, &remove, true))
        return false;
    clearCollections(collections);
    return true;
}

void prepareChildCollectionsForImport(const EntityCollectionList& collections, ImportNameMap& context)
{
    traverseWithChildrenDelegate prepare(context);
    traverseCollections(collections, &prepare);
}

bool traverseChildCollections(const EntityCollectionList& collections, IItemDelegate* visitor)
{
    TreeItemDelegate tree(visitor);
    traverseCollections(collections, &tree);
    return true;
}

void setParentOfChildren(const EntityCollectionList& collections, IEntity* parent)
{
    SetParentDelegate setParent(parent);
    traverseCollections(collections, &setParent);
}
} // namespace childops
