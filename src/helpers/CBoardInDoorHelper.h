// The boards of a door (item kind 10).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CBoard.h"
#include "model/CDoor.h"

class CBoardInDoorHelper : public CCollectionChildHelper<CDoor, CBoard, ItemKind::BoardInDoor,
                                                         CBoardMixinCollection, NameAndNotesAccess>
{
};
