// The polymorphic base of every child collection, and the walks over an entity's list of collections.
#pragma once

#include <vector>

class IItemDelegate;

class EntityCollectionBase
{
  public:
    virtual ~EntityCollectionBase() = default;
    // Deletes every item and every removed entry; the next free key becomes 0, the current key -1.
    virtual void clear() = 0;
    // Deletes every removed entry.
    virtual void clearRemoved() = 0;
    // Walks the items and, when that went through and includeRemoved is set, the removed entries.
    virtual bool traverseAll(IItemDelegate* delegate, bool includeRemoved) = 0;
    virtual bool traverseItems(IItemDelegate* delegate) = 0;
    virtual bool traverseRemoved(IItemDelegate* delegate) = 0;
};

using EntityCollectionList = std::vector<EntityCollectionBase*>;

// Walks each collection's items in list order; false as soon as one collection returns false.
bool traverseCollections(const EntityCollectionList& collections, IItemDelegate* delegate);
// Walks each collection's items and, when includeRemoved is set, its removed entries.
bool traverseCollectionsWithRemoved(const EntityCollectionList& collections, IItemDelegate* delegate,
                                    bool includeRemoved);
// Walks each collection's removed entries.
bool traverseRemovedInCollections(const EntityCollectionList& collections, IItemDelegate* delegate);
void clearCollections(const EntityCollectionList& collections);
void clearRemovedInCollections(const EntityCollectionList& collections);
