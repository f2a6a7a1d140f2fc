// The controls of the board details panel, laid out as its form describes them.
#pragma once

class GeneralDimLocWidget;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace Ui
{
class BoardDetailsFormClass
{
  public:
    void setupUi(QWidget* panel);

    QGroupBox* groupBoxMaterial = nullptr;
    QLabel* labelMaterial = nullptr;
    GeneralDimLocWidget* DimLocWidget = nullptr;
    QGroupBox* groupBoxErrors = nullptr;
    QLabel* listErrors = nullptr;
    QGroupBox* groupBoxEdge = nullptr;
    QGridLayout* edgeLayout = nullptr;
    QPushButton* btnJoinery = nullptr;
    QLabel* labelJoinery = nullptr;
    QPushButton* btnEdging = nullptr;
    QLabel* labelEdging = nullptr;
    QPushButton* btnContourEdge = nullptr;
    QCheckBox* checkFlipX = nullptr;
    QLabel* labelContouring = nullptr;
    QCheckBox* checkFlipY = nullptr;
    QPushButton* btnRail = nullptr;
    QPushButton* btnStile = nullptr;
    QGroupBox* groupBoxSurface = nullptr;
    QPushButton* btnSurfacing = nullptr;
    QLabel* labelSurfacing = nullptr;
    QPushButton* pushButtonRemove = nullptr;
    QPushButton* btnShape = nullptr;
    QPushButton* btnShapeSpreadsheet = nullptr;
    QGroupBox* groupBoxHoles = nullptr;
    QPushButton* btnNonRound = nullptr;
    QPushButton* btnHoles = nullptr;
    QPushButton* btnHolesSpreadsheet = nullptr;
    QPushButton* btnSlanting = nullptr;
    QPushButton* btnShowAttrOnImg = nullptr;
};
} // namespace Ui
