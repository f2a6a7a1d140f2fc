// The controls of the location and size block, laid out as its form describes them.
#pragma once

// Holds the pointers to the controls of a name, location and dimension form, which setupUi is
// there to fill in for the widget it is given. Every pointer starts out null, so none may be used
// before it has been assigned. The Qt and spin box types are only forward declared, which keeps
// their headers out of this one; code that calls a control's methods has to include that control's
// own header.
class FractionSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace Ui
{
class GeneralDimLocWidgetClass
{
  public:
    void setupUi(QWidget* widget);

    QGroupBox* groupBoxName = nullptr;
    QLineEdit* lineEditName = nullptr;
    QGroupBox* groupBoxLocation = nullptr;
    QPushButton* pushButtonBottom = nullptr;
    QPushButton* pushButtonLeft = nullptr;
    QPushButton* pushButtonFront = nullptr;
    FractionSpinBox* doubleSpinBoxBottom = nullptr;
    FractionSpinBox* doubleSpinBoxLeft = nullptr;
    FractionSpinBox* doubleSpinBoxFront = nullptr;
    QGroupBox* groupBoxDimensions = nullptr;
    QPushButton* pushButtonHeight = nullptr;
    QPushButton* pushButtonWidth = nullptr;
    QPushButton* pushButtonDepth = nullptr;
    FractionSpinBox* doubleSpinBoxHeight = nullptr;
    FractionSpinBox* doubleSpinBoxWidth = nullptr;
    FractionSpinBox* doubleSpinBoxDepth = nullptr;
    QPushButton* pushButtonTop = nullptr;
    QPushButton* pushButtonRight = nullptr;
    QPushButton* pushButtonBack = nullptr;
    FractionSpinBox* doubleSpinBoxTop = nullptr;
    FractionSpinBox* doubleSpinBoxRight = nullptr;
    FractionSpinBox* doubleSpinBoxBack = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* m_labelNotesBoardSize = nullptr;
    QTextEdit* textEdit = nullptr;
};
} // namespace Ui
