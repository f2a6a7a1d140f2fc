// The two surfaces of a board (item kind 18). A board always has exactly its two surfaces, so
// inserting, removing and forgetting do nothing; surfaces have no names or notes.
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CBoard.h"
#include "model/CSurface.h"

class CSurfaceInBoardHelper : public CCollectionChildHelper<CBoard, CSurface, ItemKind::Surface,
                                                            CSurfaceMixinCollection, NoNameAccess, false>
{
  public:
    // Nothing is inserted and the surface stays the caller's; the answer is no key (-1).
    int insertChild(CBoard*, CSurface*, int) override { return -1; }
    void removeChild(CBoard*, const int&) override {}
    void forgetRemovedChild(CBoard*, const int&) override {}
};
