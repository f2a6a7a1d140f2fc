// The editor of a wall point cell: a spin box for the coordinate along the project's width and one
// for the coordinate along its depth, each limited by the project's size. Tab and Shift+Tab move
// between the two numbers; Tab past the depth (or Shift+Tab before the width) and Return reach the
// delegate, which commits the cell; Return never reaches the dialog's default button.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QKeyEvent;
class QShowEvent;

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QDoubleSpinBox* m_widthSpinBox = nullptr;
    QDoubleSpinBox* m_depthSpinBox = nullptr;
};
