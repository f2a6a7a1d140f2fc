// The data-access interface of one customer's design job, the root of the design tree.
#pragma once

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "dataaccess/IEntity.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <string>

class QPixmap;

class IProject : public IEntity
{
  public:
    IProject() = default;
    IProject(const IProject&) = default;
    IProject& operator=(const IProject&) = default;

    // From slot 16: a getter and its setter each.
    virtual int getCustomerInfoId() const = 0;
    virtual void setCustomerInfoId(int value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual QDateTime getTimeSpent() const = 0;
    virtual void setTimeSpent(const QDateTime& value) = 0;
    virtual QDate getStartDate() const = 0;
    virtual void setStartDate(const QDate& value) = 0;
    virtual QDate getDeliveryDate() const = 0;
    virtual void setDeliveryDate(const QDate& value) = 0;
    virtual QDate getDueDate() const = 0;
    virtual void setDueDate(const QDate& value) = 0;
    // height, width, length
    virtual const double* getSize() const = 0;
    virtual void setSize(const double* values) = 0;
    virtual int getAcceptanceStatus() const = 0;
    virtual void setAcceptanceStatus(int value) = 0;
    virtual int getCompleteness() const = 0;
    virtual void setCompleteness(int value) = 0;
    // 1 imperial, 0 metric
    virtual int getUnits() const = 0;
    virtual void setUnits(int value) = 0;
    Units unitSystem() const { return kindFromValue<Units>(getUnits()); }
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& value) = 0;
    // the setter takes ownership and deletes the previous picture
    virtual QPixmap* getPreviewImage() const = 0;
    virtual void setPreviewImage(QPixmap* value) = 0;

    // The picture as stored: encoded image bytes (PNG), empty for none.
    virtual QByteArray getPreviewImageData() const = 0;
    virtual void setPreviewImageData(const QByteArray& data) = 0;
};
