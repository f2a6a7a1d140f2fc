// Steps shared by the container entities.
#include "model/ContainerSupport.h"

#include "codes/Units.h"
#include "dataaccess/FaceIdentifier.h"

#include "dataaccess/IAssembly.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "model/ChildCollectionOperations.h"
#include "model/IModel.h"
#include "model/LoadChildrenDelegate.h"

namespace containersupport
{
bool modelIsImperial()
{
    IModel* model = modelhooks::currentModel();
    return model && units::isImperial(model->getUnits());
}

// The test comes first so that a failed call leaves the identifier untouched.
bool makeChildIdentifier(const IEntity& entity, ItemIdentifier* identifier, int levelCount, ItemKind kind)
{
    if (!identifier || !entity.getParent())
        return false;
    // The parent writes its part first, so the path runs from the outermost container inwards: a
    // parent path of 2 and the key 5 give 2, 5. The level count and kind follow afterwards because
    // they replace the parent's values.
    entity.getParent()->makeIdentifier(identifier);
    identifier->path.push_back(entity.getCollectionKey());
    identifier->itemLevelCount = levelCount;
    identifier->itemKind = kind;
    return true;
}

bool makeFaceIdentifier(const IEntity& face, ItemIdentifier* identifier, ItemKind faceKind)
{
    // Stands in for a null identifier, so a caller can ask whether the face has a complete
    // identifier without supplying one.
    FaceIdentifier scratch;
    if (!identifier)
        identifier = &scratch;
    const IEntity* parent = face.getParent();
    if (!parent || !parent->makeIdentifier(identifier))
        return false;
    identifier->path.push_back(face.getCollectionKey());
    // A plain ItemIdentifier gets only the key appended. The item's level count and kind stay as
    // the board wrote them in either case.
    if (auto* faceIdentifier = dynamic_cast<FaceIdentifier*>(identifier))
    {
        faceIdentifier->faceLevelCount = 1;
        faceIdentifier->faceKind = faceKind;
    }
    return true;
}

bool finishLoad(const EntityCollectionList& collections, IEntity* parent, IDatabase* database, bool notify,
                bool queried, const std::function<void()>& onParented)
{
    if (!queried)
    {
        clearCollections(collections);
        return false;
    }
    // Without a notify step the shared walk does the whole job, including setting the parent and
    // clearing after a failure.
    if (!notify || !onParented)
        return childops::loadChildCollections(collections, parent, database, notify);
    // The order matters: the callback runs when the children already know their parent but their
    // own subtrees are not loaded yet.
    childops::setParentOfChildren(collections, parent);
    onParented();
    LoadChildrenDelegate load(database, notify);
    if (traverseCollections(collections, &load))
        return true;
    clearCollections(collections);
    return false;
}

// The entity's own location is not included, and a null entity gives zeros. For a board in a door
// at {100, 20, 0} inside an assembly at {0, 500, 30} the result is 100, 520, 30.
void sumParentLocations(const IEntity* entity, double& height, double& width, double& depth)
{
    height = width = depth = 0.0;
    for (const IEntity* parent = entity ? entity->getParent() : nullptr;
         parent && parent->getItemKind() != ItemKind::Project; parent = parent->getParent())
    {
        const double* location = nullptr;
        switch (parent->getItemKind())
        {
        case ItemKind::Assembly:
            if (auto* assembly = dynamic_cast<const IAssembly*>(parent))
                location = assembly->getLocation();
            break;
        case ItemKind::HardwareInAssembly:
        case ItemKind::HardwareInDoor:
        case ItemKind::HardwareInDrawer:
            if (auto* hardware = dynamic_cast<const IHardware*>(parent))
                location = hardware->getLocation();
            break;
        case ItemKind::DoorInAssembly:
            if (auto* door = dynamic_cast<const IDoor*>(parent))
                location = door->getLocation();
            break;
        case ItemKind::DrawerInAssembly:
            if (auto* drawer = dynamic_cast<const IDrawer*>(parent))
                location = drawer->getLocation();
            break;
        // Other kinds add nothing, but the walk goes on to their parents.
        default:
            break;
        }
        if (location)
        {
            height += location[0];
            width += location[1];
            depth += location[2];
        }
    }
}
// The order is height, width, depth. The array still belongs to the container, and a null
// container falls through every cast to the null result.
const double* containerDimensions(const IEntity* container)
{
    if (auto* assembly = dynamic_cast<const IAssembly*>(container))
        return assembly->getDimensions();
    if (auto* door = dynamic_cast<const IDoor*>(container))
        return door->getDimensions();
    if (auto* drawer = dynamic_cast<const IDrawer*>(container))
        return drawer->getDimensions();
    if (auto* hardware = dynamic_cast<const IHardware*>(container))
        return hardware->getDimensions();
    return nullptr;
}
} // namespace containersupport
