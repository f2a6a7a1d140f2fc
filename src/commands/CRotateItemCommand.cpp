// Rotate item command and its builder.
#include "commands/CRotateItemCommand.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/ObjectGeometry.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"

namespace
{
IEntity* snapshotBoard(const IEntity* entity)
{
    auto* board = dynamic_cast<const CBoard*>(entity);
    return board ? static_cast<CBoard*>(board->clone(true, true)) : nullptr;
}
template <class T, class I> IEntity* snapshotContainer(const IEntity* entity)
{
    auto* item = dynamic_cast<const T*>(entity);
    return item ? static_cast<T*>(static_cast<I*>(item->clone(false, true))) : nullptr;
}
IEntity* snapshotAssembly(const IEntity* entity)
{
    return snapshotContainer<CAssembly, IAssembly>(entity);
}
IEntity* snapshotDoor(const IEntity* entity)
{
    return snapshotContainer<CDoor, IDoor>(entity);
}
IEntity* snapshotDrawer(const IEntity* entity)
{
    return snapshotContainer<CDrawer, IDrawer>(entity);
}
IEntity* snapshotHardware(const IEntity* entity)
{
    return snapshotContainer<CHardware, IHardware>(entity);
}

// The three cases of a run for an item of class T: undo restores the before snapshot, a redo the
// after snapshot, the first execute snapshots, turns and snapshots again.
template <class T, class Turn>
bool turnOrRestore(IEntity* entity, bool undone, std::unique_ptr<IEntity>& before,
                   std::unique_ptr<IEntity>& after, IEntity* (*snapshot)(const IEntity*), bool withChildren,
                   Turn turn)
{
    auto* item = dynamic_cast<T*>(entity);
    if (!item)
        return false;
    // A restore copies the snapshot's parent and key, which may name a container that was replaced
    // since (a delete and its undo); the item keeps its own. So it does its record: a save between
    // the snapshot and the restore stored it, and a copied id of 0 would leave that row behind.
    IEntity* parent = item->getParent();
    const int key = item->getCollectionKey();
    const int databaseId = item->getDatabaseId();
    if (undone)
    {
        if (auto* saved = dynamic_cast<T*>(before.get()))
            item->copyFrom(*saved, withChildren, true);
    }
    else if (after)
    {
        if (auto* saved = dynamic_cast<T*>(after.get()))
            item->copyFrom(*saved, withChildren, true);
    }
    else
    {
        before.reset(snapshot(item));
        turn(*item);
        after.reset(snapshot(item));
    }
    item->setParent(parent);
    item->setCollectionKey(key);
    item->setDatabaseId(databaseId);
    return true;
}
} // namespace

CRotateItemCommand::CRotateItemCommand(ItemKind kind, const ItemIdentifier& identifier, int code)
    : m_identifier(identifier), m_kind(kind), m_code(code)
{
}

CRotateItemCommand::~CRotateItemCommand() = default;

ActionDetails* CRotateItemCommand::apply(IModel* model, bool undone)
{
    m_details = std::make_unique<ActionDetails>();
    IEntity* entity = model->getEntityFromId(&m_identifier);
    const int code = m_code;
    const bool onItsOwn = m_boardOnItsOwn;
    if (!undone)
        setMissed(!entity);
    if (entity)
    {
        turnOrRestore<CAssembly>(entity, undone, m_before, m_after, snapshotAssembly, false,
                                 [code](CAssembly& a) { a.rotateInParent(code); }) ||
            turnOrRestore<CHardware>(entity, undone, m_before, m_after, snapshotHardware, false,
                                     [code](CHardware& h) { h.rotateInParent(code); }) ||
            turnOrRestore<CDoor>(entity, undone, m_before, m_after, snapshotDoor, false,
                                 [code](CDoor& d) { d.rotateInParent(code); }) ||
            turnOrRestore<CDrawer>(entity, undone, m_before, m_after, snapshotDrawer, false,
                                   [code](CDrawer& d) { d.rotateInParent(code); }) ||
            turnOrRestore<CBoard>(entity, undone, m_before, m_after, snapshotBoard, true,
                                  [code, onItsOwn](CBoard& b)
                                  { objectgeometry::rotateBoard(b, code, onItsOwn); });
    }
    const ItemIdentifier item = ItemIdentifier::fromItemPart(m_identifier);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &item, undone);
    m_details->source = kindValue(m_kind);
    m_details->needsRebuild = true;
    return m_details.get();
}

