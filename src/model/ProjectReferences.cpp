// Identifier resolution in a project, and the loaded form of stored references.
#include "model/ProjectReferences.h"

#include "codes/ItemKind.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/FaceIdentifier.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CHoleMixinCollection.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/IItemDelegate.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace projectreferences
{
namespace
{
int pathAt(const ItemIdentifier& identifier, int index)
{
    return index >= 0 && index < static_cast<int>(identifier.path.size()) ? identifier.path[index] : -1;
}

// Whether a load puts the stored element into its parent's collection: library (standard) items are
// read apart from the design.
bool loadsIntoParent(const IEntity* element)
{
    if (element->getDatabaseId() <= 0)
        return false;
    if (const auto* board = dynamic_cast<const IBoard*>(element))
        return !board->isStandard();
    if (const auto* assembly = dynamic_cast<const IAssembly*>(element))
        return !assembly->isStandard();
    if (const auto* door = dynamic_cast<const IDoor*>(element))
        return !door->isStandard();
    if (const auto* drawer = dynamic_cast<const IDrawer*>(element))
        return !drawer->isStandard();
    if (const auto* hardware = dynamic_cast<const IHardware*>(element))
        return !hardware->isStandard();
    return true;
}

template <class T> int rankIn(const EntityCollection<T>& collection, const IEntity* element)
{
    if (!loadsIntoParent(element))
        return -1;
    const int id = element->getDatabaseId();
    bool held = false;
    int rank = 0;
    for (const auto& entry : collection.items())
    {
        const IEntity* sibling = entry.second;
        if (sibling == element)
            held = true;
        else if (sibling && sibling->getDatabaseId() < id && loadsIntoParent(sibling))
            ++rank;
    }
    return held ? rank : -1;
}

template <class Mixin> int rankInParent(const IEntity* element)
{
    const auto* parent = dynamic_cast<const Mixin*>(element->getParent());
    return parent ? rankIn(parent->getCollection(), element) : -1;
}

class DrawingCollector : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        if (auto* drawing = dynamic_cast<CDimensionDrawing*>(entity))
            drawings.push_back(drawing);
        return true;
    }
    std::vector<CDimensionDrawing*> drawings;
};

// The number of path entries the reference's class reads.
int usedPathLength(const AttributeIdentifier& reference, int referenceClass)
{
    int length = reference.itemLevelCount;
    if (referenceClass >= ItemIdentifier::FaceClass)
        length += reference.faceLevelCount;
    if (referenceClass >= ItemIdentifier::AttributeClass)
        length += reference.attributeLevelCount;
    return length;
}
} // namespace

IEntity* entity(const CProject* project, const ItemIdentifier& identifier)
{
    switch (identifier.getIdentifierClass())
    {
    case ItemIdentifier::ItemClass:
        return itemEntity(project, identifier);
    case ItemIdentifier::FaceClass:
        return faceEntity(project, identifier);
    case ItemIdentifier::AttributeClass:
        return attributeEntity(project, identifier);
    default:
        return nullptr;
    }
}

IEntity* itemEntity(const CProject* project, const ItemIdentifier& identifier)
{
    const ItemKind kind = identifier.itemKind;
    if (!project || (kind != ItemKind::Project && !isObjectKind(kind)))
        return nullptr;
    if (kind == ItemKind::Project)
        return const_cast<CProject*>(project);
    CAssembly* assembly = project->CAssemblyMixinCollection::getById(pathAt(identifier, 0));
    if (kind == ItemKind::Assembly || !assembly)
        return assembly;
    switch (kind)
    {
    case ItemKind::BoardInAssembly:
        return assembly->CBoardMixinCollection::getById(pathAt(identifier, 1));
    case ItemKind::HardwareInAssembly:
        return assembly->CHardwareMixinCollection::getById(pathAt(identifier, 1));
    case ItemKind::DoorInAssembly:
        return assembly->CDoorMixinCollection::getById(pathAt(identifier, 1));
    case ItemKind::DrawerInAssembly:
        return assembly->CDrawerMixinCollection::getById(pathAt(identifier, 1));
    default:
        break;
    }
    ItemIdentifier parentIdentifier = ItemIdentifier::fromItemPart(identifier);
    parentIdentifier.moveToParent();
    IEntity* parent = itemEntity(project, parentIdentifier);
    if (!parent)
        return nullptr;
    const int key = pathAt(identifier, itemLevelCountOf(kind) - 1);
    switch (kind)
    {
    case ItemKind::BoardInDoor:
        return static_cast<CDoor*>(parent)->CBoardMixinCollection::getById(key);
    case ItemKind::HardwareInDoor:
        return static_cast<CDoor*>(parent)->CHardwareMixinCollection::getById(key);
    case ItemKind::BoardInDrawer:
        return static_cast<CDrawer*>(parent)->CBoardMixinCollection::getById(key);
    case ItemKind::HardwareInDrawer:
        return static_cast<CDrawer*>(parent)->CHardwareMixinCollection::getById(key);
    default:
        return static_cast<CHardware*>(parent)->CBoardMixinCollection::getById(key);
    }
}

