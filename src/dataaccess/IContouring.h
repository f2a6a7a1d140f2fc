// The data-access interface of an edge or hole profile.
#pragma once

#include "codes/ContouringType.h"
#include "codes/KindValue.h"
#include "dataaccess/IEntity.h"

#include <string>
#include <vector>

class IContouring : public IEntity
{
  public:
    IContouring() = default;
    IContouring(const IContouring&) = default;
    IContouring& operator=(const IContouring&) = default;

    // From slot 16: a getter and its setter each.
    virtual double getFirstReal() const = 0;
    virtual void setFirstReal(double value) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
    virtual std::vector<double> getParameters() const = 0;
    virtual void setParameters(const std::vector<double>& value) = 0;
    virtual int getMachine() const = 0;
    virtual void setMachine(int value) = 0;
    virtual int getContourType() const = 0;
    virtual void setContourType(int value) = 0;
    eContouringType contouringType() const { return kindFromValue<eContouringType>(getContourType()); }
    virtual double getHorizontalOffset() const = 0;
    virtual void setHorizontalOffset(double value) = 0;
    virtual double getLength() const = 0;
    virtual void setLength(double value) = 0;
    virtual bool isFlippedX() const = 0;
    virtual void setFlippedX(bool value) = 0;
    virtual bool isFlippedY() const = 0;
    virtual void setFlippedY(bool value) = 0;
};
