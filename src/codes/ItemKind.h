// Item kinds: what an element of the project tree is, as identifiers and IEntity::getItemKind name it.
// Edges, surfaces and holes share the numbering (the face and attribute kinds of identifiers), and each
// value is also that of the change source announced for an element of the kind.
#pragma once

#include <cstdint>
#include <initializer_list>

enum class ItemKind : int
{
    None = -1,
    Project = 4,
    Assembly = 5,
    BoardInAssembly = 6,
    HardwareInAssembly = 7,
    DoorInAssembly = 8,
    DrawerInAssembly = 9,
    BoardInDoor = 10,
    BoardInDrawer = 11,
    HardwareInDoor = 12,
    HardwareInDrawer = 13,
    BoardInHardware = 14,
    BoardInHardwareInDoor = 15,
    BoardInHardwareInDrawer = 16,
    Edge = 17,
    Surface = 18,
    HoleInEdge = 26,
    HoleInSurface = 27,
    DimensionDrawing = 31,
    DimensionLine = 32,
};

// Assemblies and everything inside them down to the boards: the kinds the object commands handle.
constexpr bool isObjectKind(ItemKind kind)
{
    return kind >= ItemKind::Assembly && kind <= ItemKind::BoardInHardwareInDrawer;
}

constexpr bool isBoardKind(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::BoardInAssembly:
    case ItemKind::BoardInDoor:
    case ItemKind::BoardInDrawer:
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        return true;
    default:
        return false;
    }
}

constexpr bool isHardwareKind(ItemKind kind)
{
    return kind == ItemKind::HardwareInAssembly || kind == ItemKind::HardwareInDoor ||
           kind == ItemKind::HardwareInDrawer;
}

// Boards inside a hardware item, of an assembly, a door or a drawer.
constexpr bool isBoardInHardwareKind(ItemKind kind)
{
    return kind == ItemKind::BoardInHardware || kind == ItemKind::BoardInHardwareInDoor ||
           kind == ItemKind::BoardInHardwareInDrawer;
}

// The elements whose inside dimensions hold other items: assemblies, doors and drawers.
constexpr bool isContainerKind(ItemKind kind)
{
    return kind == ItemKind::Assembly || kind == ItemKind::DoorInAssembly ||
           kind == ItemKind::DrawerInAssembly;
}

constexpr bool isFaceKind(ItemKind kind)
{
    return kind == ItemKind::Edge || kind == ItemKind::Surface;
}

constexpr bool isHoleKind(ItemKind kind)
{
    return kind == ItemKind::HoleInEdge || kind == ItemKind::HoleInSurface;
}

// The number of path entries of an item's identifier that form its item part: 1 for an assembly down to
// 4 for a board in a hardware item of a door or drawer; 0 for the kinds that are no such items.
constexpr int itemLevelCountOf(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::Assembly:
        return 1;
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return 2;
    case ItemKind::BoardInDoor:
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
    case ItemKind::BoardInHardware:
        return 3;
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        return 4;
    default:
        return 0;
    }
}

// The kind bit of a scene object. The object's entities carry it as their pick flags, so that an OR of
// these bits filters ray picks by kind; 256 marks the scene's auxiliary line entities, which are no item.
enum class ObjectKind : std::uint32_t
{
    None = 0,
    Project = 1,
    Assembly = 2,
    Board = 4,
    Door = 8,
    Drawer = 16,
    Hardware = 32,
    BoardEdge = 64,
    BoardSurface = 128,
    Auxiliary = 256,
};

constexpr std::uint32_t objectKindBits(ObjectKind kind)
{
    return static_cast<std::uint32_t>(kind);
}

// Whether kind is one of the bits of mask.
constexpr bool isObjectKindIn(ObjectKind kind, std::uint32_t mask)
{
    return (objectKindBits(kind) & mask) != 0;
}

constexpr std::uint32_t objectKindMask(std::initializer_list<ObjectKind> kinds)
{
    std::uint32_t mask = 0;
    for (ObjectKind kind : kinds)
        mask |= objectKindBits(kind);
    return mask;
}

// The item kind of a scene object from its own kind and those of its parent and grandparent (None where
// there is none): an assembly, door or drawer stands for itself; a board or hardware item takes the
// container it sits in, a board in a hardware item also the hardware item's container.
constexpr ItemKind itemKindOfObject(ObjectKind kind, ObjectKind parent, ObjectKind grandparent)
{
    switch (kind)
    {
    case ObjectKind::Board:
        switch (parent)
        {
        case ObjectKind::Assembly:
            return ItemKind::BoardInAssembly;
        case ObjectKind::Door:
            return ItemKind::BoardInDoor;
        case ObjectKind::Drawer:
            return ItemKind::BoardInDrawer;
        case ObjectKind::Hardware:
            if (grandparent == ObjectKind::Assembly)
                return ItemKind::BoardInHardware;
            if (grandparent == ObjectKind::Door)
                return ItemKind::BoardInHardwareInDoor;
            if (grandparent == ObjectKind::Drawer)
                return ItemKind::BoardInHardwareInDrawer;
            return ItemKind::None;
        default:
            return ItemKind::None;
        }
    case ObjectKind::Hardware:
        if (parent == ObjectKind::Assembly)
            return ItemKind::HardwareInAssembly;
        if (parent == ObjectKind::Door)
            return ItemKind::HardwareInDoor;
        if (parent == ObjectKind::Drawer)
            return ItemKind::HardwareInDrawer;
        return ItemKind::None;
    case ObjectKind::Assembly:
        return ItemKind::Assembly;
    case ObjectKind::Door:
        return ItemKind::DoorInAssembly;
    case ObjectKind::Drawer:
        return ItemKind::DrawerInAssembly;
    default:
        return ItemKind::None;
    }
}
