// The data-access interface of a picture (file or stored picture or colour) that materials show.
#pragma once

#include "dataaccess/IEntity.h"

#include <QByteArray>

#include <memory>
#include <string>

class QPixmap;

class ITexture : public IEntity
{
  public:
    ITexture() = default;
    ITexture(const ITexture&) = default;
    ITexture& operator=(const ITexture&) = default;

    // From slot 16: a getter and its setter each.
    // the getter returns a new shared handle; the setter takes ownership of a new picture
    virtual std::shared_ptr<QPixmap> getImage() const = 0;
    virtual void setImage(QPixmap* image) = 0;
    virtual std::string getFileName() const = 0;
    virtual void setFileName(const std::string& value) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual double getFactor1() const = 0;
    virtual void setFactor1(double value) = 0;
    virtual double getFactor2() const = 0;
    virtual void setFactor2(double value) = 0;
    virtual double getFactor3() const = 0;
    virtual void setFactor3(double value) = 0;

    // The picture as stored: encoded image bytes (PNG), empty for none.
    virtual QByteArray getImageData() const = 0;
    virtual void setImageData(const QByteArray& data) = 0;
};
