// The controls of the hole set-up form.
#pragma once

// Holds the form's controls as public pointers that the form reads and writes directly through its
// ui member. They are null until setupUi creates the widgets, and the class deletes none of them,
// because their Qt parents do. Forward declarations are enough here, as the header uses these
// types only as pointers.
class FractionSpinBox;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace Widgets
{
class HolePreview;
}

namespace Ui
{
class HoleSetupFormClass
{
  public:
    // The form must not be null, since it is used at once as the parent of the new widgets.
    void setupUi(QWidget* form);

    QLineEdit* editHoleName = nullptr;
    QGroupBox* groupBoxDimensions = nullptr;
    QLabel* labelHeight = nullptr;
    FractionSpinBox* spinHeight = nullptr;
    QLabel* labelWidth = nullptr;
    // Also supplies the diameter: OK passes this one value to buildHole as the diameter.
    FractionSpinBox* spinWidth = nullptr;
    QLabel* labelDepth = nullptr;
    FractionSpinBox* spinDepth = nullptr;
    QGroupBox* groupBoxUnits = nullptr;
    QRadioButton* radioMetric = nullptr;
    QRadioButton* radioImperial = nullptr;
    QGroupBox* groupBoxLocation = nullptr;
    // Shown as A on the form, with spinLeft as B. The values are in displayed units and need
    // modelValue before they reach a hole.
    FractionSpinBox* spinBottom = nullptr;
    FractionSpinBox* spinLeft = nullptr;
    QGroupBox* groupBoxCloneAndSpace = nullptr;
    QSpinBox* spinClonesCount = nullptr;
    QRadioButton* determineSpacingRadioBtn = nullptr;
    QLabel* label_X_2 = nullptr;
    FractionSpinBox* spinDetermineSpaceA = nullptr;
    QLabel* label_Y_2 = nullptr;
    FractionSpinBox* spinDetermineSpaceB = nullptr;
    QRadioButton* fixedSpaceRadioBtn = nullptr;
    FractionSpinBox* spinFixedSpace = nullptr;
    QLabel* label_2 = nullptr;
    QGroupBox* groupBoxLeftBottomEdge = nullptr;
    QRadioButton* radioBtnFixedFromLeft = nullptr;
    QRadioButton* radioBtnFixedFromBottom = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    Widgets::HolePreview* m_holePreviewWidget = nullptr;
    QLabel* labelTopHint = nullptr;
    QLabel* labelBottomHint = nullptr;
    QLabel* labelLeftHint = nullptr;
    QLabel* labelRightHint = nullptr;
    QLabel* labelViewNameHint = nullptr;
    QLabel* lableMessage = nullptr;
    QLabel* labelNotes = nullptr;
    QLineEdit* notesLineEdit = nullptr;
    QPushButton* btnContouring = nullptr;
    QLineEdit* editContouring = nullptr;
    QCheckBox* checkBoxFlipX = nullptr;
    QCheckBox* checkBoxFlipY = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
} // namespace Ui
