// The data-access interface of a named set of dimension lines drawn on one element in one view.
#pragma once

#include "codes/KindValue.h"
#include "codes/ViewType.h"
#include "dataaccess/IEntity.h"

#include <QByteArray>

#include <string>
#include <vector>

class QPixmap;

class IDimensionDrawing : public IEntity
{
  public:
    IDimensionDrawing() = default;
    IDimensionDrawing(const IDimensionDrawing&) = default;
    IDimensionDrawing& operator=(const IDimensionDrawing&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    // the setter takes ownership
    virtual QPixmap* getPreviewImage() const = 0;
    virtual void setPreviewImage(QPixmap* value) = 0;
    virtual int getViewNumber() const = 0;
    virtual void setViewNumber(int value) = 0;
    virtual int getViewType() const = 0;
    virtual void setViewType(int value) = 0;
    virtual std::vector<int> getOwnerPath() const = 0;
    virtual void setOwnerPath(const std::vector<int>& value) = 0;
    virtual int getOwnerKind() const = 0;
    virtual void setOwnerKind(int value) = 0;

    // The stored view type as the view kind.
    ViewType viewType() const { return kindFromValue<ViewType>(getViewType()); }

    // The picture as stored: encoded image bytes (PNG), empty for none.
    virtual QByteArray getPreviewImageData() const = 0;
    virtual void setPreviewImageData(const QByteArray& data) = 0;
};
