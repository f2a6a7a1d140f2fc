// The whole-children steps that container entities share, each over the entity's collection list
// in its fixed order (see the visitors): load, save, delete, import preparation and the tree walk.
#pragma once

#include "codes/EntityTypes.h"
#include "model/EntityCollectionBase.h"

class IDatabase;
class IEntity;
class IItemDelegate;
class ImportNameMap;

namespace childops
{
// Makes the entity the parent of every child, then loads each child's subtree. False when a child's
// load failed; the collections are then cleared, so that a half-loaded tree is never saved back.
bool loadChildCollections(const EntityCollectionList& collections, IEntity* parent, IDatabase* database,
                          bool notify);
// Deletes from the database the children waiting in the removed maps; on success the removed maps
// are emptied. False at the first failing delete (the removed entries stay).
bool deleteRemovedOnSave(const EntityCollectionList& collections, IDatabase* database);
// Deletes the removed children from the database and empties the removed maps whatever happened;
// returns the walk's result.
bool deleteRemovedNow(const EntityCollectionList& collections, IDatabase* database);
// Saves every child under the parent's database id and entity type; false at the first failure.
bool saveChildCollections(const EntityCollectionList& collections, IDatabase* database, int parentId,
                          EntityType parentType);
// Deletes every child and removed child with its subtree from the database; on success the
// collections are cleared (the child objects are deleted).
bool deleteChildCollections(const EntityCollectionList& collections, IDatabase* database);
// Prepares every child's subtree for the project import.
void prepareChildCollectionsForImport(const EntityCollectionList& collections, ImportNameMap& context);
// Calls the visitor for every entity below the collections' owner, depth first, each entity before
// its children; never stops early. Returns true.
bool traverseChildCollections(const EntityCollectionList& collections, IItemDelegate* visitor);
// Makes the entity the parent of every direct child (after a deep clone).
void setParentOfChildren(const EntityCollectionList& collections, IEntity* parent);
} // namespace childops
