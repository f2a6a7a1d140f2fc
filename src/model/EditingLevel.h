// Editing levels: the container and element the panels edit, held by the model root.
#pragma once

enum class EditingLevel : int
{
    Project = 0,
    Assembly = 1,
    BoardInAssembly = 2,
    Door = 3,
    Drawer = 4,
    HardwareInAssembly = 5,
    BoardInDoor = 6,
    HardwareInDoor = 7,
    BoardInHardwareInDoor = 8,
    BoardInDrawer = 9,
    HardwareInDrawer = 10,
    BoardInHardwareInDrawer = 11,
    BoardInHardware = 12,
};

// The levels on which a board is edited: a current edge and surface belong to them.
constexpr bool isBoardLevel(EditingLevel level)
{
    switch (level)
    {
    case EditingLevel::BoardInAssembly:
    case EditingLevel::BoardInDoor:
    case EditingLevel::BoardInHardwareInDoor:
    case EditingLevel::BoardInDrawer:
    case EditingLevel::BoardInHardwareInDrawer:
    case EditingLevel::BoardInHardware:
        return true;
    default:
        return false;
    }
}
