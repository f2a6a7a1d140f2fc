// Inserts from the spreadsheets.
#include "spreadsheets/InsertObjectOfKind.h"

#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "helpers/showErrorList.h"
#include "spreadsheets/SHKinds.h"

#include <QWidget>

namespace
{
bool runInsert(ItemKind kind, std::list<std::string>& messages, QWidget* parent)
{
    if (getController()->executeCommand(createInsertStandardCommands(kind, std::string(), nullptr),
                                        &messages))
        return true;
    showErrorList(parent, messages);
    return false;
}
} // namespace

template <ItemKind Kind> bool insertObjectOfKind(std::list<std::string>& messages, QWidget* parent)
{
    return runInsert(Kind, messages, parent);
}

template bool insertObjectOfKind<ItemKind::Assembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::DoorInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::DrawerInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInDoor>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInDrawer>(std::list<std::string>&, QWidget*);

bool insertBoardOfKind(std::list<std::string>& messages, ItemKind kind, QWidget* parent)
{
    return isBoardKind(kind) && runInsert(kind, messages, parent);
}

bool insertItemOfKind(ItemKind kind, QWidget* parent)
{
    std::list<std::string> messages;
    switch (kind)
    {
    case ItemKind::Assembly:
        return insertObjectOfKind<ItemKind::Assembly>(messages, parent);
    case ItemKind::HardwareInAssembly:
        return insertObjectOfKind<ItemKind::HardwareInAssembly>(messages, parent);
    case ItemKind::DoorInAssembly:
        return insertObjectOfKind<ItemKind::DoorInAssembly>(messages, parent);
    case ItemKind::DrawerInAssembly:
        return insertObjectOfKind<ItemKind::DrawerInAssembly>(messages, parent);
    case ItemKind::HardwareInDoor:
        return insertObjectOfKind<ItemKind::HardwareInDoor>(messages, parent);
    case ItemKind::HardwareInDrawer:
        return insertObjectOfKind<ItemKind::HardwareInDrawer>(messages, parent);
    default:
        return insertBoardOfKind(messages, kind, parent);
    }
}
