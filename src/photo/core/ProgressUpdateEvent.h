// Posted by the progress reporter to the render view; -1 leaves the range's end as it is.
#pragma once

#include <QEvent>

class ProgressUpdateEvent : public QEvent
{
  public:
    static constexpr QEvent::Type EventType = QEvent::Type(1001);

    ProgressUpdateEvent(int value, int minimum = -1, int maximum = -1)
        : QEvent(EventType), value(value), minimum(minimum), maximum(maximum)
    {
    }

    int value;
    int minimum;
    int maximum;
};
