// A cabinet of a project.
#include "model/CAssembly.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/EntityTypes.h"
#include "dataaccess/IProject.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/AppendStandardChildrenDelegate.h"
#include "model/CAssemblyMixinCollection.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/IModel.h"
#include "model/ImportNameMapHooks.h"
#include "model/StandardItemCollections.h"

namespace
{
constexpr int kItemKind = 5;
constexpr int kChildKeyIndex = 1;
} // namespace

CAssembly::CAssembly()
    : CBoardMixinCollection(this), CDoorMixinCollection(this), CDrawerMixinCollection(this),
      CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this),
      m_childCollections{&CBoardMixinCollection::getCollection(), &CDoorMixinCollection::getCollection(),
                         &CDrawerMixinCollection::getCollection(), &CHardwareMixinCollection::getCollection(),
                         &CDimensionDrawingMixinCollection::getCollection()}
{
    IModel* model = modelhooks::currentModel();
    if (model && model->getProject())
        setDimensions(model->getProject()->getSize());
    m_displayUnits = model && model->getUnits() == 1;
}

CAssembly::CAssembly(const CAssembly& other)
    : CContainerEntityBase<IAssembly>(other), IClonable<IAssembly>(), CBoardMixinCollection(this),
      CDoorMixinCollection(this), CDrawerMixinCollection(this), CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this),
      m_childCollections{&CBoardMixinCollection::getCollection(), &CDoorMixinCollection::getCollection(),
                         &CDrawerMixinCollection::getCollection(), &CHardwareMixinCollection::getCollection(),
                         &CDimensionDrawingMixinCollection::getCollection()}
{
    setDatabaseId(other.getDatabaseId());
    setProjectId(other.getProjectId());
    copyBoxProperties(other);
    setExploded(other.isExploded());
    m_displayUnits = other.m_displayUnits;
    m_displayUnitsChoice = other.m_displayUnitsChoice;
}

CAssembly::~CAssembly() = default;

int CAssembly::getEntityType() const
{
    return EntityType::Assembly;
}

int CAssembly::getItemKind() const
{
    return kItemKind;
}

bool CAssembly::makeIdentifier(ItemIdentifier* identifier) const
{
    if (!identifier)
        return false;
    identifier->path.assign(1, getCollectionKey());
    identifier->itemLevelCount = 1;
    identifier->itemKind = kItemKind;
    return true;
}

void CAssembly::setDefaultName(const int& number)
{
    setName(makeDefaultName("Assembly", number));
}

bool CAssembly::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    if (getDatabaseId() <= 0)
        return true;
    const int id = getDatabaseId();
    CDatabaseServiceManager::BoardCustomService()->getByAssemblyIdStandard(database, id,
                                                                           standardItems.boards);
    CDatabaseServiceManager::DoorCustomService()->getByAssemblyIdStandard(database, id, standardItems.doors);
    CDatabaseServiceManager::DrawerCustomService()->getByAssemblyIdStandard(database, id,
                                                                            standardItems.drawers);
    CDatabaseServiceManager::HardwareCustomService()->getByAssemblyIdStandard(database, id,
                                                                              standardItems.hardware);
    AppendStandardChildrenDelegate append(database, standardItems);
    traverseCollections(m_childCollections, &append);
    return true;
}

bool CAssembly::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    const int id = getDatabaseId();
    bool queried = CDatabaseServiceManager::BoardCustomService()->getByAssemblyIdNotStandard(
        database, id, CBoardMixinCollection::getCollection());
    queried = CDatabaseServiceManager::DoorCustomService()->getByAssemblyIdNotStandard(
                  database, id, CDoorMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DrawerCustomService()->getByAssemblyIdNotStandard(
                  database, id, CDrawerMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::HardwareCustomService()->getByAssemblyIdNotStandard(
                  database, id, CHardwareMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(m_childCollections, this, database, notify, queried);
}

bool CAssembly::save(IDatabase* database, int projectId, int)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    setProjectId(projectId);
    if (!CDatabaseServiceManager::AssemblyService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(),
                                          EntityType::Assembly);
}

bool CAssembly::deleteChildren(IDatabase* database)
{
    return childops::deleteRemovedNow(m_childCollections, database);
}

bool CAssembly::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::AssemblyService()->deleteById(database, getDatabaseId());
}

