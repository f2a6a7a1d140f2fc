// The data-access interface of the veneer or finish on a board face.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class ISurfacing : public IEntity
{
  public:
    ISurfacing() = default;
    ISurfacing(const ISurfacing&) = default;
    ISurfacing& operator=(const ISurfacing&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getMaterialId() const = 0;
    virtual void setMaterialId(int value) = 0;
    // Quarter turns of the surfacing's grain on its face.
    virtual int getOrientation() const = 0;
    virtual void setOrientation(int value) = 0;
};
