// The controls of the rotation block, laid out as its form describes them.
#pragma once

// Gives the rotation block its named controls, which setupUi creates and GeneralRotationWidget
// then reads, writes and connects to. The pointers are null until setupUi has run and do not own
// the controls, which belong to the Qt parent tree of the widget passed in.
class FractionSpinBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace Ui
{
class GeneralRotationWidgetClass
{
  public:
    void setupUi(QWidget* widget);

    QGroupBox* groupBoxRotation = nullptr;
    QComboBox* comboBoxRotation = nullptr;
    QLabel* labelLocationRotation = nullptr;
    FractionSpinBox* doubleSpinBoxPivotLeft = nullptr;
    FractionSpinBox* doubleSpinBoxPivotfront = nullptr;
    FractionSpinBox* doubleSpinBoxPivotBottom = nullptr;
    QLabel* labelLocationRotation_2 = nullptr;
    FractionSpinBox* doubleSpinBoxHandleLeft = nullptr;
    FractionSpinBox* doubleSpinBoxHandleFront = nullptr;
    FractionSpinBox* doubleSpinBoxHandleBottom = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* radioButtonClockWise = nullptr;
    QRadioButton* radioButtonCounterclockwise = nullptr;
};
} // namespace Ui
