// The boards of a drawer (item kind 11).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CBoard.h"
#include "model/CDrawer.h"

class CBoardInDrawerHelper : public CCollectionChildHelper<CDrawer, CBoard, ItemKind::BoardInDrawer,
                                                           CBoardMixinCollection, NameAndNotesAccess>
{
};
