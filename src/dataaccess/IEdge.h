// The data-access interface of one side of a board outline.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IEdge : public IEntity
{
  public:
    IEdge() = default;
    IEdge(const IEdge&) = default;
    IEdge& operator=(const IEdge&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int value) = 0;
    virtual int getEdgingId() const = 0;
    virtual void setEdgingId(int value) = 0;
    virtual int getContouringId() const = 0;
    virtual void setContouringId(int value) = 0;
    virtual int getEdgeIndex() const = 0;
    virtual void setEdgeIndex(int value) = 0;
    virtual int getStartPointId() const = 0;
    virtual void setStartPointId(int value) = 0;
    virtual int getEndPointId() const = 0;
    virtual void setEndPointId(int value) = 0;
    virtual int getJoineryId() const = 0;
    virtual void setJoineryId(int value) = 0;
};
