// The name, location, size and notes block of the element panels: nine length fields on three axes
// (near edge, size, far edge), recalculation buttons that derive one value of an axis from the two
// others, and the check that far edge minus near edge equals the size on every axis. The panel fills
// the public fields and calls applyValues; when all three axes agree the widget emits Verified().
#pragma once

#include "formwidgets/GeneralDimLocWidgetClass.h"

#include <QString>
#include <QWidget>

class FractionSpinBox;

class GeneralDimLocWidget : public QWidget
{
    Q_OBJECT

  public:
    // Why nothing is applied while an axis's near edge, size and far edge disagree (Bottom, Height,
    // Top; Left, Width, Right; Front, Depth, Back), and how to settle it: by the buttons of a panel's
    // fields, or by the column headers of a spreadsheet.
    static QString axisDisagreement(int axis, bool spreadsheet);

    enum Axis
    {
        Vertical = 0,
        Horizontal = 1,
        DepthAxis = 2
    };

    explicit GeneralDimLocWidget(QWidget* parent = nullptr);

    void applyValues();
    bool isValid();
    void applyFractionModes();
    void clear();
    void resetHighlight();
    void showBoardSizeNote(bool show, double length, double width);
    void setThicknessAxis(int axis);
    void storeValues();
    bool isAxisConsistent(int axis) const;
    // The bottom, left, front location and height, width, depth fields, without applying them.
    void setLocationAndSize(const double location[3], const double dimensions[3]);
    void getLocationAndSize(double location[3], double dimensions[3]) const;

    Ui::GeneralDimLocWidgetClass ui;

    bool m_bSettingValues = false;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dDepth = 0.0;
    double m_dTop = 0.0;
    double m_dBottom = 0.0;
    double m_dFront = 0.0;
    double m_dBack = 0.0;
    double m_dRight = 0.0;
    double m_dLeft = 0.0;
    QString m_strName;
    QString m_strNotes;
    double m_dParentBottom = 0.0;
    double m_dParentFront = 0.0;
    double m_dParentLeft = 0.0;
    bool m_bFractions = false;
    bool m_bImperial = false;
    bool m_bFractionsChosen = false;
    bool m_bSizeChanged = false;
    // By axis (vertical, horizontal, depth), then near edge, size, far edge as the checks index them:
    // (Bottom, Height, Top), (Left, Width, Right), (Back, Depth, Front).
    FractionSpinBox* m_spinBoxes[3][3] = {};
    int m_nThicknessAxis = 0;
    bool m_bRelativeToProject = false;

  signals:
    void valueChanged();
    void sizeChanged();
    void Verified();
    // An edit left the axis's three values disagreeing; the reason says how to settle it.
    void Inconsistent(const QString& reason);
    void FocusBackwards();
    void FocusForwards();

  public slots:
    void Recalculate();
    void Focus_1stEnabled();
    void FocusLastEnabled();
    void NameChanged();
    void NotesChanged();
    void TopRecalculate();
    void BottomRecalculate();
    void HeightRecalculate();
    void LeftRecalculate();
    void RightRecalculate();
    void WidthRecalculate();
    void BackRecalculate();
    void FrontRecalculate();
    void DepthRecalculate();
    void TopCheck();
    void BottomCheck();
    void HeightCheck();
    void LeftCheck();
    void RightCheck();
    void WidthCheck();
    void BackCheck();
    void FrontCheck();
    void DepthCheck();
    void onAbsoluteCoordSysChanged(bool inProjectRelative);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void installChildFilters();
    void highlightAxis(bool inconsistent, int axis, int index);
    void markValid(FractionSpinBox* field);
    void markInvalid(FractionSpinBox* field);
    void check(FractionSpinBox* field, int axis, int index, bool modeBeforeRecalculate = false);
    void applyRecalcFractionMode();
    // Writes a derived value into its field (an edge with its parent offset in project-relative
    // display), stores the values and marks the axis valid; else shows the warning.
    bool recalculate(bool condition, FractionSpinBox* field, double value, double offset, int axis,
                     const char* message);
    bool isBoardDetailsLevel() const;
};
