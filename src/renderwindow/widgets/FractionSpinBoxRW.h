// The number box of the outline and slanting tools: the panels' length box (decimals or inch
// fractions, switched by what is typed, lockable to fractions) with two differences. Every box takes
// a leading minus, whatever its range, and fractions are shown as the nearest simple fraction
// (0.3333 as 1/3) rather than in 64ths.
#pragma once

#include "lengthinputs/FractionSpinBox.h"

namespace Widgets
{
class FractionSpinBoxRW : public ::FractionSpinBox
{
    Q_OBJECT

  public:
    // Locked in fraction mode, 4 decimals, no keyboard tracking, no buttons.
    explicit FractionSpinBoxRW(QWidget* parent = nullptr);

    // The continued-fraction text of the value: 2.5 gives "2 1/2", 0.2 gives "1/5".
    static QString formatFraction(double value);

    QString textFromValue(double value) const override;

  protected:
    bool takesSign() const override;
};
} // namespace Widgets
