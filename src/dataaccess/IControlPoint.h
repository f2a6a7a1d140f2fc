// The data-access interface of one vertex of a board outline.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IControlPoint : public IEntity
{
  public:
    IControlPoint() = default;
    IControlPoint(const IControlPoint&) = default;
    IControlPoint& operator=(const IControlPoint&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int value) = 0;
    virtual double getX() const = 0;
    virtual void setX(double value) = 0;
    virtual double getY() const = 0;
    virtual void setY(double value) = 0;
    virtual double getTangent1X() const = 0;
    virtual void setTangent1X(double value) = 0;
    virtual double getTangent1Y() const = 0;
    virtual void setTangent1Y(double value) = 0;
    virtual double getTangent2X() const = 0;
    virtual void setTangent2X(double value) = 0;
    virtual double getTangent2Y() const = 0;
    virtual void setTangent2Y(double value) = 0;
    virtual bool hasTangent1() const = 0;
    virtual void setHasTangent1(bool value) = 0;
    virtual bool hasTangent2() const = 0;
    virtual void setHasTangent2(bool value) = 0;
};
