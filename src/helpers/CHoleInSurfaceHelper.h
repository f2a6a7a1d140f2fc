// The holes of a surface (item kind 27): named, without notes; isChildRemoved answers from the removed map.
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CHole.h"
#include "model/CSurface.h"

class CHoleInSurfaceHelper : public CCollectionChildHelper<CSurface, CHole, ItemKind::HoleInSurface,
                                                           CHoleMixinCollection, NameOnlyAccess>
{
};
