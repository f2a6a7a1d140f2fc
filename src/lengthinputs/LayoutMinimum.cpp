#include "lengthinputs/LayoutMinimum.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace Ui
{
namespace
{
// Keeps a widget's minimum size at the given one or at what its layout needs, whichever is larger, as
// the controls' texts and fonts change.
class LayoutMinimum : public QObject
{
  public:
    LayoutMinimum(QWidget* widget, QSize minimum) : QObject(widget), m_minimum(minimum)
    {
        widget->installEventFilter(this);
        apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

  private:
    void apply(QWidget* widget) const
    {
        QSize minimum = m_minimum;
        if (QLayout* layout = widget->layout())
            minimum = minimum.expandedTo(layout->totalMinimumSize());
        if (minimum != widget->minimumSize())
            widget->setMinimumSize(minimum);
    }

    QSize m_minimum;
};
} // namespace

void setLayoutMinimumSize(QWidget* widget, int width, int height)
{
    new LayoutMinimum(widget, QSize(width, height));
}

} // namespace Ui
