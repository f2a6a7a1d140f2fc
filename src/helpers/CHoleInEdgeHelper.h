// The holes of an edge (item kind 26): named, without notes; isChildRemoved answers from the removed map.
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CEdge.h"
#include "model/CHole.h"

class CHoleInEdgeHelper
    : public CCollectionChildHelper<CEdge, CHole, ItemKind::HoleInEdge, CHoleMixinCollection, NameOnlyAccess>
{
};
