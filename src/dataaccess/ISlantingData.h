// The data-access interface of one board's slant.
#pragma once

#include "dataaccess/IEntity.h"

#include <cstdint>
#include <string>

// Exposes the slant as three reference dimensions, a 16-bit flag word, two parameters and a box
// given by two corner arrays, all through virtual getter and setter pairs. No value is checked or
// combined at this level, so keeping them consistent with each other falls to the implementation
// and its callers.
class ISlantingData : public IEntity
{
  public:
    ISlantingData() = default;
    ISlantingData(const ISlantingData&) = default;
    ISlantingData& operator=(const ISlantingData&) = default;

    // From slot 16: a getter and its setter each.
    virtual double getReferenceDimension0() const = 0;
    virtual void setReferenceDimension0(double value) = 0;
    virtual double getReferenceDimension1() const = 0;
    virtual void setReferenceDimension1(double value) = 0;
    virtual double getReferenceDimension2() const = 0;
    virtual void setReferenceDimension2(double value) = 0;
    virtual std::uint16_t getModeFlags() const = 0;
    virtual void setModeFlags(std::uint16_t value) = 0;
    virtual double getParameterA() const = 0;
    virtual void setParameterA(double value) = 0;
    virtual double getParameterB() const = 0;
    virtual void setParameterB(double value) = 0;
    virtual const double* getBoxMinimum() const = 0;
    // A bare pointer with no count: the signature cannot tell a caller how many values are read.
    virtual void setBoxMinimum(const double* values) = 0;
    virtual const double* getBoxMaximum() const = 0;
    virtual void setBoxMaximum(const double* values) = 0;
};
