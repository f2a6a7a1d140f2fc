// A cabinet of a project.
#include "model/CAssembly.h"

#include "codes/EntityTypes.h"
#include "codes/Units.h"
#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/IProject.h"
#include "dataaccess/ItemIdentifier.h"
#include "dataaccess/RotationAngles.h"
#include "model/CAssemblyMixinCollection.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ContainerSupport.h"
#include "model/IModel.h"
#include "model/StandardItemCollections.h"

namespace
{
constexpr ItemKind kItemKind = ItemKind::Assembly;
constexpr int kChildKeyIndex = 1;
} // namespace

CAssembly::CAssembly()
    : CBoardMixinCollection(this), CDoorMixinCollection(this), CDrawerMixinCollection(this),
      CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    collectChildren<CAssembly>(Children{});
    IModel* model = modelhooks::currentModel();
    if (model && model->getProject())
        setDimensions(model->getProject()->getSize());
    m_displayUnits = model && units::isImperial(model->getUnits());
}

CAssembly::CAssembly(const CAssembly& other)
    : CContainerEntityBase<IAssembly>(other), IClonable<IAssembly>(), CBoardMixinCollection(this),
      CDoorMixinCollection(this), CDrawerMixinCollection(this), CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this)
{
    collectChildren<CAssembly>(Children{});
    setDatabaseId(other.getDatabaseId());
    setProjectId(other.getProjectId());
    copyBoxProperties(other);
    setExploded(other.isExploded());
    m_displayUnits = other.m_displayUnits;
    m_displayUnitsChoice = other.m_displayUnitsChoice;
}

CAssembly::~CAssembly() = default;

EntityType CAssembly::getEntityType() const
{
    return EntityType::Assembly;
}

ItemKind CAssembly::getItemKind() const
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
    appendStandardChildren(database, standardItems);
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

void CAssembly::setShowOrigin(bool show)
{
    ItemIdentifier id;
    if (makeIdentifier(&id) && modelhooks::showOrigin(id, show))
        m_originShown = show;
}

void CAssembly::applyShowOrigin(bool hide)
{
    ItemIdentifier id;
    if (makeIdentifier(&id))
        modelhooks::showOrigin(id, hide ? false : m_originShown);
}

bool CAssembly::save(IDatabase* database, int projectId, EntityType)
{
    return saveWithChildren(database,
                            [&]
                            {
                                setProjectId(projectId);
                                return CDatabaseServiceManager::AssemblyService()->save(database, *this);
                            });
}

bool CAssembly::deleteFromDatabase(IDatabase* database)
{
    return deleteWithChildren(
        database,
        [&] { return CDatabaseServiceManager::AssemblyService()->deleteById(database, getDatabaseId()); });
}

IAssembly* CAssembly::clone(bool deep, bool keepDatabaseIds) const
{
    return cloneAs<CAssembly>(Children{}, deep, keepDatabaseIds);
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
        cloneChildrenFrom<CAssembly>(Children{}, source, keepDatabaseIds);
}

void CAssembly::rotateInParent(int turnType)
{
    if (turnType == raLeft90 || turnType == raRight90)
        swapWidthAndDepth();
}

void CAssembly::applyToChild(const ItemIdentifier& identifier, containersupport::ChildStep step)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    switch (identifier.itemKind)
    {
    case ItemKind::BoardInAssembly:
        containersupport::applyChildStep<CBoardMixinCollection>(*this, step, key);
        break;
    case ItemKind::HardwareInAssembly:
        containersupport::applyChildStep<CHardwareMixinCollection>(*this, step, key);
        break;
    case ItemKind::DoorInAssembly:
        containersupport::applyChildStep<CDoorMixinCollection>(*this, step, key);
        break;
    case ItemKind::DrawerInAssembly:
        containersupport::applyChildStep<CDrawerMixinCollection>(*this, step, key);
        break;
    default:
        break;
    }
}

void CAssembly::setCurrentChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::SetCurrent);
}

void CAssembly::removeChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::Remove);
}

void CAssembly::forgetRemovedChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::ForgetRemoved);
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
    using containersupport::forEachChild;
    forEachChild<CBoardMixinCollection>(*this, [axis](CBoard& board) { board.mirror(axis); });
    forEachChild<CHardwareMixinCollection>(*this, [axis](CHardware& hardware) { hardware.mirror(axis); });
    forEachChild<CDoorMixinCollection>(*this, [axis](CDoor& door) { door.mirror(axis); });
    forEachChild<CDrawerMixinCollection>(*this, [axis](CDrawer& drawer) { drawer.mirror(axis); });
}

bool CAssembly::hasSlantedBoard() const
{
    using containersupport::anyChild;
    return anyChild<CBoardMixinCollection>(*this,
                                           [](const CBoard& board) { return board.hasNonZeroSlant(); }) ||
           anyChild<CHardwareMixinCollection>(*this,
                                              [](const auto& item) { return item.hasSlantedBoard(); }) ||
           anyChild<CDoorMixinCollection>(*this, [](const auto& item) { return item.hasSlantedBoard(); }) ||
           anyChild<CDrawerMixinCollection>(*this, [](const auto& item) { return item.hasSlantedBoard(); });
}
