#include "QtOutput.h"

#include "GuiUpdateEvent.h"
#include "RenderImageTarget.h"

#include <QCoreApplication>

namespace
{
int toByte(float v)
{
    if (v < 0.0f)
        return 0;
    if (v >= 1.0f)
        return 255;
    return int(v * 255.0f);
}
} // namespace

QtOutput::QtOutput(RenderImageTarget* target) : widget(target) {}

QtOutput::~QtOutput()
{
    clearImage();
}

void QtOutput::setupImage(const QSize& size)
{
    {
        std::lock_guard<std::mutex> lock(widget->imageLock());
        image = QImage(size, QImage::Format_ARGB32);
        image.fill(0);
        widget->alphaImage() = QImage(size, QImage::Format_Alpha8);
        widget->alphaImage().fill(0);
    }
    widget->prepareForImage(size);
    flush();
}

void QtOutput::clearImage()
{
    {
        std::lock_guard<std::mutex> lock(widget->imageLock());
        image = QImage();
    }
    widget->clearImage();
}

bool QtOutput::putPixel(int x, int y, const float* c, int channels)
{
    const int r = toByte(c[0]), g = toByte(c[1]), b = toByte(c[2]);
    int alpha = 255;
    if (channels > 3)
        alpha = std::clamp(int(c[3] * 255.0f), 0, 255);
    const QPoint origin = widget->imageOrigin();
    const int px = x + origin.x(), py = y + origin.y();
    std::lock_guard<std::mutex> lock(widget->imageLock());
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return true;
    reinterpret_cast<QRgb*>(image.scanLine(py))[px] = qRgb(r, g, b);
    QImage& alphaImage = widget->alphaImage();
    if (py < alphaImage.height() && px < alphaImage.width())
        alphaImage.scanLine(py)[px] = uchar(alpha);
    return true;
}

void QtOutput::flush()
{
    QCoreApplication::postEvent(widget->updateReceiver(), new GuiUpdateEvent(QRect(), &image, true));
}

void QtOutput::flushArea(int x0, int y0, int x1, int y1)
{
    const QPoint origin = widget->imageOrigin();
    QCoreApplication::postEvent(
        widget->updateReceiver(),
        new GuiUpdateEvent(QRect(x0 + origin.x(), y0 + origin.y(), x1 - x0, y1 - y0), &image, false));
}
