// The data-access interface of a hole drilled into an edge or surface of a board.
#pragma once

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "dataaccess/IEntity.h"

#include <string>

class IHole : public IEntity
{
  public:
    IHole() = default;
    IHole(const IHole&) = default;
    IHole& operator=(const IHole&) = default;

    // From slot 16: a getter and its setter each.
    virtual bool isRound() const = 0;
    virtual void setRound(bool value) = 0;
    virtual int getEdgeId() const = 0;
    virtual void setEdgeId(int value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual double getDiameter() const = 0;
    virtual void setDiameter(double value) = 0;
    virtual const double* getSize() const = 0;
    virtual void setSize(const double* values) = 0;
    virtual const double* getPosition() const = 0;
    virtual void setPosition(const double* values) = 0;
    virtual int getContouringId() const = 0;
    virtual void setContouringId(int value) = 0;
    // stored and copied only
    virtual int getAuxiliaryId() const = 0;
    virtual void setAuxiliaryId(int value) = 0;
    virtual int getSurfaceId() const = 0;
    virtual void setSurfaceId(int value) = 0;
    virtual int getUnits() const = 0;
    virtual void setUnits(int value) = 0;
    Units unitSystem() const { return kindFromValue<Units>(getUnits()); }
    virtual double getDepth() const = 0;
    virtual void setDepth(double value) = 0;
    virtual double getRotationAngle() const = 0;
    virtual void setRotationAngle(double value) = 0;
    virtual int isAlternativeShape() const = 0;
    virtual void setAlternativeShape(int value) = 0;
    // stored and copied only; -1 on a new hole
    virtual int getAuxiliaryIndex() const = 0;
    virtual void setAuxiliaryIndex(int value) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
};
