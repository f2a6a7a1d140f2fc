// The kinds of change announced with ModelChanged. 5 to 18, 26 and 27 equal the item and face kinds.
#pragma once

#include <QMetaType>

enum eElementChangeSource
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

Q_DECLARE_METATYPE(eElementChangeSource)
