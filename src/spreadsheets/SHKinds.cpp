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
    return containerLevelOf(kind).value_or(None);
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
