// Kind tables and collection steps of the object commands.
#include "commands/ObjectCommandSupport.h"

#include "helpers/CMakeUniqueNameCommand.h"
#include "helpers/UniqueChildName.h"
#include "helpers/createModelHelper.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ContainerSupport.h"
#include "model/IModel.h"

namespace objectcommands
{
namespace
{
template <class T, class I> IEntity* cloneThrough(const IEntity* entity, bool deep, bool keepDatabaseIds)
{
    const auto* typed = dynamic_cast<const T*>(entity);
    return typed ? static_cast<I*>(typed->clone(deep, keepDatabaseIds)) : nullptr;
}

// The removed entry of one collection, taken out of its removed map.
template <class I> IEntity* takeFrom(EntityCollection<I>& collection, int key)
{
    // The pointer must be read before the key is forgotten, because the map entry is what leads to
    // the entity. A key with no removed entity gives whatever getRemoved reports for it.
    I* removed = collection.getRemoved(key);
    collection.forgetRemoved(key);
    return removed;
}

// Bridges the untyped parent to the class that the naming helper expects. A null parent, or one of
// another class, fails the cast and the proposal comes back unchanged, so callers need no check of
// their own.
template <class Helper> std::string uniqueIn(IEntity* parent, int key, const std::string& proposal)
{
    auto* typedParent = dynamic_cast<typename Helper::ParentType*>(parent);
    if (!typedParent)
        return proposal;
    Helper helper;
    return assignUniqueChildName(key, &helper, typedParent, proposal);
}
} // namespace

// The position of the key in the path depends on the kind, since deeper items have longer paths.
// If the level is 2, a path of three entries yields path[2], while a path of two entries yields
// -1; a negative level also yields -1.
int ownKey(const ItemIdentifier& identifier)
{
    const int index = helpers::itemKeyLevel(identifier.itemKind);
    if (index < 0 || index >= static_cast<int>(identifier.path.size()))
        return -1;
    return identifier.path[index];
}

ItemIdentifier withOwnKey(const ItemIdentifier& identifier, int key)
{
    // Works on a copy, so the caller's identifier keeps its key. The bounds test matches the one
    // in ownKey: where that returns -1 for a short path, this returns the identifier as it was.
    ItemIdentifier result = identifier;
    const int index = helpers::itemKeyLevel(identifier.itemKind);
    if (index >= 0 && index < static_cast<int>(result.path.size()))
        result.path[index] = key;
    return result;
}

// The caller owns the new object, which has no parent yet. Boards and hardware items use one class
// each wherever they are placed, so the kind tests group them instead of listing every parent.
IEntity* createBlank(ItemKind kind)
{
    if (kind == ItemKind::Assembly)
        return new CAssembly;
    if (isBoardKind(kind))
        return new CBoard;
    if (isHardwareKind(kind))
        return new CHardware;
    if (kind == ItemKind::DoorInAssembly)
        return new CDoor;
    if (kind == ItemKind::DrawerInAssembly)
        return new CDrawer;
    return nullptr;
}

namespace
{
// Returns whether the entity is a T, not whether anything shrank; fitBlankIntoParent relies on
// this to stop at the first class that matches.
template <class T> bool fitDimensions(IEntity* entity, const double* limit)
{
    auto* item = dynamic_cast<T*>(entity);
    if (!item)
        return false;
    const double* own = item->getDimensions();
    double fitted[3] = {own[0], own[1], own[2]};
    // A limit of zero or less counts as no limit on that axis, and sizes are cut but not enlarged.
    // For example, own sizes 600, 400, 800 against limits 500, 0, 900 become 500, 400, 800.
    for (int axis = 0; axis < 3; ++axis)
        if (limit[axis] > 0.0 && fitted[axis] > limit[axis])
            fitted[axis] = limit[axis];
    item->setDimensions(fitted);
    return true;
}
} // namespace

void fitBlankIntoParent(IEntity* entity, const IEntity* parent)
{
    // Null here means that the parent offers no container size, and the entity then keeps its
    // blank dimensions.
    const double* limit = containersupport::containerDimensions(parent);
    if (!entity || !limit)
        return;
    // The || chain is used for its short circuit, and its result is dropped: the first class that
    // fits handles the entity and the rest are skipped. An entity of none of these classes is left
    // as it is.
    fitDimensions<CHardware>(entity, limit) || fitDimensions<CDoor>(entity, limit) ||
        fitDimensions<CDrawer>(entity, limit);
}

// The kind picks the class and cloneThrough then checks the entity against it, so a board passed
// with the door kind gives null. The flags deep and keepDatabaseIds go unchanged to the class's
// own clone.
IEntity* cloneAs(const IEntity* entity, ItemKind kind, bool deep, bool keepDatabaseIds)
{
    if (!entity)
        return nullptr;
    if (kind == ItemKind::Assembly)
        return cloneThrough<CAssembly, IAssembly>(entity, deep, keepDatabaseIds);
    if (isBoardKind(kind))
        return cloneThrough<CBoard, IBoard>(entity, deep, keepDatabaseIds);
    if (isHardwareKind(kind))
        return cloneThrough<CHardware, IHardware>(entity, deep, keepDatabaseIds);
    if (kind == ItemKind::DoorInAssembly)
        return cloneThrough<CDoor, IDoor>(entity, deep, keepDatabaseIds);
    if (kind == ItemKind::DrawerInAssembly)
        return cloneThrough<CDrawer, IDrawer>(entity, deep, keepDatabaseIds);
    return nullptr;
}

IEntity* resolveParent(IModel* model, const ItemIdentifier& identifier)
{
    if (!model || !isObjectKind(identifier.itemKind))
        return nullptr;
    // An assembly hangs directly under the project, so its parent comes from the model and not
    // from the path.
    if (identifier.itemKind == ItemKind::Assembly)
        return model->getProject();
    // The step up to the parent is made on a separate identifier, because moveToParent changes the
    // object it is called on.
    ItemIdentifier parentId = ItemIdentifier::fromItemPart(identifier);
    parentId.moveToParent();
    IEntity* parent = model->getEntityFromId(&parentId);
    // The lookup may return null or an entity of another class; the dynamic_cast for the expected
    // parent turns both into null. Callers can therefore trust the class of a non-null result.
    switch (identifier.itemKind)
    {
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return dynamic_cast<CAssembly*>(parent);
    case ItemKind::BoardInDoor:
    case ItemKind::HardwareInDoor:
        return dynamic_cast<CDoor*>(parent);
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDrawer:
        return dynamic_cast<CDrawer*>(parent);
    // The kinds left at this point are the boards inside hardware items, since isObjectKind has
    // already turned away kinds that are not handled here.
    default:
        return dynamic_cast<CHardware*>(parent);
    }
}

// Unlike resolveParent, this needs no identifier: it follows what is current in the model, so the
// result changes with the user's selection and may be null when nothing suitable is current.
IEntity* currentParentFor(IModel* model, ItemKind kind)
{
    if (!model)
        return nullptr;
    switch (kind)
    {
    case ItemKind::Assembly:
        return model->getProject();
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return model->getCurrentAssembly();
    case ItemKind::BoardInDoor:
    case ItemKind::HardwareInDoor:
        return model->getCurrentDoor();
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDrawer:
        return model->getCurrentDrawer();
    // One current hardware item serves all three kinds, whether it sits in an assembly, a door or
    // a drawer.
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        return model->getCurrentHardware();
    default:
        return nullptr;
    }
}

int addToParent(IEntity* parent, ItemKind kind, IEntity* entity, int key)
{
    if (!parent || !entity)
        return -1;
    if (kind == ItemKind::Assembly)
    {
        auto* project = dynamic_cast<CProject*>(parent);
        auto* assembly = dynamic_cast<IAssembly*>(entity);
        // The qualified call names the project's assembly collection explicitly. If either cast
        // fails, nothing is added and -1 is returned.
        return project && assembly ? project->CAssemblyMixinCollection::add(assembly, key) : -1;
    }
    // From here on the parent's class alone decides where the entity goes; kind is not looked at
    // again, and addChild receives the entity itself.
    if (auto* assembly = dynamic_cast<CAssembly*>(parent))
        return assembly->addChild(entity, key);
    if (auto* door = dynamic_cast<CDoor*>(parent))
        return door->addChild(entity, key);
    if (auto* drawer = dynamic_cast<CDrawer*>(parent))
        return drawer->addChild(entity, key);
    if (auto* hardware = dynamic_cast<CHardware*>(parent))
        return hardware->addChild(entity, key);
    return -1;
}

bool removeFromParent(IModel* model, const ItemIdentifier& identifier, const IEntity* keep)
{
    IEntity* parent = resolveParent(model, identifier);
    // The element is looked up before the removal because its pointer is needed afterwards, when
    // the identifier can no longer be relied on to find it.
    IEntity* element = model ? model->getEntityFromId(&identifier) : nullptr;
    if (!parent || !element)
        return false;
    const int key = ownKey(identifier);
    // The static_cast rests on resolveParent, which returns the model's project for this kind; a
    // change there must keep that true.
    if (identifier.itemKind == ItemKind::Assembly)
        static_cast<CProject*>(parent)->CAssemblyMixinCollection::remove(key);
    else if (auto* assembly = dynamic_cast<CAssembly*>(parent))
        assembly->removeChild(identifier);
    else if (auto* door = dynamic_cast<CDoor*>(parent))
        door->removeChild(identifier);
    else if (auto* drawer = dynamic_cast<CDrawer*>(parent))
        drawer->removeChild(identifier);
    else if (auto* hardware = dynamic_cast<CHardware*>(parent))
        hardware->removeChild(identifier);
    // The removal calls are not asked for a result; a cleared parent pointer is the sign that the
    // element left its collection. This test must come before the delete below, or an element
    // still held by its parent would be freed.
    if (element->getParent() != nullptr)
        return false; // nothing was taken out
    // An unstored element left the collection's ownership; a stored one waits for the save.
    if (element->getDatabaseId() <= 0 && element != keep)
    {
        // The current entity is cleared before the delete so that the model does not hold a
        // pointer to freed memory. With database id 0 and no keep, the element is freed here; with
        // id 42 it is left alone, and with keep equal to it the caller takes it over.
        if (model->getCurrentEntity() == element)
            model->setCurrentEntity(nullptr);
        delete element;
    }
    return true;
}

// Counterpart of removeFromParent for stored elements: it gets the same object back, for instance
// to insert it again, instead of making a copy. As the key is forgotten, a second call for it
// finds nothing to hand over.
IEntity* takeRemoved(IEntity* parent, ItemKind kind, int key)
{
    if (!parent)
        return nullptr;
    if (kind == ItemKind::Assembly)
    {
        auto* project = dynamic_cast<CProject*>(parent);
        return project ? takeFrom(project->CAssemblyMixinCollection::getCollection(), key) : nullptr;
    }
    if (auto* assembly = dynamic_cast<CAssembly*>(parent))
    {
        // An assembly has four child collections, so the kind must select one; a kind that does
        // not belong directly in an assembly gives null.
        switch (kind)
        {
        case ItemKind::BoardInAssembly:
            return takeFrom(assembly->CBoardMixinCollection::getCollection(), key);
        case ItemKind::HardwareInAssembly:
            return takeFrom(assembly->CHardwareMixinCollection::getCollection(), key);
        case ItemKind::DoorInAssembly:
            return takeFrom(assembly->CDoorMixinCollection::getCollection(), key);
        case ItemKind::DrawerInAssembly:
            return takeFrom(assembly->CDrawerMixinCollection::getCollection(), key);
        default:
            return nullptr;
        }
    }
    // A door holds boards and hardware items, so one test is enough; any kind that is not a board
    // kind is looked up among the hardware items. Drawers below work the same way.
    if (auto* door = dynamic_cast<CDoor*>(parent))
        return isBoardKind(kind) ? takeFrom(door->CBoardMixinCollection::getCollection(), key)
                                 : takeFrom(door->CHardwareMixinCollection::getCollection(), key);
    if (auto* drawer = dynamic_cast<CDrawer*>(parent))
        return isBoardKind(kind) ? takeFrom(drawer->CBoardMixinCollection::getCollection(), key)
                                 : takeFrom(drawer->CHardwareMixinCollection::getCollection(), key);
    // Boards are the children looked up in a hardware item, so the kind is not consulted.
    if (auto* hardware = dynamic_cast<CHardware*>(parent))
        return takeFrom(hardware->CBoardMixinCollection::getCollection(), key);
    return nullptr;
}

std::string kindWord(ItemKind kind)
{
    if (kind == ItemKind::Assembly)
        return "assembly";
    if (isBoardKind(kind))
        return "board";
    if (isHardwareKind(kind))
        return "hardware item";
    if (kind == ItemKind::DoorInAssembly)
        return "door";
    if (kind == ItemKind::DrawerInAssembly)
        return "drawer";
    return "element";
}

// The action must not be null, as it is turned into a std::string. "Delete" with the door kind and
// the name Left gives: Delete door "Left"; without a name the text ends after the kind's word.
std::string stepName(const char* action, ItemKind kind, const std::string& name)
{
    std::string text = std::string(action) + " " + kindWord(kind);
    if (!name.empty())
        text += " \"" + name + "\"";
    return text;
}

std::string assignUniqueName(IModel* model, const ItemIdentifier& identifier, const std::string& proposal)
{
    // A parent that cannot be resolved is passed on as null and ends in uniqueIn, which returns
    // the proposal.
    return assignUniqueNameIn(resolveParent(model, identifier), identifier.itemKind, ownKey(identifier),
                              proposal);
}

std::string assignUniqueNameIn(IEntity* parent, ItemKind kind, int key, const std::string& proposal)
{
    // Turns the runtime kind into a compile-time helper type, which fixes both the parent class
    // and the set of siblings. A new object kind needs its own case here, or its names are
    // returned without any check for duplicates.
    switch (kind)
    {
    case ItemKind::Assembly:
        return uniqueIn<CAssemblyHelper>(parent, key, proposal);
    case ItemKind::BoardInAssembly:
        return uniqueIn<CBoardInAssemblyHelper>(parent, key, proposal);
    case ItemKind::HardwareInAssembly:
        return uniqueIn<CHardwareInAssemblyHelper>(parent, key, proposal);
    case ItemKind::DoorInAssembly:
        return uniqueIn<CDoorHelper>(parent, key, proposal);
    case ItemKind::DrawerInAssembly:
        return uniqueIn<CDrawerHelper>(parent, key, proposal);
    case ItemKind::BoardInDoor:
        return uniqueIn<CBoardInDoorHelper>(parent, key, proposal);
    case ItemKind::BoardInDrawer:
        return uniqueIn<CBoardInDrawerHelper>(parent, key, proposal);
    case ItemKind::HardwareInDoor:
        return uniqueIn<CHardwareInDoorHelper>(parent, key, proposal);
    case ItemKind::HardwareInDrawer:
        return uniqueIn<CHardwareInDrawerHelper>(parent, key, proposal);
    case ItemKind::BoardInHardware:
        // The helper for boards in hardware is a template on the kind, so each of the three
        // nesting places gets its own instance.
        return uniqueIn<CBoardInHardwareHelper<ItemKind::BoardInHardware>>(parent, key, proposal);
    case ItemKind::BoardInHardwareInDoor:
        return uniqueIn<CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>>(parent, key, proposal);
    case ItemKind::BoardInHardwareInDrawer:
        return uniqueIn<CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>>(parent, key, proposal);
    default:
        return proposal;
    }
}
} // namespace objectcommands
