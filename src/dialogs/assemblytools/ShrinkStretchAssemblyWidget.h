// The shrink and stretch panel inside the assembly panel: the user places a plane across one axis of
// the assembly, chooses an amount and presses Stretch or Shrink; everything beyond the plane moves by
// the amount and everything the plane cuts grows or shrinks by it. The batch-move variant puts the
// plane at the assembly's near side so that the whole content moves. The plane is shown in the views
// as a transparent red box.
#pragma once

#include "dialogs/assemblyplanner/ShrinkStretchPlanner.h"

#include "dataaccess/ItemIdentifier.h"
#include "forms/PanelHooks.h"

#include <QWidget>

class FractionSpinBox;
class IAssembly;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class ShrinkStretchAssemblyWidget : public QWidget, public panelhooks::ShrinkStretchPanel
{
    Q_OBJECT

  public:
    explicit ShrinkStretchAssemblyWidget(QWidget* parent = nullptr);
    ~ShrinkStretchAssemblyWidget() override;

    // Binds the assembly, or refreshes it when it is the bound one; null unbinds.
    void setAssembly(IAssembly* assembly) override;
    void setMoveMode(bool moveMode) override;
    void applyUnits();
    void resetPlane();

    QWidget* widget() override { return this; }
    void setUnits(bool fractionMode, bool imperialUnits) override;

    // Written by the owner before applyUnits.
    bool fractionMode = false;
    bool imperialUnits = false;

  public slots:
    void bottomChanged(double value);
    void leftChanged(double value);
    void frontChanged(double value);
    void topChanged(double value);
    void rightChanged(double value);
    void backChanged(double value);
    void heightChanged(double value);
    void widthChanged(double value);
    void depthChanged(double value);
    void btnBottom_Click();
    void btnHeight_Click();
    void btnTop_Click();
    void btnLeft_Click();
    void btnWidth_Click();
    void btnRight_Click();
    void btnFront_Click();
    void btnDepth_Click();
    void btnBack_Click();
    void btnLeftAmount_Click();
    void btnWidthAmount_Click();
    void btnRightAmount_Click();
    void btnClose_Click();
    void btnShrinkStretch_Click();
    void stretchAssembly();
    void shrinkAssembly();
    void changeOrientationToggled(bool checked);

  private:
    enum class Field
    {
        Near,
        Size,
        Far
    };
    class Prompts;

    int getPlaneAxis() const;
    void updateControls();
    void showPlaneInScene();
    void clearControls();
    void applyLocationButton(int axis, Field field);
    bool validatePlane(const float location[3], const float extent[3], QString& message) const;
    void setupUi();
    // The typed value of a near edge, far edge or extent box, while that box has the focus.
    // Whether a value reported by a plane box comes from the user (the box has the focus, or was typed
    // into before the focus left it); the panel's own writes do not.
    static bool isTypedValue(FractionSpinBox* box);
    void typedNear(int axis, double value);
    void typedFar(int axis, double value);
    void typedExtent(int axis, double value);
    void applyAmountButton(Field field);
    ShrinkStretchSetup setup() const;
    void rewireActions(bool crossed);
    QList<FractionSpinBox*> planeBoxes() const;

    float planeLocation[3] = {0.0f, 0.0f, 0.0f};
    float planeExtent[3] = {0.0f, 0.0f, 0.0f};
    float assemblySize[3] = {0.0f, 0.0f, 0.0f};
    float targetLocation[3] = {0.0f, 0.0f, 0.0f};
    float targetSize[3] = {0.0f, 0.0f, 0.0f};
    ItemIdentifier assemblyId;
    IAssembly* m_assembly = nullptr;
    bool moveMode = false;

    QGroupBox* m_directionGroupBox = nullptr;
    QRadioButton* m_widthRadio = nullptr;
    QRadioButton* m_heightRadio = nullptr;
    QRadioButton* m_depthRadio = nullptr;
    QGroupBox* m_locationGroupBox = nullptr;
    // By axis (0 bottom-top, 1 left-right, 2 front-back).
    QPushButton* m_nearButtons[3] = {};
    QPushButton* m_sizeButtons[3] = {};
    QPushButton* m_farButtons[3] = {};
    FractionSpinBox* m_nearBoxes[3] = {};
    FractionSpinBox* m_sizeBoxes[3] = {};
    FractionSpinBox* m_farBoxes[3] = {};
    QGroupBox* m_amountGroupBox = nullptr;
    QPushButton* m_leftAmountButton = nullptr;
    QPushButton* m_widthAmountButton = nullptr;
    QPushButton* m_rightAmountButton = nullptr;
    FractionSpinBox* m_leftAmountBox = nullptr;
    FractionSpinBox* m_widthAmountBox = nullptr;
    FractionSpinBox* m_rightAmountBox = nullptr;
    FractionSpinBox* m_amountBox = nullptr;
    QLabel* m_amountLabel = nullptr;
    QPushButton* m_stretchButton = nullptr;
    QPushButton* m_shrinkStretchButton = nullptr;
    QPushButton* m_shrinkButton = nullptr;
    QCheckBox* m_changeDimensions = nullptr;
    QPushButton* m_closeButton = nullptr;
};
