/*
 * Replaces the spin box's stock editor with a FractionLineEdit it owns.
 */
#include "lengthinputs/TWDoubleSpinBox.h"

#include "lengthinputs/FractionLineEdit.h"

TWDoubleSpinBox::TWDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLineEdit(new FractionLineEdit(this));
}
