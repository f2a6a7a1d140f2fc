// Kind and level tables of the spreadsheets.
#include "spreadsheets/SHKinds.h"

namespace shkind
{
bool isOriginKind(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::Assembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        return true;
    default:
        return false;
    }
}
} // namespace shkind

namespace shlevel
{
EditingLevel ofKind(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::Assembly:
        return EditingLevel::Project;
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return EditingLevel::Assembly;
    case ItemKind::BoardInDoor:
    case ItemKind::HardwareInDoor:
        return EditingLevel::Door;
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDrawer:
        return EditingLevel::Drawer;
    case ItemKind::BoardInHardware:
        return EditingLevel::HardwareInAssembly;
    case ItemKind::BoardInHardwareInDoor:
        return EditingLevel::HardwareInDoor;
    case ItemKind::BoardInHardwareInDrawer:
        return EditingLevel::HardwareInDrawer;
    default:
        return None;
    }
}

EditingLevel openedByKind(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::Assembly:
        return EditingLevel::Assembly;
    case ItemKind::HardwareInAssembly:
        return EditingLevel::HardwareInAssembly;
    case ItemKind::DoorInAssembly:
        return EditingLevel::Door;
    case ItemKind::DrawerInAssembly:
        return EditingLevel::Drawer;
    case ItemKind::HardwareInDoor:
        return EditingLevel::HardwareInDoor;
    case ItemKind::HardwareInDrawer:
        return EditingLevel::HardwareInDrawer;
    default:
        return None;
    }
}
} // namespace shlevel
