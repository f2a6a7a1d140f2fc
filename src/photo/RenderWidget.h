// The label that shows a photo render while it grows and when it is done, and prints and saves it.
#pragma once

#include "RenderImageTarget.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

class QPrinter;

class RenderWidget : public QLabel, public RenderImageTarget
{
  public:
    explicit RenderWidget(QWidget* parent = nullptr);

    // Asks for a printer, then prints.
    void printImage();
    // The picture scaled to the printer's page, keeping its aspect.
    void printTo(QPrinter& printer) const;
    bool saveImage(const QString& fileName, bool withAlpha);
    // The label's own pixmap becomes the finished picture.
    void showPixmap();

    const QImage& getImage() const { return image; }
    const QPixmap& getPixmap() const { return pixmap; }
    void setOrigin(const QPoint& point) { origin = point; }

    // RenderImageTarget
    QObject* updateReceiver() override { return this; }
    QPoint imageOrigin() const override { return origin; }
    QImage& alphaImage() override { return alpha; }
    std::mutex& imageLock() override { return lock; }
    void prepareForImage(const QSize& size) override;
    void clearImage() override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image;
    QImage alpha;
    QPixmap pixmap;
    QPoint origin;
    std::mutex lock;
};
