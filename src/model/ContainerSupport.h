// Steps that the container entities (project, assembly, door, drawer, hardware item, dimension
// drawing) share beyond the whole-children walks: the checked load, identifiers, parent origins and
// the walks over one kind of child.
#pragma once

#include "codes/KindValue.h"
#include "dataaccess/IEntity.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/EntityCollectionBase.h"
#include "model/ModelHooks.h"

#include <functional>

namespace containersupport
{
// True when the program's current model has a project in imperial units.
bool modelIsImperial();

// Fills the parent's identifier, appends the entity's key and sets the level count and kind; false
// (identifier unchanged) without a parent.
bool makeChildIdentifier(const IEntity& entity, ItemIdentifier* identifier, int levelCount, ItemKind kind);
// The identifier of an edge or surface: the board's identifier and the face's key;
// the face fields are set when the identifier is a FaceIdentifier. False without a parent.
bool makeFaceIdentifier(const IEntity& face, ItemIdentifier* identifier, ItemKind faceKind);

// The end of a container's loadChildren once its queries ran: makes it the parent of its children,
// runs onParented (the notify step) when notify is set, then loads each child's subtree. When a query
// failed (queried false) or a child's load failed, the collections are cleared and the result is
// false, so that a half-loaded tree is never saved back.
bool finishLoad(const EntityCollectionList& collections, IEntity* parent, IDatabase* database, bool notify,
                bool queried, const std::function<void()>& onParented = {});

// The notify step of a loaded item: it becomes the current child of a parent of the mixin type and
// is announced as inserted with its item kind as the change source.
template <class TMixin> void announceLoaded(IEntity* entity, ItemKind kind)
{
    if (auto* mixin = dynamic_cast<TMixin*>(entity->getParent()))
        mixin->setCurrentId(entity->getCollectionKey());
    ItemIdentifier identifier;
    entity->makeIdentifier(&identifier);
    modelhooks::announce(changeSourceOf(kind), modelhooks::ActionInserted, &identifier);
}

// Adds the locations of the assemblies, doors, drawers and hardware items above the entity, up to
// the project: the origin of the entity's parent in project coordinates.
void sumParentLocations(const IEntity* entity, double& height, double& width, double& depth);

// The dimensions of an assembly, door, drawer or hardware item; null for anything else.
const double* containerDimensions(const IEntity* container);

// The mixin collections of a container's children, in the order of its collection list.
template <class... TMixins> struct ChildMixins
{
};

// The three child steps by identifier (setCurrentChild, removeChild, forgetRemovedChild).
enum class ChildStep
{
    SetCurrent,
    Remove,
    ForgetRemoved
};

// Runs the step on the child under the key in the mixin.
template <class TMixin> void applyChildStep(TMixin& mixin, ChildStep step, int key)
{
    switch (step)
    {
    case ChildStep::SetCurrent:
        mixin.setCurrentId(key);
        break;
    case ChildStep::Remove:
        mixin.remove(key);
        break;
    case ChildStep::ForgetRemoved:
        mixin.forgetRemoved(key);
        break;
    }
}

// Calls fn with every child of the mixin's concrete class, in index order.
template <class TMixin, class TFunction> void forEachChild(const TMixin& mixin, TFunction fn)
{
    for (int i = 0; i < mixin.getCount(); ++i)
        if (auto* child = mixin.getAt(i, nullptr))
            fn(*child);
}

// True when the predicate holds for a child of the mixin's concrete class.
template <class TMixin, class TPredicate> bool anyChild(const TMixin& mixin, TPredicate predicate)
{
    for (int i = 0; i < mixin.getCount(); ++i)
        if (const auto* child = mixin.getAt(i, nullptr); child && predicate(*child))
            return true;
    return false;
}

// The path entry at the index, -1 when the path is shorter.
inline int keyAt(const ItemIdentifier& identifier, int index)
{
    return index >= 0 && index < static_cast<int>(identifier.path.size()) ? identifier.path[index] : -1;
}
} // namespace containersupport
