// The shared door and drawer behaviour, instantiated for CDoor and CDrawer.
#include "model/CDoorDrawerBase.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDoorMixinCollection.h"
#include "model/CDrawer.h"
#include "model/CDrawerMixinCollection.h"
#include "model/CHardware.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/StandardItemCollections.h"

namespace
{
constexpr int kChildKeyIndex = 2;

// What differs between the two kinds: codes, the default-name word and the library calls.
template <class TSelf> struct DoorDrawerKind;

template <> struct DoorDrawerKind<CDoor>
{
    using ParentMixin = CDoorMixinCollection;
    static constexpr EntityType entityType = EntityType::Door;
    static constexpr ItemKind itemKind = ItemKind::DoorInAssembly;
    static constexpr ItemKind boardKind = ItemKind::BoardInDoor;
    static constexpr ItemKind hardwareKind = ItemKind::HardwareInDoor;
    static constexpr const char* nameWord = "Door";

    static CDoorService* service() { return CDatabaseServiceManager::DoorService(); }
    template <class TSink> static bool boards(IDatabase* database, int id, bool standard, TSink& sink)
    {
        auto* service = CDatabaseServiceManager::BoardCustomService();
        return standard ? service->getByDoorIdStandard(database, id, sink)
                        : service->getByDoorIdNotStandard(database, id, sink);
    }
    template <class TSink> static bool hardware(IDatabase* database, int id, bool standard, TSink& sink)
    {
        auto* service = CDatabaseServiceManager::HardwareCustomService();
        return standard ? service->getByDoorIdStandard(database, id, sink)
                        : service->getByDoorIdNotStandard(database, id, sink);
    }
};

template <> struct DoorDrawerKind<CDrawer>
{
    using ParentMixin = CDrawerMixinCollection;
    static constexpr EntityType entityType = EntityType::Drawer;
    static constexpr ItemKind itemKind = ItemKind::DrawerInAssembly;
    static constexpr ItemKind boardKind = ItemKind::BoardInDrawer;
    static constexpr ItemKind hardwareKind = ItemKind::HardwareInDrawer;
    static constexpr const char* nameWord = "Drawer";

    static CDrawerService* service() { return CDatabaseServiceManager::DrawerService(); }
    template <class TSink> static bool boards(IDatabase* database, int id, bool standard, TSink& sink)
    {
        auto* service = CDatabaseServiceManager::BoardCustomService();
        return standard ? service->getByDrawerIdStandard(database, id, sink)
                        : service->getByDrawerIdNotStandard(database, id, sink);
    }
    template <class TSink> static bool hardware(IDatabase* database, int id, bool standard, TSink& sink)
    {
        auto* service = CDatabaseServiceManager::HardwareCustomService();
        return standard ? service->getByDrawerIdStandard(database, id, sink)
                        : service->getByDrawerIdNotStandard(database, id, sink);
    }
};
} // namespace

template <class I, class S>
CDoorDrawerBase<I, S>::CDoorDrawerBase()
    : CBoardMixinCollection(this), CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    this->template collectChildren<CDoorDrawerBase>(Children{});
    this->m_displayUnits = containersupport::modelIsImperial();
}

template <class I, class S>
CDoorDrawerBase<I, S>::CDoorDrawerBase(const CDoorDrawerBase& other)
    : CContainerEntityBase<I>(other), IClonable<I>(), CBoardMixinCollection(this),
      CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    this->template collectChildren<CDoorDrawerBase>(Children{});
    this->m_displayUnits = containersupport::modelIsImperial();
    this->setDatabaseId(other.getDatabaseId());
    setAssemblyId(other.getAssemblyId());
    this->copyBoxProperties(other);
}

template <class I, class S> CDoorDrawerBase<I, S>::~CDoorDrawerBase() = default;

template <class I, class S> EntityType CDoorDrawerBase<I, S>::getEntityType() const
{
    return DoorDrawerKind<S>::entityType;
}

template <class I, class S> ItemKind CDoorDrawerBase<I, S>::getItemKind() const
{
    return DoorDrawerKind<S>::itemKind;
}

template <class I, class S> bool CDoorDrawerBase<I, S>::makeIdentifier(ItemIdentifier* identifier) const
{
    return containersupport::makeChildIdentifier(*this, identifier, 2, DoorDrawerKind<S>::itemKind);
}

template <class I, class S> void CDoorDrawerBase<I, S>::setDefaultName(const int& number)
{
    this->setName(this->makeDefaultName(DoorDrawerKind<S>::nameWord, number));
}

template <class I, class S>
bool CDoorDrawerBase<I, S>::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    const int id = this->getDatabaseId();
    if (id <= 0)
        return true;
    DoorDrawerKind<S>::boards(database, id, true, standardItems.boards);
    DoorDrawerKind<S>::hardware(database, id, true, standardItems.hardware);
    this->appendStandardChildren(database, standardItems);
    return true;
}

