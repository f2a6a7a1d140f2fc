// What the pixel sink needs of the label that shows a render: where update events go, the origin
// of the render's pixels, the alpha image and the lock that separates the render threads' pixel
// writes from the display's reads.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <mutex>

class QObject;

class RenderImageTarget
{
  public:
    virtual ~RenderImageTarget() = default;
    virtual QObject* updateReceiver() = 0;
    virtual QPoint imageOrigin() const = 0;
    virtual QImage& alphaImage() = 0;
    // Held around every write into the sink's image and every read of it on the display's side.
    virtual std::mutex& imageLock() = 0;
    // A new image of this size begins (GUI thread).
    virtual void prepareForImage(const QSize& size) = 0;
    // The sink's image is gone: drop the copy.
    virtual void clearImage() = 0;
};
