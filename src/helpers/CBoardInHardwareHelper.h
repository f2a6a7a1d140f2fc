// The boards of a hardware item, alike whether the item sits in an assembly (kind 14), a door (15) or
// a drawer (16); only the kind, and with it the base type, differs.
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CBoard.h"
#include "model/CHardware.h"

template <int Kind>
class CBoardInHardwareHelper
    : public CCollectionChildHelper<CHardware, CBoard, Kind, CBoardMixinCollection, NameAndNotesAccess>
{
    static_assert(Kind >= 14 && Kind <= 16, "boards of a hardware item are kinds 14, 15 and 16");
};
