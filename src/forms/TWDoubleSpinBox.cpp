#include "forms/TWDoubleSpinBox.h"

#include "forms/FractionLineEdit.h"

TWDoubleSpinBox::TWDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLineEdit(new FractionLineEdit(this));
}
