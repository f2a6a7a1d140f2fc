// The data-access interface of one of the two large faces of a board.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class ISurface : public IEntity
{
  public:
    ISurface() = default;
    ISurface(const ISurface&) = default;
    ISurface& operator=(const ISurface&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int value) = 0;
    virtual int getSurfacingId() const = 0;
    virtual void setSurfacingId(int value) = 0;
};
