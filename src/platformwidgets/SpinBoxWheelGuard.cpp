#include "platformwidgets/SpinBoxWheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace
{
class SpinBoxWheelGuard : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Polish:
            // Qt gives a wheel-focus widget the focus before the wheel reaches it; click or Tab
            // focus keeps a passing wheel from picking the spin box up.
            if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched))
                if (spinBox->focusPolicy() == Qt::WheelFocus)
                    spinBox->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::Wheel:
            if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched))
                if (!spinBox->hasFocus())
                {
                    // Ignored, the wheel goes on to the spin box's parents.
                    event->ignore();
                    return true;
                }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<SpinBoxWheelGuard>& guard()
{
    static QPointer<SpinBoxWheelGuard> instance;
    return instance;
}
} // namespace

namespace platform
{
void installSpinBoxWheelGuard()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || guard())
        return;
    guard() = new SpinBoxWheelGuard(application);
    application->installEventFilter(guard());
}

bool isSpinBoxWheelGuardInstalled()
{
    return !guard().isNull();
}
} // namespace platform
