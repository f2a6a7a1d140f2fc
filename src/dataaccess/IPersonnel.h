// The data-access interface of a worker with an hourly cost.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IPersonnel : public IEntity
{
  public:
    IPersonnel() = default;
    IPersonnel(const IPersonnel&) = default;
    IPersonnel& operator=(const IPersonnel&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual double getHourlyCost() const = 0;
    virtual void setHourlyCost(double value) = 0;
};
