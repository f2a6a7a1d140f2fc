// Kind and level tables of the spreadsheets.
#include "spreadsheets/SHKinds.h"

namespace shkind
{
bool isBoardKind(int kind)
{
    switch (kind)
    {
    case BoardInAssembly:
    case BoardInDoor:
    case BoardInDrawer:
    case BoardInHardware:
    case BoardInHardwareInDoor:
    case BoardInHardwareInDrawer:
        return true;
    default:
        return false;
    }
}

bool isContainerKind(int kind)
{
    switch (kind)
    {
    case Assembly:
    case HardwareInAssembly:
    case Door:
    case Drawer:
    case BoardInDrawer:
    case HardwareInDoor:
    case HardwareInDrawer:
        return true;
    default:
        return false;
    }
}
} // namespace shkind

namespace shlevel
{
int ofKind(int kind)
{
    switch (kind)
    {
    case shkind::Assembly:
        return Project;
    case shkind::BoardInAssembly:
    case shkind::HardwareInAssembly:
    case shkind::Door:
    case shkind::Drawer:
        return Assembly;
    case shkind::BoardInDoor:
    case shkind::HardwareInDoor:
        return Door;
    case shkind::BoardInDrawer:
    case shkind::HardwareInDrawer:
        return Drawer;
    case shkind::BoardInHardware:
        return Hardware;
    case shkind::BoardInHardwareInDoor:
        return DoorHardware;
    case shkind::BoardInHardwareInDrawer:
        return DrawerHardware;
    default:
        return None;
    }
}

int openedByKind(int kind)
{
    switch (kind)
    {
    case shkind::Assembly:
        return Assembly;
    case shkind::HardwareInAssembly:
        return Hardware;
    case shkind::Door:
        return Door;
    case shkind::Drawer:
        return Drawer;
    case shkind::HardwareInDoor:
        return DoorHardware;
    case shkind::HardwareInDrawer:
        return DrawerHardware;
    default:
        return None;
    }
}
} // namespace shlevel
