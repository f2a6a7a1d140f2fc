// The identifier of an element that owns dimension drawings, in the form kept in memory or in the
// form the database keeps for it.
#pragma once

class IEntity;
class ItemIdentifier;

// storedForm false: the owner's own identifier (IEntity::makeIdentifier). storedForm true: the
// database ids of the owner's chain of parents, outermost first, ending with the owner's, with the
// owner's item kind and itemLevelCount the number of entries. Returns false (identifier unchanged)
// without an owner or when the owner cannot make its identifier.
bool collectIdentifier(ItemIdentifier& identifier, const IEntity* owner, bool storedForm);
