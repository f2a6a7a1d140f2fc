// The rotation block of the element panels: angle, pivot point, handle and direction. The panel
// writes the public fields and calls refresh; any change by the user reads all controls back into the
// fields and emits Verified().
#pragma once

#include "formwidgets/GeneralRotationWidgetClass.h"

#include <QWidget>

class FractionSpinBox;

class GeneralRotationWidget : public QWidget
{
    Q_OBJECT

  public:
    enum Direction
    {
        Clockwise = 0,
        Counterclockwise = 1
    };

    explicit GeneralRotationWidget(QWidget* parent = nullptr);

    void refresh();
    // The six coordinate boxes to 0 in decimals (unless locked); the fields keep their values.
    void reset();
    void installFocusFilters();
    // The bottom, left, front coordinates of the pivot and handle fields, without refreshing.
    void setPivotAndHandle(const double pivot[3], const double handle[3]);
    void getPivotAndHandle(double pivot[3], double handle[3]) const;

    Ui::GeneralRotationWidgetClass ui;

    double m_dAngle = 0.0;
    double m_dPivotLeft = 0.0;
    double m_dPivotFront = 0.0;
    double m_dPivotBottom = 0.0;
    double m_dHandleLeft = 0.0;
    double m_dHandleFront = 0.0;
    double m_dHandleBottom = 0.0;
    int m_nDirection = Counterclockwise;
    bool m_bFractions = false;
    bool m_bImperial = false;

  signals:
    void Verified();
    void FocusForwards();
    void FocusBackwards();

  public slots:
    void Verify();
    void Focus_1stEnabled();
    void FocusLastEnabled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showAngle(double angle);

    FractionSpinBox* m_coordinates[6] = {};
    bool m_bRefreshing = false;
};
