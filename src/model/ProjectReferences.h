// Elements of a project named by identifiers (chains of collection keys), and the form in which
// dimension lines store those identifiers.
//
// In memory a collection key stays with its element for as long as the element exists, so keys have
// gaps after deletes and undo. Loading numbers each collection afresh, 0, 1, 2, ... in database-id
// order. A stored reference therefore names each element by its position among its stored siblings
// in id order, which is the key it gets when the project is loaded, by this build or an earlier one.
#pragma once

#include "dataaccess/AttributeIdentifier.h"

class CProject;
class IDatabase;
class IEntity;

namespace projectreferences
{
// The element the identifier names in the project, or null; by the identifier's class.
IEntity* entity(const CProject* project, const ItemIdentifier& identifier);
IEntity* itemEntity(const CProject* project, const ItemIdentifier& identifier);
IEntity* faceEntity(const CProject* project, const ItemIdentifier& identifier);
IEntity* attributeEntity(const CProject* project, const ItemIdentifier& identifier);

// The key the element gets when its stored parent is loaded afresh: the number of stored siblings
// in its collection with a smaller database id. -1 when the element is not stored or not held by a
// collection of its parent.
int loadedKey(const IEntity* element);

// The reference as a fresh load of the stored project names it (the class decides which parts of
// the path are read). False, with the reference copied unchanged, when it names no stored element.
bool toLoadedForm(const CProject& project, const AttributeIdentifier& reference, int referenceClass,
                  AttributeIdentifier& loaded);

// Run after the project and all its children are stored: rewrites the stored references of every
// stored dimension line whose in-memory keys differ from the loaded form. The lines in memory keep
// their keys. False on the first failing write.
bool storeLoadedReferences(CProject& project, IDatabase* database);
} // namespace projectreferences