template <class I, class S> bool CDoorDrawerBase<I, S>::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(this->m_childCollections);
    const int id = this->getDatabaseId();
    if (id <= 0)
        return true;
    bool queried = DoorDrawerKind<S>::boards(database, id, false, CBoardMixinCollection::getCollection());
    queried = DoorDrawerKind<S>::hardware(database, id, false, CHardwareMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(
        this->m_childCollections, this, database, notify, queried,
        [this]
        {
            containersupport::announceLoaded<typename DoorDrawerKind<S>::ParentMixin>(
                this, DoorDrawerKind<S>::itemKind);
        });
}

template <class I, class S> bool CDoorDrawerBase<I, S>::save(IDatabase* database, int assemblyId, EntityType)
{
    return this->saveWithChildren(database,
                                  [&]
                                  {
                                      setAssemblyId(assemblyId);
                                      return DoorDrawerKind<S>::service()->save(database, *this);
                                  });
}

template <class I, class S> bool CDoorDrawerBase<I, S>::deleteFromDatabase(IDatabase* database)
{
    return this->deleteWithChildren(
        database, [&] { return DoorDrawerKind<S>::service()->deleteById(database, this->getDatabaseId()); });
}

template <class I, class S> I* CDoorDrawerBase<I, S>::clone(bool deep, bool keepDatabaseIds) const
{
    return this->template cloneAs<S>(Children{}, deep, keepDatabaseIds);
}

template <class I, class S>
void CDoorDrawerBase<I, S>::copyFrom(const S& source, bool deep, bool keepDatabaseIds)
{
    if (&source == this)
        return;
    const int ownId = this->getDatabaseId();
    this->setDatabaseId(source.getDatabaseId());
    setAssemblyId(source.getAssemblyId());
    this->copyBoxProperties(source);
    this->setCollectionKey(source.getCollectionKey());
    this->setParent(source.getParent());
    if (!keepDatabaseIds)
        this->setDatabaseId(ownId);
    if (deep)
        this->template cloneChildrenFrom<CDoorDrawerBase>(Children{}, source, keepDatabaseIds);
}

template <class I, class S>
void CDoorDrawerBase<I, S>::getParentOrigin(double& height, double& width, double& depth) const
{
    containersupport::sumParentLocations(this, height, width, depth);
}

template <class I, class S>
void CDoorDrawerBase<I, S>::applyToChild(const ItemIdentifier& identifier, containersupport::ChildStep step)
{
    const int key = containersupport::keyAt(identifier, kChildKeyIndex);
    if (identifier.itemKind == DoorDrawerKind<S>::boardKind)
        containersupport::applyChildStep<CBoardMixinCollection>(*this, step, key);
    else if (identifier.itemKind == DoorDrawerKind<S>::hardwareKind)
        containersupport::applyChildStep<CHardwareMixinCollection>(*this, step, key);
}

template <class I, class S> void CDoorDrawerBase<I, S>::setCurrentChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::SetCurrent);
}

template <class I, class S> void CDoorDrawerBase<I, S>::removeChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::Remove);
}

template <class I, class S> void CDoorDrawerBase<I, S>::forgetRemovedChild(const ItemIdentifier& identifier)
{
    applyToChild(identifier, containersupport::ChildStep::ForgetRemoved);
}

template <class I, class S> int CDoorDrawerBase<I, S>::addChild(IEntity* entity, int key)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return CBoardMixinCollection::add(board, key);
    if (auto* hardware = dynamic_cast<IHardware*>(entity))
        return CHardwareMixinCollection::add(hardware, key);
    return -1;
}

template <class I, class S> void CDoorDrawerBase<I, S>::rotateInParent(int turnType)
{
    const auto* assembly = dynamic_cast<const IAssembly*>(this->getParent());
    this->turnInParent(assembly ? assembly->getDimensions() : nullptr, turnType);
}

template <class I, class S> void CDoorDrawerBase<I, S>::mirror(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    if (const auto* assembly = dynamic_cast<const IAssembly*>(this->getParent()))
        this->mirrorInParent(assembly->getDimensions(), axis);
    containersupport::forEachChild<CBoardMixinCollection>(*this,
                                                          [axis](CBoard& board) { board.mirror(axis); });
    containersupport::forEachChild<CHardwareMixinCollection>(*this, [axis](CHardware& hardware)
                                                             { hardware.mirror(axis); });
}

template <class I, class S> bool CDoorDrawerBase<I, S>::hasSlantedBoard() const
{
    return containersupport::anyChild<CBoardMixinCollection>(*this, [](const CBoard& board)
                                                             { return board.hasNonZeroSlant(); }) ||
           containersupport::anyChild<CHardwareMixinCollection>(*this, [](const CHardware& hardware)
                                                                { return hardware.hasSlantedBoard(); });
}

template class CDoorDrawerBase<IDoor, CDoor>;
template class CDoorDrawerBase<IDrawer, CDrawer>;
