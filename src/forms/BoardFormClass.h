// The controls of the board panel, laid out as its form describes them.
#pragma once

class GeneralDimLocWidget;
class GeneralRotationWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TWDoubleSpinBox;

namespace Ui
{
class BoardFormClass
{
  public:
    void setupUi(QWidget* panel);

    QCheckBox* checkBoxHide = nullptr;
    QLabel* labelOrientation = nullptr;
    QPushButton* pushButtonOrientationMaterial = nullptr;
    QPushButton* pushButtonSlanting = nullptr;
    QLabel* labelSlantedSizeInfo = nullptr;
    QGroupBox* groupBoxMaterial = nullptr;
    QLabel* labelMaterial = nullptr;
    GeneralDimLocWidget* DimLocWidget = nullptr;
    GeneralRotationWidget* RotationWidget = nullptr;
    QGroupBox* groupBoxErrors = nullptr;
    QLabel* listErrors = nullptr;
    QPushButton* btnGoBoardDetails = nullptr;
    QCheckBox* checkBoxDisplay = nullptr;
    QCheckBox* checkBoxCost = nullptr;
    QPushButton* pushButtonStandard = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnCloneAndSpace = nullptr;
    QPushButton* btnClone = nullptr;
    QPushButton* btnConvertUnits = nullptr;
    QLabel* label_2 = nullptr;
    TWDoubleSpinBox* doubleSpinBox_2 = nullptr;
    QPushButton* pushButtonCost = nullptr;
    QPushButton* pushButtonSave = nullptr;
};
} // namespace Ui
