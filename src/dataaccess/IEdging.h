// The data-access interface of the edge banding of a board edge.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IEdging : public IEntity
{
  public:
    IEdging() = default;
    IEdging(const IEdging&) = default;
    IEdging& operator=(const IEdging&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getMaterialId() const = 0;
    virtual void setMaterialId(int value) = 0;
    virtual double getValue() const = 0;
    virtual void setValue(double value) = 0;
};
