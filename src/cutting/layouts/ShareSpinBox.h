// A read-only box for a share of a whole: its value is the fraction of 1, its text the percentage.
#pragma once

#include "lengthinputs/TWDoubleSpinBox.h"

class ShareSpinBox : public TWDoubleSpinBox
{
    Q_OBJECT

  public:
    explicit ShareSpinBox(QWidget* parent = nullptr);

  protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};
