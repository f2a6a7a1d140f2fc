// The item kinds, editing levels and cell numbers the spreadsheets switch on, by name.
#pragma once

namespace shkind
{
constexpr int Project = -1;
constexpr int Assembly = 5;
constexpr int BoardInAssembly = 6;
constexpr int HardwareInAssembly = 7;
constexpr int Door = 8;
constexpr int Drawer = 9;
constexpr int BoardInDoor = 10;
constexpr int BoardInDrawer = 11;
constexpr int HardwareInDoor = 12;
constexpr int HardwareInDrawer = 13;
constexpr int BoardInHardware = 14;
constexpr int BoardInHardwareInDoor = 15;
constexpr int BoardInHardwareInDrawer = 16;
constexpr int HoleInEdge = 26;
constexpr int HoleInSurface = 27;

inline bool isRowKind(int kind)
{
    return kind >= Assembly && kind <= BoardInHardwareInDrawer;
}
bool isBoardKind(int kind);
// Kinds whose Origin cell is checkable (a board in a drawer is counted with them).
bool isContainerKind(int kind);
} // namespace shkind

namespace shlevel
{
constexpr int Project = 0;
constexpr int Assembly = 1;
constexpr int Door = 3;
constexpr int Drawer = 4;
constexpr int Hardware = 5;
constexpr int DoorHardware = 7;
constexpr int DrawerHardware = 10;
// No level: no row selected, or a kind that opens none.
constexpr int None = 13;

// The editing level a row of that kind belongs to; None outside 5-16.
int ofKind(int kind);
// The level that a container of that kind opens for its children; None for other kinds.
int openedByKind(int kind);
} // namespace shlevel

// The spreadsheet modes: the project tree, the current level's children, one kind of the current element.
namespace shmode
{
constexpr int General = 0;
constexpr int CurrentObject = 1;
constexpr int ObjectDependent = 2;
} // namespace shmode

// The columns of the project spreadsheet.
namespace shcolumn
{
constexpr int Name = 0;
constexpr int FirstValue = 1;
constexpr int LastValue = 9;
constexpr int Hidden = 10;
constexpr int Colored = 11;
constexpr int Origin = 12;
constexpr int Notes = 13;
constexpr int Count = 14;
} // namespace shcolumn
