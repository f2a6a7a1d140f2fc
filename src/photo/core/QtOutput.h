// The pixel sink of a render view: the render threads write pixels into its image (and their
// alpha into the label's alpha image) and it posts update events to the label.
#pragma once

#include "colorOutput_t.h"

#include <QImage>
#include <QSize>

class RenderImageTarget;

class QtOutput : public yafaray::colorOutput_t
{
  public:
    explicit QtOutput(RenderImageTarget* widget);
    ~QtOutput() override;

    // A new transparent black image of this size; the label is prepared for it and told.
    void setupImage(const QSize& size);
    void clearImage();
    QImage& getImage() { return image; }

    bool putPixel(int x, int y, const float* c, int channels) override;
    void flush() override;
    void flushArea(int x0, int y0, int x1, int y1) override;

  private:
    RenderImageTarget* widget;
    QImage image;
};
