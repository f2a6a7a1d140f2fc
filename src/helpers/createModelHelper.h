// The helper of a kind for code written as a template over parent, child and kind: a new helper of
// the concrete class of that kind, or null when the kind has none or does not belong to the classes.
#pragma once

#include "helpers/CAssemblyHelper.h"
#include "helpers/CBoardInAssemblyHelper.h"
#include "helpers/CBoardInDoorHelper.h"
#include "helpers/CBoardInDrawerHelper.h"
#include "helpers/CBoardInHardwareHelper.h"
#include "helpers/CDoorHelper.h"
#include "helpers/CDrawerHelper.h"
#include "helpers/CEdgeInBoardHelper.h"
#include "helpers/CHardwareInAssemblyHelper.h"
#include "helpers/CHardwareInDoorHelper.h"
#include "helpers/CHardwareInDrawerHelper.h"
#include "helpers/CHoleInEdgeHelper.h"
#include "helpers/CHoleInSurfaceHelper.h"
#include "helpers/CModelHelper.h"
#include "helpers/CSurfaceInBoardHelper.h"

namespace modelhelperfactory
{
// The made helper as the requested type; the helper is deleted when it is not one.
template <class Requested, class Made> Requested* convertOrDelete(Made* made)
{
    auto* converted = dynamic_cast<Requested*>(made);
    if (!converted)
        delete made;
    return converted;
}
} // namespace modelhelperfactory

// The caller owns the result and deletes it through the CModelHelper pointer.
template <class Parent, class Child, ItemKind Kind> CModelHelper<Parent, Child, Kind>* createModelHelper()
{
    using Requested = CModelHelper<Parent, Child, Kind>;
    using modelhelperfactory::convertOrDelete;
    switch (Kind)
    {
    case ItemKind::Assembly:
        return convertOrDelete<Requested>(new CAssemblyHelper());
    case ItemKind::BoardInAssembly:
        return convertOrDelete<Requested>(new CBoardInAssemblyHelper());
    case ItemKind::HardwareInAssembly:
        return convertOrDelete<Requested>(new CHardwareInAssemblyHelper());
    case ItemKind::DoorInAssembly:
        return convertOrDelete<Requested>(new CDoorHelper());
    case ItemKind::DrawerInAssembly:
        return convertOrDelete<Requested>(new CDrawerHelper());
    case ItemKind::BoardInDoor:
        return convertOrDelete<Requested>(new CBoardInDoorHelper());
    case ItemKind::BoardInDrawer:
        return convertOrDelete<Requested>(new CBoardInDrawerHelper());
    case ItemKind::HardwareInDoor:
        return convertOrDelete<Requested>(new CHardwareInDoorHelper());
    case ItemKind::HardwareInDrawer:
        return convertOrDelete<Requested>(new CHardwareInDrawerHelper());
    case ItemKind::BoardInHardware:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<ItemKind::BoardInHardware>());
    case ItemKind::BoardInHardwareInDoor:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>());
    case ItemKind::BoardInHardwareInDrawer:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>());
    case ItemKind::Edge:
        return convertOrDelete<Requested>(new CEdgeInBoardHelper());
    case ItemKind::Surface:
        return convertOrDelete<Requested>(new CSurfaceInBoardHelper());
    case ItemKind::HoleInEdge:
        return convertOrDelete<Requested>(new CHoleInEdgeHelper());
    case ItemKind::HoleInSurface:
        return convertOrDelete<Requested>(new CHoleInSurfaceHelper());
    default:
        return nullptr;
    }
}
