// The hardware items of a door (item kind 12).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CDoor.h"
#include "model/CHardware.h"

class CHardwareInDoorHelper : public CCollectionChildHelper<CDoor, CHardware, ItemKind::HardwareInDoor,
                                                            CHardwareMixinCollection, NameAndNotesAccess>
{
};
