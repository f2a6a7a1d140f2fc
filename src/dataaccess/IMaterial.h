// The data-access interface of one entry of the material list.
#pragma once

#include "codes/GrainDirection.h"
#include "codes/KindValue.h"
#include "codes/MaterialGroup.h"
#include "codes/Units.h"
#include "dataaccess/IEntity.h"

#include <QDate>

#include <string>

// Describes a material purely through virtual getter and setter pairs, leaving storage to the
// implementing class. Coded values such as group, grain and measurement system cross the interface
// as plain ints, and small non-virtual helpers turn them into enums by calling the matching
// getter. Since the helpers keep no copy, a changed code shows in the next call.
class IMaterial : public IEntity
{
  public:
    IMaterial() = default;
    IMaterial(const IMaterial&) = default;
    IMaterial& operator=(const IMaterial&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getMaterialGroup() const = 0;
    virtual void setMaterialGroup(int value) = 0;
    eMaterialGroup materialGroup() const { return kindFromValue<eMaterialGroup>(getMaterialGroup()); }
    virtual int getMaterialType() const = 0;
    virtual void setMaterialType(int value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual int getGrainDirection() const = 0;
    virtual void setGrainDirection(int value) = 0;
    // Reads the code from getGrainDirection(), so an override of that getter changes this answer
    // too.
    MaterialGrain grain() const { return kindFromValue<MaterialGrain>(getGrainDirection()); }
    virtual int getTextureId() const = 0;
    virtual void setTextureId(int value) = 0;
    virtual int getTransparency() const = 0;
    virtual void setTransparency(int value) = 0;
    virtual int getMetrics() const = 0;
    virtual void setMetrics(int value) = 0;
    // The measurement system the material's sizes are entered in.
    Units unitSystem() const { return kindFromValue<Units>(getMetrics()); }
    // thickness, width, length
    virtual const double* getSize() const = 0;
    // The pointer carries no count, so the caller's array has to hold three values in the order
    // getSize() gives them.
    virtual void setSize(const double* values) = 0;
    // A separate code from the one unitSystem() converts, which comes from getMetrics().
    virtual int getUnits() const = 0;
    virtual void setUnits(int value) = 0;
    virtual double getCostPerUnits() const = 0;
    virtual void setCostPerUnits(double value) = 0;
    virtual int getCurrencyUnits() const = 0;
    virtual void setCurrencyUnits(int value) = 0;
    virtual QDate getCostUpdateDate() const = 0;
    virtual void setCostUpdateDate(const QDate& value) = 0;
    virtual int getUnitsOnHand() const = 0;
    virtual void setUnitsOnHand(int value) = 0;
    virtual std::string getSupplier() const = 0;
    virtual void setSupplier(const std::string& value) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
};
