// The walks over an entity's ordered list of child collections.
#include "model/EntityCollectionBase.h"

bool traverseCollections(const EntityCollectionList& collections, IItemDelegate* delegate)
{
    for (EntityCollectionBase* collection : collections)
        if (collection && !collection->traverseItems(delegate))
            return false;
    return true;
}

bool traverseCollectionsWithRemoved(const EntityCollectionList& collections, IItemDelegate* delegate,
                                    bool includeRemoved)
{
    for (EntityCollectionBase* collection : collections)
        if (collection && !collection->traverseAll(delegate, includeRemoved))
            return false;
    return true;
}

bool traverseRemovedInCollections(const EntityCollectionList& collections, IItemDelegate* delegate)
{
    for (EntityCollectionBase* collection : collections)
        if (collection && !collection->traverseRemoved(delegate))
            return false;
    return true;
}

void clearCollections(const EntityCollectionList& collections)
{
    for (EntityCollectionBase* collection : collections)
        if (collection)
            collection->clear();
}

void clearRemovedInCollections(const EntityCollectionList& collections)
{
    for (EntityCollectionBase* collection : collections)
        if (collection)
            collection->clearRemoved();
}
