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
template <class Parent, class Child, int Kind> CModelHelper<Parent, Child, Kind>* createModelHelper()
{
    using Requested = CModelHelper<Parent, Child, Kind>;
    using modelhelperfactory::convertOrDelete;
    switch (Kind)
    {
    case 5:
        return convertOrDelete<Requested>(new CAssemblyHelper());
    case 6:
        return convertOrDelete<Requested>(new CBoardInAssemblyHelper());
    case 7:
        return convertOrDelete<Requested>(new CHardwareInAssemblyHelper());
    case 8:
        return convertOrDelete<Requested>(new CDoorHelper());
    case 9:
        return convertOrDelete<Requested>(new CDrawerHelper());
    case 10:
        return convertOrDelete<Requested>(new CBoardInDoorHelper());
    case 11:
        return convertOrDelete<Requested>(new CBoardInDrawerHelper());
    case 12:
        return convertOrDelete<Requested>(new CHardwareInDoorHelper());
    case 13:
        return convertOrDelete<Requested>(new CHardwareInDrawerHelper());
    case 14:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<14>());
    case 15:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<15>());
    case 16:
        return convertOrDelete<Requested>(new CBoardInHardwareHelper<16>());
    case 17:
        return convertOrDelete<Requested>(new CEdgeInBoardHelper());
    case 18:
        return convertOrDelete<Requested>(new CSurfaceInBoardHelper());
    case 26:
        return convertOrDelete<Requested>(new CHoleInEdgeHelper());
    case 27:
        return convertOrDelete<Requested>(new CHoleInSurfaceHelper());
    default:
        return nullptr;
    }
}
