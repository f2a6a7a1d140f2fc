// A hardware item of an assembly, door or drawer.
#include "model/CHardware.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/CHardwareMixinCollection.h"
#include "model/ContainerSupport.h"
#include "model/StandardItemCollections.h"

CHardware::CHardware() : CBoardMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    collectChildren<CHardware>(Children{});
    m_displayUnits = containersupport::modelIsImperial();
}

CHardware::CHardware(const CHardware& other)
    : CContainerEntityBase<IHardware>(other), IClonable<IHardware>(), CBoardMixinCollection(this),
      CDimensionDrawingMixinCollection(this)
{
    collectChildren<CHardware>(Children{});
    m_displayUnits = containersupport::modelIsImperial();
    setDatabaseId(other.getDatabaseId());
    setAssemblyId(other.getAssemblyId());
    setDoorId(other.getDoorId());
    setDrawerId(other.getDrawerId());
    copyBoxProperties(other);
}

CHardware::~CHardware() = default;

EntityType CHardware::getEntityType() const
{
    return EntityType::Hardware;
}

ItemKind CHardware::getItemKind() const
{
    switch (getParent() ? getParent()->getItemKind() : ItemKind::None)
    {
    case ItemKind::Assembly:
        return ItemKind::HardwareInAssembly;
    case ItemKind::DoorInAssembly:
        return ItemKind::HardwareInDoor;
    case ItemKind::DrawerInAssembly:
        return ItemKind::HardwareInDrawer;
    default:
        return ItemKind::None;
    }
}

bool CHardware::makeIdentifier(ItemIdentifier* identifier) const
{
    const int levels = getParent() && getParent()->getItemKind() == ItemKind::Assembly ? 2 : 3;
    return containersupport::makeChildIdentifier(*this, identifier, levels, getItemKind());
}

void CHardware::setDefaultName(const int& number)
{
    setName(makeDefaultName("Hardware", number));
}

bool CHardware::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    if (getDatabaseId() <= 0)
        return true;
    CDatabaseServiceManager::BoardCustomService()->getByHardwareIdStandard(database, getDatabaseId(),
                                                                           standardItems.boards);
    appendStandardChildren(database, standardItems);
    return true;
}

bool CHardware::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    bool queried = CDatabaseServiceManager::BoardCustomService()->getByHardwareIdNotStandard(
        database, getDatabaseId(), CBoardMixinCollection::getCollection());
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(
        m_childCollections, this, database, notify, queried,
        [this] { containersupport::announceLoaded<CHardwareMixinCollection>(this, getItemKind()); });
}

void CHardware::setParentId(int parentId, EntityType parentType)
{
    switch (parentType)
    {
    case EntityType::Assembly:
        setAssemblyId(parentId);
        break;
    case EntityType::Door:
        setDoorId(parentId);
        break;
    case EntityType::Drawer:
        setDrawerId(parentId);
        break;
    default:
        break;
    }
}

bool CHardware::save(IDatabase* database, int parentId, EntityType parentType)
{
    return saveWithChildren(database,
                            [&]
                            {
                                setParentId(parentId, parentType);
                                return CDatabaseServiceManager::HardwareService()->save(database, *this);
                            });
}

bool CHardware::deleteFromDatabase(IDatabase* database)
{
    return deleteWithChildren(
        database,
        [&] { return CDatabaseServiceManager::HardwareService()->deleteById(database, getDatabaseId()); });
}

IHardware* CHardware::clone(bool deep, bool keepDatabaseIds) const
{
    return cloneAs<CHardware>(Children{}, deep, keepDatabaseIds);
}

void CHardware::copyFrom(const CHardware& source, bool deep, bool keepDatabaseIds)
{
    if (&source == this)
        return;
    const int ownId = getDatabaseId();
    setDatabaseId(source.getDatabaseId());
    setAssemblyId(source.getAssemblyId());
    setDoorId(source.getDoorId());
    setDrawerId(source.getDrawerId());
    copyBoxProperties(source);
    setCollectionKey(source.getCollectionKey());
    setParent(source.getParent());
    if (!keepDatabaseIds)
        setDatabaseId(ownId);
    if (deep)
        cloneChildrenFrom<CHardware>(Children{}, source, keepDatabaseIds);
}

void CHardware::getParentOrigin(double& height, double& width, double& depth) const
{
    containersupport::sumParentLocations(this, height, width, depth);
}

int CHardware::boardKey(const ItemIdentifier& identifier)
{
    switch (identifier.itemKind)
    {
    case ItemKind::BoardInHardware:
        return containersupport::keyAt(identifier, 2);
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        return containersupport::keyAt(identifier, 3);
    default:
        return -1;
    }
}

void CHardware::setCurrentChild(const ItemIdentifier& identifier)
{
    if (isBoardInHardwareKind(identifier.itemKind))
        CBoardMixinCollection::setCurrentId(boardKey(identifier));
}

void CHardware::removeChild(const ItemIdentifier& identifier)
{
    if (isBoardInHardwareKind(identifier.itemKind))
        CBoardMixinCollection::remove(boardKey(identifier));
}

void CHardware::forgetRemovedChild(const ItemIdentifier& identifier)
{
    if (isBoardInHardwareKind(identifier.itemKind))
        CBoardMixinCollection::forgetRemoved(boardKey(identifier));
}

int CHardware::addChild(IEntity* entity, int key)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return CBoardMixinCollection::add(board, key);
    return -1;
}

void CHardware::rotateInParent(int turnType)
{
    const IEntity* parent = getParent();
    const bool container = parent && isContainerKind(parent->getItemKind());
    turnInParent(container ? containersupport::containerDimensions(parent) : nullptr, turnType);
}

void CHardware::mirror(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    const IEntity* parent = getParent();
    if (parent && isContainerKind(parent->getItemKind()))
        mirrorInParent(containersupport::containerDimensions(parent), axis);
    containersupport::forEachChild<CBoardMixinCollection>(*this,
                                                          [axis](CBoard& board) { board.mirror(axis); });
}

bool CHardware::hasSlantedBoard() const
{
    return containersupport::anyChild<CBoardMixinCollection>(*this, [](const CBoard& board)
                                                             { return board.hasNonZeroSlant(); });
}
