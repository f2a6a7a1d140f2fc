// The boards of an assembly, door, drawer or hardware item.
#pragma once

#include "dataaccess/IBoard.h"
#include "model/CMixinCollection.h"

class CBoard;

class CBoardMixinCollection : public CMixinCollection<IBoard, CBoard>
{
  public:
    explicit CBoardMixinCollection(IEntity* owner) : CMixinCollection<IBoard, CBoard>(owner) {}
};
