// The hardware items of a drawer (item kind 13).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"

class CHardwareInDrawerHelper : public CCollectionChildHelper<CDrawer, CHardware, ItemKind::HardwareInDrawer,
                                                              CHardwareMixinCollection, NameAndNotesAccess>
{
};
