// The data-access interface of a board (panel) of an assembly, door, drawer or hardware item.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"
#include "codes/KindValue.h"
#include "dataaccess/IEntity.h"

#include <QByteArray>

#include <string>

class QPixmap;

class IBoard : public IEntity
{
  public:
    IBoard() = default;
    IBoard(const IBoard&) = default;
    IBoard& operator=(const IBoard&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getAuxiliaryId() const = 0;
    virtual void setAuxiliaryId(int value) = 0;
    virtual int getAssemblyId() const = 0;
    virtual void setAssemblyId(int value) = 0;
    virtual int getDoorId() const = 0;
    virtual void setDoorId(int value) = 0;
    virtual int getDrawerId() const = 0;
    virtual void setDrawerId(int value) = 0;
    virtual int getHardwareId() const = 0;
    virtual void setHardwareId(int value) = 0;
    // 0 none
    virtual int getSlantingDataId() const = 0;
    virtual void setSlantingDataId(int value) = 0;
    virtual double getAuxiliaryValue() const = 0;
    virtual void setAuxiliaryValue(double value) = 0;
    // 0 height, 1 width, 2 depth
    virtual int getThicknessDirection() const = 0;
    virtual void setThicknessDirection(int value) = 0;
    virtual int getGrainDirection() const = 0;
    virtual void setGrainDirection(int value) = 0;
    ThicknessAxis thicknessAxis() const { return kindFromValue<ThicknessAxis>(getThicknessDirection()); }
    BoardGrain grain() const { return kindFromValue<BoardGrain>(getGrainDirection()); }
    virtual int getMaterialId() const = 0;
    virtual void setMaterialId(int value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    // (bottom, left, back)
    virtual const double* getLocation() const = 0;
    virtual void setLocation(const double* values) = 0;
    // (height, width, depth)
    virtual const double* getDimensions() const = 0;
    virtual void setDimensions(const double* values) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
    virtual const double* getPivotPoint() const = 0;
    virtual void setPivotPoint(const double* values) = 0;
    virtual const double* getHandlePoint() const = 0;
    virtual void setHandlePoint(const double* values) = 0;
    virtual int getRotationDirection() const = 0;
    virtual void setRotationDirection(int value) = 0;
    virtual double getRotationAngle() const = 0;
    virtual void setRotationAngle(double value) = 0;
    virtual bool isStandard() const = 0;
    virtual void setStandard(bool value) = 0;
    virtual bool isCostEnabled() const = 0;
    virtual void setCostEnabled(bool value) = 0;
    virtual bool isDisplayed() const = 0;
    virtual void setDisplayed(bool value) = 0;
    // the setter takes ownership and releases the previous picture
    virtual QPixmap* getPreviewImage() const = 0;
    virtual void setPreviewImage(QPixmap* value) = 0;

    // The picture as stored: encoded image bytes (PNG), empty for none.
    virtual QByteArray getPreviewImageData() const = 0;
    virtual void setPreviewImageData(const QByteArray& data) = 0;

    // The unit system of a standard item's lengths, its children's included (Units: 0 metric,
    // 1 imperial; -1 not recorded). An element of a project is in the project's units, whatever this
    // holds.
    virtual int getUnits() const = 0;
    virtual void setUnits(int value) = 0;
};
