// The controls of the shape toolbar: the tool buttons, the tool description, the grid group and the
// line and point property groups.
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace Widgets
{
class FractionSpinBoxRW;
}

class ShapeToolBarUI
{
    Q_DECLARE_TR_FUNCTIONS(ShapeToolBarUI)

  public:
    void setupUi(QWidget* widget);

    QVBoxLayout* layout = nullptr;
    QPushButton* mBtnInsertPoint = nullptr;
    QPushButton* mBtnDeletePoint = nullptr;
    QPushButton* mBtnInCircle = nullptr;
    QPushButton* mBtnInOval = nullptr;
    QPushButton* mBtnPointFillet = nullptr;
    QPushButton* mBtnConverToCurve = nullptr;
    QPushButton* mBtnConverToSegment = nullptr;
    QPushButton* mBtnConvertToSpline = nullptr;
    QPushButton* mBtnSelect = nullptr;
    QPushButton* mBtnCancel = nullptr;
    QLabel* mLabelToolDescription = nullptr;
    QTextEdit* mTextEditToolDescription = nullptr;
    QGroupBox* mGroupBoxGrid = nullptr;
    QPushButton* mBtnShowHideGrid = nullptr;
    QCheckBox* mCheckBoxSnapToGrid = nullptr;
    QLabel* mLabelGridSpacing = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxSpacing = nullptr;
    QGroupBox* mGroupBoxLineProperties = nullptr;
    QLabel* label = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxLength = nullptr;
    QLabel* label_2 = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxAngle = nullptr;
    QLabel* mLabelFirstX = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxFirstX = nullptr;
    QLabel* mLabelFirstY = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxFirstY = nullptr;
    QLabel* mLabelSecondX = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxSecondX = nullptr;
    QLabel* mLabelSecondY = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxSecondY = nullptr;
    QLabel* mLabelDeltaX = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxDeltaX = nullptr;
    QLabel* mLabelDeltaY = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxDeltaY = nullptr;
    QPushButton* mBtnUpdateLine = nullptr;
    QGroupBox* mGroupBoxPointProperties = nullptr;
    QLabel* mLabelPointX = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxPointX = nullptr;
    QLabel* mLabelPointY = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxPointY = nullptr;
    QLabel* mLabelTangent1X = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxTangent1X = nullptr;
    QLabel* mLabelTangent1Y = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxTangent1Y = nullptr;
    QLabel* mLabelTangent2X = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxTangent2X = nullptr;
    QLabel* mLabelTangent2Y = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxTangent2Y = nullptr;
    QPushButton* mBtnUpdatePoint = nullptr;
};
