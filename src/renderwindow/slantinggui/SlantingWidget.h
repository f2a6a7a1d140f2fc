// The side panel of slanting mode: the two angles of the selected edge, the three options and the
// step of the angle inputs; previews every change through the slanting editor, applies or removes the
// slant and asks to leave slanting mode.
#pragma once

#include "codes/DimensionNames.h"
#include "renderwindow/slantinggui/SlantingPanelState.h"

#include <OGRE/OgreVector.h>

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SlantingEditor;

namespace Widgets
{
class FractionSpinBoxRW;
}

class SlantingWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit SlantingWidget(SlantingEditor* editor);

    void refresh();
    void loadFromEditor();
    void anglesToOffsets(float& horizontal, float& vertical) const;
    void buildReferenceCorners();
    // The angles are degrees: both keep decimals whatever the project's units.
    void setFractionMode(bool fraction);
    void lockFractionMode(bool lock);
    void setResetEnabled(bool on);

    SlantingPanelState currentState() const;
    const SlantingPanelState& appliedState() const { return m_applied; }
    // The axis names shown for the horizontal and vertical angle of an edge.
    static void angleLabels(ThicknessAxis orientation, int edge, QString& horizontal, QString& vertical);

    QCheckBox* mCheckBoxArcSlanting = nullptr;
    QCheckBox* mCheckBoxTrimEdges = nullptr;
    QCheckBox* mCheckBoxTrimSelEdgeOpDir = nullptr;
    QLabel* mLabelHorAngle = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxHorAngle = nullptr;
    QLabel* mLabelVerAngle = nullptr;
    Widgets::FractionSpinBoxRW* mSpinBoxVerAngle = nullptr;
    QComboBox* mSingleStepAmountComboBox = nullptr;
    QPushButton* mBtnReset = nullptr;
    QPushButton* mBtnApply = nullptr;
    QPushButton* mBtnExit = nullptr;

  signals:
    void onExitSlantingMode();

  public slots:
    void onResetClicked();
    void onApplyClicked();
    void updateApplyEnableState();
    void updateLabels();
    void updateAnglesValues();
    void updateSingleStepAmount(const QString& text);
    void onArcSlantingStateChanged(int state);
    void onTrimEdgesStateChanged(int state);
    void onTrimSelEdgeInOpDirStateChanged(int state);

  private:
    void setupUi();
    // d = B - A of the edge before the selected one, in model axes, from two rings of corners.
    Ogre::Vector3 edgeDirection(const std::vector<Ogre::Vector3>* rings) const;
    void renderView();

    SlantingEditor* m_editor;
    SlantingPanelState m_applied;
    std::vector<Ogre::Vector3> m_reference[2];
};