bool CAssembly::prepareForImport(ImportNameMap& context)
{
    if (isStandard())
        setName(importhooks::makeUniqueName(context, getName(), EntityType::Assembly));
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CAssembly::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

IAssembly* CAssembly::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CAssembly(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
        copy->cloneChildrenFrom(*this, keepDatabaseIds);
    return copy;
}

void CAssembly::copyFrom(const CAssembly& source, bool deep, bool keepDatabaseIds)
{
    if (&source == this)
        return;
    const int ownId = getDatabaseId();
    setDatabaseId(source.getDatabaseId());
    setProjectId(source.getProjectId());
    copyBoxProperties(source);
    setExploded(source.isExploded());
    m_displayUnits = source.m_displayUnits;
    m_displayUnitsChoice = source.m_displayUnitsChoice;
    setCollectionKey(source.getCollectionKey());
    setParent(source.getParent());
    if (!keepDatabaseIds)
        setDatabaseId(ownId);
    if (deep)
        cloneChildrenFrom(source, keepDatabaseIds);
}

void CAssembly::cloneChildrenFrom(const CAssembly& source, bool keepDatabaseIds)
{
    CBoardMixinCollection::getCollection().cloneFrom(source.CBoardMixinCollection::getCollection(),
                                                     keepDatabaseIds);
    CDoorMixinCollection::getCollection().cloneFrom(source.CDoorMixinCollection::getCollection(),
                                                    keepDatabaseIds);
    CDrawerMixinCollection::getCollection().cloneFrom(source.CDrawerMixinCollection::getCollection(),
                                                      keepDatabaseIds);
    CHardwareMixinCollection::getCollection().cloneFrom(source.CHardwareMixinCollection::getCollection(),
                                                        keepDatabaseIds);
    CDimensionDrawingMixinCollection::getCollection().cloneFrom(
        source.CDimensionDrawingMixinCollection::getCollection(), keepDatabaseIds);
    childops::setParentOfChildren(m_childCollections, this);
}

void CAssembly::rotateInParent(int turnType)
{
    if (turnType == 0 || turnType == 2)
        swapWidthAndDepth();
}

void CAssembly::setCurrentChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    switch (identifier.itemKind)
    {
    case 6:
        CBoardMixinCollection::setCurrentId(key);
        break;
    case 7:
        CHardwareMixinCollection::setCurrentId(key);
        break;
    case 8:
        CDoorMixinCollection::setCurrentId(key);
        break;
    case 9:
        CDrawerMixinCollection::setCurrentId(key);
        break;
    default:
        break;
    }
}

void CAssembly::removeChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    switch (identifier.itemKind)
    {
    case 6:
        CBoardMixinCollection::remove(key);
        break;
    case 7:
        CHardwareMixinCollection::remove(key);
        break;
    case 8:
        CDoorMixinCollection::remove(key);
        break;
    case 9:
        CDrawerMixinCollection::remove(key);
        break;
    default:
        break;
    }
}

void CAssembly::forgetRemovedChild(const ItemIdentifier& identifier)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    switch (identifier.itemKind)
    {
    case 6:
        CBoardMixinCollection::forgetRemoved(key);
        break;
    case 7:
        CHardwareMixinCollection::forgetRemoved(key);
        break;
    case 8:
        CDoorMixinCollection::forgetRemoved(key);
        break;
    case 9:
        CDrawerMixinCollection::forgetRemoved(key);
        break;
    default:
        break;
    }
}

int CAssembly::addChild(IEntity* entity, int key)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return CBoardMixinCollection::add(board, key);
    if (auto* door = dynamic_cast<IDoor*>(entity))
        return CDoorMixinCollection::add(door, key);
    if (auto* drawer = dynamic_cast<IDrawer*>(entity))
        return CDrawerMixinCollection::add(drawer, key);
    if (auto* hardware = dynamic_cast<IHardware*>(entity))
        return CHardwareMixinCollection::add(hardware, key);
    return -1;
}

void CAssembly::mirror(int axis)
{
    for (int i = 0; i < CBoardMixinCollection::getCount(); ++i)
        if (CBoard* board = CBoardMixinCollection::getAt(i, nullptr))
            board->mirror(axis);
    for (int i = 0; i < CHardwareMixinCollection::getCount(); ++i)
        if (CHardware* hardware = CHardwareMixinCollection::getAt(i, nullptr))
            hardware->mirror(axis);
    for (int i = 0; i < CDoorMixinCollection::getCount(); ++i)
        if (CDoor* door = CDoorMixinCollection::getAt(i, nullptr))
            door->mirror(axis);
    for (int i = 0; i < CDrawerMixinCollection::getCount(); ++i)
        if (CDrawer* drawer = CDrawerMixinCollection::getAt(i, nullptr))
            drawer->mirror(axis);
}

bool CAssembly::hasSlantedBoard() const
{
    for (int i = 0; i < CBoardMixinCollection::getCount(); ++i)
        if (const CBoard* board = CBoardMixinCollection::getAt(i, nullptr); board && board->hasNonZeroSlant())
            return true;
    for (int i = 0; i < CHardwareMixinCollection::getCount(); ++i)
        if (const CHardware* hardware = CHardwareMixinCollection::getAt(i, nullptr);
            hardware && hardware->hasSlantedBoard())
            return true;
    for (int i = 0; i < CDoorMixinCollection::getCount(); ++i)
        if (const CDoor* door = CDoorMixinCollection::getAt(i, nullptr); door && door->hasSlantedBoard())
            return true;
    for (int i = 0; i < CDrawerMixinCollection::getCount(); ++i)
        if (const CDrawer* drawer = CDrawerMixinCollection::getAt(i, nullptr);
            drawer && drawer->hasSlantedBoard())
            return true;
    return false;
}
