#include "DecimalNumberInputs.h"

#include "platform/UserMessages.h"

#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace decimalsign
{
QString refusalText()
{
    return QStringLiteral("Type the decimal sign as a point, for example 72.90.");
}

bool readComma(QString& text, const QLocale& locale)
{
    if (!text.contains(QLatin1Char(',')))
        return true;
    if (locale.decimalPoint() != QStringLiteral(","))
        return false;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return true;
}

void showRefusal(QWidget* input)
{
    QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), refusalText(), input);
}
namespace
{
const char* const kRefusedOnEnter = "refusedOnEnter";
} // namespace

void noteKey(QAbstractSpinBox* input, const QKeyEvent* event)
{
    QString text = input->text();
    const bool enter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    input->setProperty(kRefusedOnEnter, enter && !readComma(text, QLocale()));
}

bool refuseOnCommit(const QAbstractSpinBox* input, QWidget* window)
{
    QString text = input->text();
    if (readComma(text, QLocale()) && !input->property(kRefusedOnEnter).toBool())
        return false;
    if (!window)
        return true;
    const QPointer<QWidget> over(window);
    QTimer::singleShot(0, window,
                       [over]
                       {
                           if (over)
                               platform::warning(over, over->window()->windowTitle(), refusalText());
                       });
    return true;
}
} // namespace decimalsign

MaterialNumberSpinBox::MaterialNumberSpinBox(QWidget* parent) : FractionSpinBox(parent) {}

QValidator::State MaterialNumberSpinBox::validate(QString& text, int& position) const
{
    if (!decimalsign::readComma(text, QLocale()))
    {
        // Kept as typed, so that nothing is dropped; the box takes no value from it.
        decimalsign::showRefusal(const_cast<MaterialNumberSpinBox*>(this));
        return QValidator::Intermediate;
    }
    return FractionSpinBox::validate(text, position);
}

void MaterialNumberSpinBox::keyPressEvent(QKeyEvent* event)
{
    decimalsign::noteKey(this, event);
    FractionSpinBox::keyPressEvent(event);
}

CostInputSpinBox::CostInputSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Points only, and no group separators that would swallow a comma.
    QLocale points = QLocale::c();
    points.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(points);
}

QValidator::State CostInputSpinBox::validate(QString& text, int& position) const
{
    if (!decimalsign::readComma(text, QLocale()))
    {
        decimalsign::showRefusal(const_cast<CostInputSpinBox*>(this));
        return QValidator::Intermediate;
    }
    return QDoubleSpinBox::validate(text, position);
}

void CostInputSpinBox::keyPressEvent(QKeyEvent* event)
{
    decimalsign::noteKey(this, event);
    QDoubleSpinBox::keyPressEvent(event);
}