namespace
{
ICommand* turnOf(ItemKind kind, const ItemIdentifier& identifier, int code, bool onItsOwn = false)
{
    auto* command = new CRotateItemCommand(kind, identifier, code);
    command->setBoardOnItsOwn(onItsOwn);
    return command;
}

template <class Mixin>
void addChildTurns(CNestedCommands& composite, const Mixin& children, ItemKind kind,
                   const ItemIdentifier& parent, int code)
{
    for (const auto& entry : children.getCollection().items())
    {
        ItemIdentifier child = ItemIdentifier::fromItemPart(parent);
        if (!entry.second || !entry.second->makeIdentifier(&child))
        {
            child.path.push_back(entry.first);
            child.itemLevelCount = static_cast<int>(child.path.size());
            child.itemKind = kind;
        }
        composite.addCommand(createRotateCommand(kind, child, code, false));
    }
}
} // namespace

ICommand* createRotateCommand(ItemKind kind, const ItemIdentifier& identifier, int code, bool boardOnItsOwn)
{
    if (isBoardKind(kind))
        return turnOf(kind, identifier, code, boardOnItsOwn);
    if (!isObjectKind(kind))
        return nullptr;

    auto* composite = new CNestedCommands;
    composite->addCommand(turnOf(kind, identifier, code));
    IEntity* container = getController()->getModel()->getEntityFromId(&identifier);
    if (auto* assembly = dynamic_cast<CAssembly*>(container); assembly && kind == ItemKind::Assembly)
    {
        addChildTurns(*composite, static_cast<const CBoardMixinCollection&>(*assembly),
                      ItemKind::BoardInAssembly, identifier, code);
        addChildTurns(*composite, static_cast<const CDoorMixinCollection&>(*assembly),
                      ItemKind::DoorInAssembly, identifier, code);
        addChildTurns(*composite, static_cast<const CHardwareMixinCollection&>(*assembly),
                      ItemKind::HardwareInAssembly, identifier, code);
        addChildTurns(*composite, static_cast<const CDrawerMixinCollection&>(*assembly),
                      ItemKind::DrawerInAssembly, identifier, code);
    }
    else if (auto* hardware = dynamic_cast<CHardware*>(container))
    {
        const ItemKind boardKind = kind == ItemKind::HardwareInAssembly ? ItemKind::BoardInHardware
                                   : kind == ItemKind::HardwareInDoor   ? ItemKind::BoardInHardwareInDoor
                                                                        : ItemKind::BoardInHardwareInDrawer;
        addChildTurns(*composite, static_cast<const CBoardMixinCollection&>(*hardware), boardKind, identifier,
                      code);
    }
    else if (auto* door = dynamic_cast<CDoor*>(container); door && kind == ItemKind::DoorInAssembly)
    {
        addChildTurns(*composite, static_cast<const CBoardMixinCollection&>(*door), ItemKind::BoardInDoor,
                      identifier, code);
        addChildTurns(*composite, static_cast<const CHardwareMixinCollection&>(*door),
                      ItemKind::HardwareInDoor, identifier, code);
    }
    else if (auto* drawer = dynamic_cast<CDrawer*>(container); drawer && kind == ItemKind::DrawerInAssembly)
    {
        addChildTurns(*composite, static_cast<const CBoardMixinCollection&>(*drawer), ItemKind::BoardInDrawer,
                      identifier, code);
        addChildTurns(*composite, static_cast<const CHardwareMixinCollection&>(*drawer),
                      ItemKind::HardwareInDrawer, identifier, code);
    }
    if (kind == ItemKind::Assembly)
        composite->addCommand(createChangeCurrentElementCommand(identifier, false));
    return composite;
}
