// A plain double spin box whose editor selects all on the first click (costs, counts and other plain
// numbers).
#pragma once

#include <QDoubleSpinBox>

class TWDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

  public:
    explicit TWDoubleSpinBox(QWidget* parent = nullptr);
};
