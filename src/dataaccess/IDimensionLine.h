// The data-access interface of a dimension between two points of two elements of the design.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>
#include <vector>

class IDimensionLine : public IEntity
{
  public:
    IDimensionLine() = default;
    IDimensionLine(const IDimensionLine&) = default;
    IDimensionLine& operator=(const IDimensionLine&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getDimensionDrawingId() const = 0;
    virtual void setDimensionDrawingId(int value) = 0;
    virtual std::vector<int> getFirstPath() const = 0;
    virtual void setFirstPath(const std::vector<int>& value) = 0;
    virtual int getFirstKind() const = 0;
    virtual void setFirstKind(int value) = 0;
    virtual int getFirstClass() const = 0;
    virtual void setFirstClass(int value) = 0;
    virtual int getFirstFaceKind() const = 0;
    virtual void setFirstFaceKind(int value) = 0;
    virtual int getFirstFaceLevel() const = 0;
    virtual void setFirstFaceLevel(int value) = 0;
    virtual int getFirstAttributeKind() const = 0;
    virtual void setFirstAttributeKind(int value) = 0;
    virtual int getFirstAttributeLevel() const = 0;
    virtual void setFirstAttributeLevel(int value) = 0;
    virtual std::vector<int> getSecondPath() const = 0;
    virtual void setSecondPath(const std::vector<int>& value) = 0;
    virtual int getSecondKind() const = 0;
    virtual void setSecondKind(int value) = 0;
    virtual int getSecondClass() const = 0;
    virtual void setSecondClass(int value) = 0;
    virtual int getSecondFaceKind() const = 0;
    virtual void setSecondFaceKind(int value) = 0;
    virtual int getSecondFaceLevel() const = 0;
    virtual void setSecondFaceLevel(int value) = 0;
    virtual int getSecondAttributeKind() const = 0;
    virtual void setSecondAttributeKind(int value) = 0;
    virtual int getSecondAttributeLevel() const = 0;
    virtual void setSecondAttributeLevel(int value) = 0;
    virtual int getFirstPoint() const = 0;
    virtual void setFirstPoint(int value) = 0;
    virtual int getSecondPoint() const = 0;
    virtual void setSecondPoint(int value) = 0;
    virtual double getOffset() const = 0;
    virtual void setOffset(double value) = 0;
    virtual int getOrientation() const = 0;
    virtual void setOrientation(int value) = 0;
};
