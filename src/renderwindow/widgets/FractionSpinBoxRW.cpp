// The view-side length box differs from the panels' one in its sign and its fraction display only.
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include "lengthinputs/LengthFormat.h"

namespace Widgets
{
FractionSpinBoxRW::FractionSpinBoxRW(QWidget* parent) : FractionSpinBox(parent) {}

QString FractionSpinBoxRW::formatFraction(double value)
{
    return FractionSpinBox::formatFraction(value);
}

QString FractionSpinBoxRW::textFromValue(double value) const
{
    if (!isFractionMode())
        return FractionSpinBox::textFromValue(value);
    return formatFraction(value);
}

bool FractionSpinBoxRW::takesSign() const
{
    return true;
}
} // namespace Widgets
