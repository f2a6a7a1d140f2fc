// A drawer of an assembly.
#include "model/CDrawer.h"

#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/EntityTypes.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/AppendStandardChildrenDelegate.h"
#include "model/CBoard.h"
#include "model/CDrawerMixinCollection.h"
#include "model/CHardware.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/ImportNameMapHooks.h"
#include "model/StandardItemCollections.h"

namespace
{
constexpr int kItemKind = 9;
constexpr int kBoardKind = 11;
constexpr int kHardwareKind = 13;
constexpr int kChildKeyIndex = 2;
} // namespace

CDrawer::CDrawer()
    : CBoardMixinCollection(this), CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this), m_childCollections{
                                                  &CBoardMixinCollection::getCollection(),
                                                  &CHardwareMixinCollection::getCollection(),
                                                  &CDimensionDrawingMixinCollection::getCollection()}
{
    m_displayUnits = containersupport::modelIsImperial();
}

CDrawer::CDrawer(const CDrawer& other)
    : CContainerEntityBase<IDrawer>(other), IClonable<IDrawer>(), CBoardMixinCollection(this),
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

CDrawer::~CDrawer() = default;

int CDrawer::getEntityType() const
{
    return EntityType::Drawer;
}

int CDrawer::getItemKind() const
{
    return kItemKind;
}

bool CDrawer::makeIdentifier(ItemIdentifier* identifier) const
{
    return containersupport::makeChildIdentifier(*this, identifier, 2, kItemKind);
}

void CDrawer::setDefaultName(const int& number)
{
    setName(makeDefaultName("Drawer", number));
}

bool CDrawer::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    if (getDatabaseId() <= 0)
        return true;
    CDatabaseServiceManager::BoardCustomService()->getByDrawerIdStandard(database, getDatabaseId(),
                                                                         standardItems.boards);
    CDatabaseServiceManager::HardwareCustomService()->getByDrawerIdStandard(database, getDatabaseId(),
                                                                            standardItems.hardware);
    AppendStandardChildrenDelegate append(database, standardItems);
    traverseCollections(m_childCollections, &append);
    return true;
}

bool CDrawer::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    const int id = getDatabaseId();
    bool queried = CDatabaseServiceManager::BoardCustomService()->getByDrawerIdNotStandard(
        database, id, CBoardMixinCollection::getCollection());
    queried = CDatabaseServiceManager::HardwareCustomService()->getByDrawerIdNotStandard(
                  database, id, CHardwareMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(
        m_childCollections, this, database, notify, queried,
        [this] { containersupport::announceLoaded<CDrawerMixinCollection>(this, kItemKind); });
}

bool CDrawer::save(IDatabase* database, int assemblyId, int)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    setAssemblyId(assemblyId);
    if (!CDatabaseServiceManager::DrawerService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(), EntityType::Drawer);
}

bool CDrawer::deleteChildren(IDatabase* database)
{
    return childops::deleteRemovedNow(m_childCollections, database);
}

bool CDrawer::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::DrawerService()->deleteById(database, getDatabaseId());
}

bool CDrawer::prepareForImport(ImportNameMap& context)
{
    if (isStandard())
        setName(importhooks::makeUniqueName(context, getName(), EntityType::Drawer));
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CDrawer::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

IDrawer* CDrawer::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CDrawer(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
        copy->cloneChildrenFrom(*this, keepDatabaseIds);
    return copy;
}

void CDrawer::copyFrom(const CDrawer& source, bool deep, bool keepDatabaseIds)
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

void CDrawer::cloneChildrenFrom(const CDrawer& source, bool keepDatabaseIds)
{
    CBoardMixinCollection::getCollection().cloneFrom(source.CBoardMixinCollection::getCollection(),
                                                     keepDatabaseIds);
    CHardwareMixinCollection::getCollection().cloneFrom(source.CHardwareMixinCollection::getCollection(),
                                                        keepDatabaseIds);
    CDimensionDrawingMixinCollection::getCollection().cloneFrom(
        source.CDimensionDrawingMixinCollection::getCollection(), keepDatabaseIds);
    childops::setParentOfChildren(m_childCollections, this);
}

void CDrawer::getParentOrigin(double& height, double& width, double& depth) const
{
    containersupport::sumParentLocations(this, height, width, depth);
}

void CDrawer::setCurrentChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::setCurrentId(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::setCurrentId(key);
}

void CDrawer::removeChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::remove(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::remove(key);
}

void CDrawer::forgetRemovedChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == kBoardKind)
        CBoardMixinCollection::forgetRemoved(key);
    else if (identifier.itemKind == kHardwareKind)
        CHardwareMixinCollection::forgetRemoved(key);
}

int CDrawer::addChild(IEntity* entity, int key)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return CBoardMixinCollection::add(board, key);
    if (auto* hardware = dynamic_cast<IHardware*>(entity))
        return CHardwareMixinCollection::add(hardware, key);
    return -1;
}

void CDrawer::rotateInParent(int turnType)
{
    const auto* assembly = dynamic_cast<const IAssembly*>(getParent());
    turnInParent(assembly ? assembly->getDimensions() : nullptr, turnType);
}

void CDrawer::mirror(int axis)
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

bool CDrawer::hasSlantedBoard() const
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
