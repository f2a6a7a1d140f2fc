// The kinds of change announced with ModelChanged. The values of the item kinds name the change of an
// element of that kind (changeSourceOf). The model announces its own loads with them.
#pragma once

#include "codes/ItemKind.h"
#include "codes/KindValue.h"

#include <QMetaType>

enum class eElementChangeSource : int
{
    ecsNone = -1,
    ecsGeneralRefresh = 0,
    ecsCurrentLevel = 1,
    ecsGraphicalOptions = 2,
    ecsRowFilter = 3,
    ecsProject = 4,
    ecsAssembly = 5,
    ecsBoardInAssembly = 6,
    ecsHardwareInAssembly = 7,
    ecsDoor = 8,
    ecsDrawer = 9,
    ecsBoardInDoor = 10,
    ecsBoardInDrawer = 11,
    ecsHardwareInDoor = 12,
    ecsHardwareInDrawer = 13,
    ecsBoardInHardware = 14,
    ecsBoardInHardwareInDoor = 15,
    ecsBoardInHardwareInDrawer = 16,
    ecsEdge = 17,
    ecsSurface = 18,
    ecsModelReplaced = 19,
    ecsProjectLoaded = 20,
    ecsExplodeMode = 21,
    ecsEditSurfaceMode = 22,
    ecsEditSlantingMode = 23,
    ecsShapeEdit = 24,
    ecsSlant = 25,
    ecsHoleInEdge = 26,
    ecsHoleInSurface = 27,
    ecsInsertMaterialsMode = 28,
    ecsMaterialsChanged = 29,
    ecsDimInsertMode = 30,
    ecsDimDrawing = 31,
    ecsDimLine = 32,
    ecsShrinkStretchMode = 33,
    ecsRepaint = 34
};

// The change source announced for a change of an element of that kind: every item kind (the project,
// assemblies down to boards, edges, surfaces, holes, dimension drawings and lines, none) has the
// change source of the same number.
constexpr eElementChangeSource changeSourceOf(ItemKind kind)
{
    return kindFromValue<eElementChangeSource>(kindValue(kind));
}

// The item kind whose element a change source names (meaningful for the sources that name an
// element); the inverse of changeSourceOf.
constexpr ItemKind itemKindOf(eElementChangeSource source)
{
    return kindFromValue<ItemKind>(kindValue(source));
}
