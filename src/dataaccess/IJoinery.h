// The data-access interface of the joint cut into one board edge.
#pragma once

#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "dataaccess/IEntity.h"

#include <string>
#include <vector>

// Declares accessors only and holds no data, so the values live in the implementing class. Each
// value is a getter and setter pair of virtual functions, and their declaration order fixes the
// table slots, so a virtual inserted in the middle shifts those after it. The joint kind travels
// as a plain int, with joineryType() as the typed view of it.
class IJoinery : public IEntity
{
  public:
    // Declaring the copy constructor suppresses the implicit default one, so it is restated here
    // for derived classes.
    IJoinery() = default;
    IJoinery(const IJoinery&) = default;
    IJoinery& operator=(const IJoinery&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getLabel() const = 0;
    virtual void setLabel(const std::string& value) = 0;
    virtual double getFirstReal() const = 0;
    virtual void setFirstReal(double value) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
    virtual double getHorizontalOffset() const = 0;
    virtual void setHorizontalOffset(double value) = 0;
    virtual double getLength() const = 0;
    virtual void setLength(double value) = 0;
    virtual bool isCenteredHorizontally() const = 0;
    virtual void setCenteredHorizontally(bool value) = 0;
    virtual bool isCenteredVertically() const = 0;
    virtual void setCenteredVertically(bool value) = 0;
    virtual double getVerticalOffset() const = 0;
    virtual void setVerticalOffset(double value) = 0;
    virtual double getHeight() const = 0;
    virtual void setHeight(double value) = 0;
    virtual int getMachine() const = 0;
    virtual void setMachine(int value) = 0;
    virtual int getJoineryType() const = 0;
    virtual void setJoineryType(int value) = 0;
    // Not virtual, so it takes no slot and follows whatever getJoineryType() returns in the
    // implementation.
    JoineryType joineryType() const { return kindFromValue<JoineryType>(getJoineryType()); }
    virtual std::vector<double> getDimensions() const = 0;
    virtual void setDimensions(const std::vector<double>& value) = 0;
};
