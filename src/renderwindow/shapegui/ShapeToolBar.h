// The dock of the outline editor: its tools, the outline grid controls of the view and the numeric
// properties of the selected control point or straight edge, in the board's own plane. It changes no
// model data: it sets the editor's tool and calls the editor's operations.
#pragma once

#include "codes/DimensionNames.h"
#include "renderwindow/shapegui/LineProperties.h"
#include "renderwindow/shapegui/PointProperties.h"
#include "renderwindow/shapegui/ShapeToolBarUI.h"

#include <QDockWidget>
#include <QString>

class ContourEditor;
class QPushButton;

class ShapeToolBar : public QDockWidget
{
    Q_OBJECT

  public:
    // What the property groups show.
    enum SelectionKind
    {
        NothingShown = 0,
        ControlPoint = 1,
        CurvedEdge = 2,
        StraightEdge = 3
    };

    explicit ShapeToolBar(ContourEditor* editor);

    void setPointLabels();
    void setLineLabels(int edge);
    void selectCurvedEdge(int edge);
    void hideProperties();
    void refreshLabels();
    void refreshGridControls();
    void updateGridButton();
    // Lengths follow the project's units; the angle box always shows degrees as decimals.
    void applyFractionModes(bool lock, bool fraction);
    // The editor's switch after a one-shot tool: Select checked, its tool tip described.
    void switchToSelect();

    // Axis names of the two outline coordinates for a board orientation.
    static void axisNames(ThicknessAxis orientation, QString& first, QString& second);

    const ShapeToolBarUI& ui() const { return m_ui; }
    int getSelectionKind() const { return m_selectionKind; }
    int getSelectedEdge() const { return m_selectedEdge; }
    const LineProperties& lineProperties() const { return m_line; }
    const PointProperties& pointProperties() const { return m_point; }

  public slots:
    void onLineLengthChanged();
    void onLineAngleChanged();
    void onLineFirstChanged();
    void onLineSecondChanged();
    void onLineDeltaChanged();
    void onLineUpdate();
    void onPointLocationChanged();
    void onPointTangent1Changed();
    void onPointTangent2Changed();
    void onPointUpdate();
    void onConvertToInscribedCircle();
    void onConvertToInscribedOval();
    void onDeletePointSelected();
    void onSelectModeActivated();
    void onPointFilletToggled();
    void onConvertToCurveToggled();
    void onConvertToSegmentToggled();
    void onConvertToSplineToggled();
    void onInsertPointToggled();
    void onCancelClicked();
    void onShowHideBtnClicked();
    void onGridSpacingChanged();
    void onSnapToGridToggled(bool checked);

  private:
    void toolToggled(QPushButton* button, int tool);
    void oneShot(void (ContourEditor::*operation)());
    void showLineValues();
    void setLabels();
    bool swapped() const;
    Ogre::Vector2 shown(const Ogre::Vector2& v) const;

    ShapeToolBarUI m_ui;
    ContourEditor* m_editor;
    int m_selectionKind = NothingShown;
    int m_selectedEdge = -1;
    PointProperties m_point;
    LineProperties m_line;
    QPushButton* m_tools[7] = {};
};
