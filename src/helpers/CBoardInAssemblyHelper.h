// The boards of an assembly (item kind 6).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"

class CBoardInAssemblyHelper : public CCollectionChildHelper<CAssembly, CBoard, ItemKind::BoardInAssembly,
                                                             CBoardMixinCollection, NameAndNotesAccess>
{
};
