// Editing levels: the container and element the panels edit, held by the model root.
#pragma once

#include "codes/ItemKind.h"

#include <optional>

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

// The level whose current container holds an item of the kind: the project for assemblies, the assembly
// for what stands directly in it, the door, drawer or hardware item for what they hold; none for the
// kinds that are no such items.
constexpr std::optional<EditingLevel> containerLevelOf(ItemKind kind)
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
        return std::nullopt;
    }
}
