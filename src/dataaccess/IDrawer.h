// The data-access interface of a drawer of an assembly.
#pragma once

#include "dataaccess/IEntity.h"

#include <QByteArray>

#include <string>

class QPixmap;

class IDrawer : public IEntity
{
  public:
    IDrawer() = default;
    IDrawer(const IDrawer&) = default;
    IDrawer& operator=(const IDrawer&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getAuxiliaryId() const = 0;
    virtual void setAuxiliaryId(int value) = 0;
    virtual int getAssemblyId() const = 0;
    virtual void setAssemblyId(int value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    // (bottom, left, back); the setter copies three doubles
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
    // the getter returns the picture, null for none; the setter takes ownership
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
