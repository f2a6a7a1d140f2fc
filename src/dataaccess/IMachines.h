// The data-access interface of a machine with an hourly cost.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IMachines : public IEntity
{
  public:
    IMachines() = default;
    IMachines(const IMachines&) = default;
    IMachines& operator=(const IMachines&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual double getHourlyCost() const = 0;
    virtual void setHourlyCost(double value) = 0;
};
