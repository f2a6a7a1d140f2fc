// What the object commands share for item kinds 5 to 16: the entity class of a kind, the parent that
// holds it, insertion and removal under a key, the removed maps and unique naming among siblings.
#pragma once

#include "dataaccess/ItemIdentifier.h"

#include <string>

class IEntity;
class IModel;

namespace objectcommands
{
// The element's own key from the identifier; -1 when the path is too short.
int ownKey(const ItemIdentifier& identifier);
// The identifier with its own key replaced by key (the path is unchanged when too short).
ItemIdentifier withOwnKey(const ItemIdentifier& identifier, int key);

// A new blank entity of the kind's class (CAssembly, CBoard, CHardware, CDoor or CDrawer); null for
// other kinds.
IEntity* createBlank(ItemKind kind);
// Shrinks a new door, drawer or hardware item, where its parent is smaller, to what the parent can
// hold on each axis, so that it starts inside it.
void fitBlankIntoParent(IEntity* entity, const IEntity* parent);
// A copy through the class of the kind; null when the entity is not of that class.
IEntity* cloneAs(const IEntity* entity, ItemKind kind, bool deep, bool keepDatabaseIds);

// The parent that holds an element of the identifier's kind: the current project for an assembly, else
// the entity the identifier names after moveToParent. Null when it is missing or of the wrong class.
IEntity* resolveParent(IModel* model, const ItemIdentifier& identifier);
// The container the model reports as current for inserting an element of the kind: the current
// project (5), assembly (6-9), door (10, 12), drawer (11, 13) or hardware item (14-16).
IEntity* currentParentFor(IModel* model, ItemKind kind);

// Adds the entity to the parent's collection of its class under the key (-1: the next free key);
// returns the key used, -1 when the parent cannot hold it (the caller still owns the entity then).
int addToParent(IEntity* parent, ItemKind kind, IEntity* entity, int key);
// Takes the element the identifier names out of its parent. A stored element waits in the parent's
// removed map for the next save; an unstored one is freed here unless it is keep. Returns whether
// an element was taken out.
bool removeFromParent(IModel* model, const ItemIdentifier& identifier, const IEntity* keep = nullptr);
// Drops the key from the removed map of the parent's collection for the kind and returns the entity
// that was kept there (the caller owns it now), or null.
IEntity* takeRemoved(IEntity* parent, ItemKind kind, int key);

// The element class of a kind in words ("assembly", "board", "hardware item", "door", "drawer").
std::string kindWord(ItemKind kind);
// A history step in words: the action, the kind's word and the element's name in quotes when it has one.
std::string stepName(const char* action, ItemKind kind, const std::string& name);

// Makes the name of the element the identifier names unique among its parent's children of its kind,
// starting from the proposal or, when empty, its own name; returns the name it got (the proposal when
// the element or its parent cannot be found).
std::string assignUniqueName(IModel* model, const ItemIdentifier& identifier, const std::string& proposal);
// The same for the child of the kind under the key of a given parent (which may be outside the model).
std::string assignUniqueNameIn(IEntity* parent, ItemKind kind, int key, const std::string& proposal);
} // namespace objectcommands
