// A door of an assembly.
#include "model/CDoor.h"

#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/EntityTypes.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/AppendStandardChildrenDelegate.h"
#include "model/CBoard.h"
#include "model/CDoorMixinCollection.h"
#include "model/CHardware.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/ImportNameMapHooks.h"
#include "model/StandardItemCollections.h"

namespace
{
constexpr int kItemKind = 8;
constexpr int kBoardKind = 10;
constexpr int kHardwareKind = 12;
constexpr int kChildKeyIndex = 2;
} // namespace

CDoor::CDoor()
    : CBoardMixinCollection(this), CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this), m_childCollections{
                                                  &CBoardMixinCollection::getCollection(),
                                                  &CHardwareMixinCollection::getCollection(),
                                                  &CDimensionDrawingMixinCollection::getCollection()}
{
    m_displayUnits = containersupport::modelIsImperial();
}

CDoor::CDoor(const CDoor& other)
    : CContainerEntityBase<IDoor>(other), IClonable<IDoor>(), CBoardMixinCollection(this),
      CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this), m_childCollections{
                                                  &CBoardMixinCollection::getCollection(),
                                                  &CHardwareMixinCollection::getCollection(),
                                                  &CDimensionDrawingMixinCollection::getCollection()}
{
    m_displayUnits = containersupport::modelIsImperial();
    setDatabaseId(other.getDatabaseId());
    setAssemblyId(other.getAssemblyId());
    copyBoxProperties(other);
}

CDoor::~CDoor() = default;

int CDoor::getEntityType() const
{
    return EntityType::Door;
}

int CDoor::getItemKind() const
{
    return kItemKind;
}

bool CDoor::makeIdentifier(ItemIdentifier* identifier) const
{
    return containersupport::makeChildIdentifier(*this, identifier, 2, kItemKind);
}

void CDoor::setDefaultName(const int& number)
{
    setName(makeDefaultName("Door", number));
}

bool CDoor::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    if (getDatabaseId() <= 0)
        return true;
    CDatabaseServiceManager::BoardCustomService()->getByDoorIdStandard(database, getDatabaseId(),
                                                                       standardItems.boards);
    CDatabaseServiceManager::HardwareCustomService()->getByDoorIdStandard(database, getDatabaseId(),
                                                                          standardItems.hardware);
    AppendStandardChildrenDelegate append(database, standardItems);
    traverseCollections(m_childCollections, &append);
    return true;
}

bool CDoor::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    const int id = getDatabaseId();
    bool queried = CDatabaseServiceManager::BoardCustomService()->getByDoorIdNotStandard(
        database, id, CBoardMixinCollection::getCollection());
    queried = CDatabaseServiceManager::HardwareCustomService()->getByDoorIdNotStandard(
                  database, id, CHardwareMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(
        m_childCollections, this, database, notify, queried,
        [this] { containersupport::announceLoaded<CDoorMixinCollection>(this, kItemKind); });
}

bool CDoor::save(IDatabase* database, int assemblyId, int)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    setAssemblyId(assemblyId);
    if (!CDatabaseServiceManager::DoorService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(), EntityType::Door);
}

bool CDoor::deleteChildren(IDatabase* database)
{
    return childops::deleteRemovedNow(m_childCollections, database);
}

bool CDoor::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::DoorService()->deleteById(database, getDatabaseId());
}

bool CDoor::prepareForImport(ImportNameMap& context)
{
    if (isStandard())
        setName(importhooks::makeUniqueName(context, getName(), EntityType::Door));
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CDoor::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

IDoor* CDoor::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CDoor(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
        copy->cloneChildrenFrom(*this, keepDatabaseIds);
    return copy;
}

void CDoor::copyFrom(const CDoor& source, bool deep, bool keepDatabaseIds)
{
    if (&source == this)
        return;
    const int ownId = getDatabaseId();
    setDatabaseId(source.getDatabaseId());
    setAssemblyId(source.getAssemblyId());
    copyBoxProperties(source);
    setCollectionKey(source.getCollectionKey());
    setParent(source.getParent());
    if (!keepDatabaseIds)
        setDatabaseId(ownId);
    if (deep)
        cloneChildrenFrom(source, keepDatabaseIds);
}

void CDoor::cloneChildrenFrom(const CDoor& source, bool keepDatabaseIds)
{
    CBoardMixinCollection::getCollection().cloneFrom(source.CBoardMixinCollection::getCollection(),
                                                     keepDatabaseIds);
    CHardwareMixinCollection::getCollection().cloneFrom(source.CHardwareMixinCollection::getCollection(),
                                                        keepDatabaseIds);
    CDimensionDrawingMixinCollection::getCollection().cloneFrom(
        source.CDimensionDrawingMixinCollection::getCollection(), keepDatabaseIds);
    childops::setParentOfChildren(m_childCollections, this);
}

void CDoor::getParentOrigin(double& height, double& width, double& depth) const
{
    containersupport::sumParentLocations(this, height, width, depth);
}

void CDoor::setCurrentChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::setCurrentId(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::setCurrentId(key);
}

void CDoor::removeChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::remove(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::remove(key);
}

void CDoor::forgetRemovedChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::forgetRemoved(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::forgetRemoved(key);
}

int CDoor::addChild(IEntity* entity, int key)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return CBoardMixinCollection::add(board, key);
    if (auto* hardware = dynamic_cast<IHardware*>(entity))
        return CHardwareMixinCollection::add(hardware, key);
    return -1;
}

void CDoor::rotateInParent(int turnType)
{
    const auto* assembly = dynamic_cast<const IAssembly*>(getParent());
    turnInParent(assembly ? assembly->getDimensions() : nullptr, turnType);
}

void CDoor::mirror(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    if (const auto* assembly = dynamic_cast<const IAssembly*>(getParent()))
        mirrorInParent(assembly->getDimensions(), axis);
    for (int i = 0; i < CBoardMixinCollection::getCount(); ++i)
        if (CBoard* board = CBoardMixinCollection::getAt(i, nullptr))
            board->mirror(axis);
    for (int i = 0; i < CHardwareMixinCollection::getCount(); ++i)
        if (CHardware* hardware = CHardwareMixinCollection::getAt(i, nullptr))
            hardware->mirror(axis);
}

bool CDoor::hasSlantedBoard() const
{
    for (int i = 0; i < CBoardMixinCollection::getCount(); ++i)
        if (const CBoard* board = CBoardMixinCollection::getAt(i, nullptr); board && board->hasNonZeroSlant())
            return true;
    for (int i = 0; i < CHardwareMixinCollection::getCount(); ++i)
        if (const CHardware* hardware = CHardwareMixinCollection::getAt(i, nullptr);
            hardware && hardware->hasSlantedBoard())
            return true;
    return false;
}
