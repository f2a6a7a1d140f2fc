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
bool runInsert(int kind, std::list<std::string>& messages, QWidget* parent)
{
    if (getController()->executeCommand(createInsertStandardCommands(kind, std::string(), nullptr),
                                        &messages))
        return true;
    showErrorList(parent, messages);
    return false;
}
} // namespace

template <int Kind> bool insertObjectOfKind(std::list<std::string>& messages, QWidget* parent)
{
    return runInsert(Kind, messages, parent);
}

template bool insertObjectOfKind<shkind::Assembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<shkind::HardwareInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<shkind::Door>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<shkind::Drawer>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<shkind::HardwareInDoor>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<shkind::HardwareInDrawer>(std::list<std::string>&, QWidget*);

bool insertBoardOfKind(std::list<std::string>& messages, int kind, QWidget* parent)
{
    return shkind::isBoardKind(kind) && runInsert(kind, messages, parent);
}

bool insertItemOfKind(int kind, QWidget* parent)
{
    std::list<std::string> messages;
    switch (kind)
    {
    case shkind::Assembly:
        return insertObjectOfKind<shkind::Assembly>(messages, parent);
    case shkind::HardwareInAssembly:
        return insertObjectOfKind<shkind::HardwareInAssembly>(messages, parent);
    case shkind::Door:
        return insertObjectOfKind<shkind::Door>(messages, parent);
    case shkind::Drawer:
        return insertObjectOfKind<shkind::Drawer>(messages, parent);
    case shkind::HardwareInDoor:
        return insertObjectOfKind<shkind::HardwareInDoor>(messages, parent);
    case shkind::HardwareInDrawer:
        return insertObjectOfKind<shkind::HardwareInDrawer>(messages, parent);
    default:
        return insertBoardOfKind(messages, kind, parent);
    }
}
