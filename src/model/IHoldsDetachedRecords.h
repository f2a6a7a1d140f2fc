// An entity that keeps the records it replaced or handed away until its next save deletes their rows
// (board, edge, surface, hole). The model root puts those records back when it rolls a save back.
#pragma once

class CDetachedRecords;

class IHoldsDetachedRecords
{
  public:
    virtual ~IHoldsDetachedRecords() = default;
    virtual CDetachedRecords& getDetachedRecords() = 0;
};
