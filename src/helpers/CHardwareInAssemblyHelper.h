// The hardware items of an assembly (item kind 7).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CAssembly.h"
#include "model/CHardware.h"

class CHardwareInAssemblyHelper
    : public CCollectionChildHelper<CAssembly, CHardware, ItemKind::HardwareInAssembly,
                                    CHardwareMixinCollection, NameAndNotesAccess>
{
};
