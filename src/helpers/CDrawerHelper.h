// The drawers of an assembly (item kind 9).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CAssembly.h"
#include "model/CDrawer.h"

class CDrawerHelper : public CCollectionChildHelper<CAssembly, CDrawer, ItemKind::DrawerInAssembly,
                                                    CDrawerMixinCollection, NameAndNotesAccess>
{
};
