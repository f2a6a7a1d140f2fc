// Posted by the pixel sink to its label when an area or the whole image changed; carries a
// pointer to the sink's image, never pixels.
#pragma once

#include <QEvent>
#include <QRect>

class QImage;

class GuiUpdateEvent : public QEvent
{
  public:
    static constexpr QEvent::Type EventType = QEvent::Type(1000);

    GuiUpdateEvent(const QRect& rect, QImage* image, bool fullUpdate)
        : QEvent(EventType), rect(rect), image(image), fullUpdate(fullUpdate)
    {
    }

    QRect rect;
    QImage* image;
    bool fullUpdate;
};
