// The editor of a wall point cell: a spin box for the coordinate along the project's width and one
// for the coordinate along its depth, each limited by the project's size.
#pragma once

#include <QWidget>

class QDoubleSpinBox;

class WallTableEditWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit WallTableEditWidget(QWidget* parent = nullptr);

    void setWidthMaximum(double maximum);
    void setDepthMaximum(double maximum);
    double widthValue() const;
    double depthValue() const;
    // A value outside 0 to the maximum is held at the nearer end.
    void setWidthValue(double value);
    void setDepthValue(double value);

  private:
    QDoubleSpinBox* m_widthSpinBox = nullptr;
    QDoubleSpinBox* m_depthSpinBox = nullptr;
};
