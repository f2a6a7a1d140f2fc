// The doors of an assembly (item kind 8).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CAssembly.h"
#include "model/CDoor.h"

class CDoorHelper : public CCollectionChildHelper<CAssembly, CDoor, ItemKind::DoorInAssembly,
                                                  CDoorMixinCollection, NameAndNotesAccess>
{
};
