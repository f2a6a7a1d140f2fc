// The data-access interface of one wall of the room of a project.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class IWall : public IEntity
{
  public:
    IWall() = default;
    IWall(const IWall&) = default;
    IWall& operator=(const IWall&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getProjectId() const = 0;
    virtual void setProjectId(int value) = 0;
    virtual double getStartWidth() const = 0;
    virtual void setStartWidth(double value) = 0;
    virtual double getStartDepth() const = 0;
    virtual void setStartDepth(double value) = 0;
    virtual double getEndWidth() const = 0;
    virtual void setEndWidth(double value) = 0;
    virtual double getEndDepth() const = 0;
    virtual void setEndDepth(double value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
};
