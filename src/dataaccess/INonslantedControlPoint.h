// The data-access interface of a board outline point as it was before slanting.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class INonslantedControlPoint : public IEntity
{
  public:
    INonslantedControlPoint() = default;
    INonslantedControlPoint(const INonslantedControlPoint&) = default;
    INonslantedControlPoint& operator=(const INonslantedControlPoint&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getSlantingDataId() const = 0;
    virtual void setSlantingDataId(int value) = 0;
    virtual int getIndex() const = 0;
    virtual void setIndex(int value) = 0;
    virtual int getControlPointId() const = 0;
    virtual void setControlPointId(int value) = 0;
};
