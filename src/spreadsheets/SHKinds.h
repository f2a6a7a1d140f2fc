// The item kinds, editing levels, modes and columns the spreadsheets switch on.
#pragma once

#include "codes/ItemKind.h"
#include "codes/KindValue.h"
#include "model/EditingLevel.h"

namespace shkind
{
// The kinds that have a spreadsheet row: assemblies down to the boards.
constexpr bool isRowKind(ItemKind kind)
{
    return isObjectKind(kind);
}
// Kinds whose Origin cell is checkable (a board in a drawer is counted with them).
bool isOriginKind(ItemKind kind);
// The kind a QStandardItem type stands for (row items use the item kind as their type).
constexpr ItemKind ofType(int type)
{
    return kindFromValue<ItemKind>(type);
}
} // namespace shkind

namespace shlevel
{
// No level: no row selected, or a kind that opens none.
constexpr EditingLevel None = kindFromValue<EditingLevel>(13);

// The editing level a row of that kind belongs to; None outside the row kinds.
EditingLevel ofKind(ItemKind kind);
// The level that a container of that kind opens for its children; None for other kinds.
EditingLevel openedByKind(ItemKind kind);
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