IEntity* faceEntity(const CProject* project, const ItemIdentifier& identifier)
{
    auto* board = dynamic_cast<CBoard*>(itemEntity(project, ItemIdentifier::fromItemPart(identifier)));
    if (!board)
    {
        qDebug("Error: In function getFaceEntityFromId, call getItemEntityFromId() returned NULL.");
        return nullptr;
    }
    const auto* face = dynamic_cast<const FaceIdentifier*>(&identifier);
    if (!face)
        return nullptr;
    const int key = pathAt(identifier, identifier.itemLevelCount);
    switch (face->faceKind)
    {
    case ItemKind::Edge:
        return board->CEdgeMixinCollection::getCollection().getById(key);
    case ItemKind::Surface:
        return board->CSurfaceMixinCollection::getCollection().getById(key);
    default:
        return nullptr;
    }
}

IEntity* attributeEntity(const CProject* project, const ItemIdentifier& identifier)
{
    IEntity* face = faceEntity(project, FaceIdentifier::fromFacePart(identifier));
    if (!face)
    {
        qDebug("Error: In function getAttributeEntityFromId, call getFaceEntityFromId() returned NULL.");
        return nullptr;
    }
    const auto* attribute = dynamic_cast<const AttributeIdentifier*>(&identifier);
    if (!attribute || !isHoleKind(attribute->attributeKind))
        return nullptr;
    auto* holes = dynamic_cast<CHoleMixinCollection*>(face);
    if (!holes)
        return nullptr;
    return holes->getCollection().getById(
        pathAt(identifier, identifier.itemLevelCount + attribute->faceLevelCount));
}

int loadedKey(const IEntity* element)
{
    if (!element || !element->getParent())
        return -1;
    if (dynamic_cast<const CAssembly*>(element))
        return rankInParent<CAssemblyMixinCollection>(element);
    if (dynamic_cast<const CBoard*>(element))
        return rankInParent<CBoardMixinCollection>(element);
    if (dynamic_cast<const CDoor*>(element))
        return rankInParent<CDoorMixinCollection>(element);
    if (dynamic_cast<const CDrawer*>(element))
        return rankInParent<CDrawerMixinCollection>(element);
    if (dynamic_cast<const CHardware*>(element))
        return rankInParent<CHardwareMixinCollection>(element);
    if (dynamic_cast<const CEdge*>(element))
        return rankInParent<CEdgeMixinCollection>(element);
    if (dynamic_cast<const CSurface*>(element))
        return rankInParent<CSurfaceMixinCollection>(element);
    if (dynamic_cast<const CHole*>(element))
        return rankInParent<CHoleMixinCollection>(element);
    return -1;
}

bool toLoadedForm(const CProject& project, const AttributeIdentifier& reference, int referenceClass,
                  AttributeIdentifier& loaded)
{
    loaded = reference;
    const int length = usedPathLength(reference, referenceClass);
    if (length <= 0)
        return true;
    if (length > static_cast<int>(reference.path.size()))
        return false;
    const IEntity* element = nullptr;
    switch (referenceClass)
    {
    case ItemIdentifier::ItemClass:
        element = itemEntity(&project, reference);
        break;
    case ItemIdentifier::FaceClass:
        element = faceEntity(&project, reference);
        break;
    case ItemIdentifier::AttributeClass:
        element = attributeEntity(&project, reference);
        break;
    default:
        return false;
    }
    // One path entry per element from the named one up to the project.
    std::vector<int> keys;
    for (const IEntity* step = element; step && step != &project; step = step->getParent())
    {
        const int key = loadedKey(step);
        if (key < 0 || static_cast<int>(keys.size()) >= length)
            return false;
        keys.push_back(key);
    }
    if (static_cast<int>(keys.size()) != length)
        return false;
    std::reverse(keys.begin(), keys.end());
    std::copy(keys.begin(), keys.end(), loaded.path.begin());
    return true;
}

bool storeLoadedReferences(CProject& project, IDatabase* database)
{
    DrawingCollector collector;
    project.traverse(&collector);
    int dangling = 0;
    for (CDimensionDrawing* drawing : collector.drawings)
    {
        if (drawing->getDatabaseId() <= 0)
            continue;
        for (const auto& entry : drawing->CDimensionLineMixinCollection::getCollection().items())
        {
            auto* line = dynamic_cast<CDimensionLine*>(entry.second);
            if (!line || line->getDatabaseId() <= 0)
                continue;
            AttributeIdentifier first;
            AttributeIdentifier second;
            const bool firstFound =
                toLoadedForm(project, line->firstStoredReference(), line->getFirstClass(), first);
            const bool secondFound =
                toLoadedForm(project, line->secondStoredReference(), line->getSecondClass(), second);
            if (!firstFound || !secondFound)
                ++dangling;
            const std::vector<int> firstPath = line->getFirstPath();
            const std::vector<int> secondPath = line->getSecondPath();
            if (first.path == firstPath && second.path == secondPath)
                continue;
            line->setFirstPath(first.path);
            line->setSecondPath(second.path);
            const bool saved = CDatabaseServiceManager::DimensionLineService()->save(database, *line);
            line->setFirstPath(firstPath);
            line->setSecondPath(secondPath);
            if (!saved)
                return false;
        }
    }
    if (dangling > 0)
        qWarning("%d dimension line(s) name an element that the project does not store; their keys are "
                 "stored as they are.",
                 dangling);
    return true;
}
} // namespace projectreferences
