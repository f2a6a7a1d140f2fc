// What the embedded render view and the stand-alone render window share: the render-time text and
// the save of the picture as an image file or, through the renderer, as EXR.
#pragma once

#include <QString>

class QWidget;
class RenderWidget;
namespace yafaray
{
class yafrayInterface_t;
}

namespace photoviews
{
// "Render time: 1h 2min 5s"; hours only when not zero, minutes when they or the hours are not.
QString renderTimeText(qint64 milliseconds);

// Asks for a file and saves the picture: EXR through the renderer at the render size, any other
// suffix through the label's image. startFolder is where the dialog opens; chosen receives the
// name picked (null when cancelled). Returns whether a file was written.
bool saveRenderedImage(QWidget* parent, yafaray::yafrayInterface_t* renderer, RenderWidget* widget, int width,
                       int height, const QString& startFolder, QString* chosen);
} // namespace photoviews
