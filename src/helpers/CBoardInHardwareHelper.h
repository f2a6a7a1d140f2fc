// The boards of a hardware item, alike whether the item sits in an assembly, a door or a drawer; only
// the kind, and with it the base type, differs.
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CBoard.h"
#include "model/CHardware.h"

template <ItemKind Kind>
class CBoardInHardwareHelper
    : public CCollectionChildHelper<CHardware, CBoard, Kind, CBoardMixinCollection, NameAndNotesAccess>
{
    static_assert(isBoardInHardwareKind(Kind), "the kinds of boards in a hardware item");
};
