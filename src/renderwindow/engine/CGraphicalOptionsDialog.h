// The dialog in which the user sets the explosion distance of the exploded view.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QPushButton;

class CGraphicalOptionsDialog : public QDialog
{
    Q_OBJECT

  public:
    // value: the model's graphical option, the explosion distance.
    CGraphicalOptionsDialog(float value, QWidget* parent = nullptr);

    bool isChanged() const;
    // The value now shown.
    float getSettings() const;

    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spinBox; }

  private:
    void setupUi();

    float m_value;
    QGroupBox* m_groupBox = nullptr;
    QLabel* m_label = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnOK = nullptr;
};
