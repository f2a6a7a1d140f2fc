// "Dimensioning Settings": whether the view's dimension captions show metric or imperial units.
#pragma once

#include <QDialog>

class QRadioButton;

class DimensionPropertiesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit DimensionPropertiesDialog(QWidget* parent = nullptr);

    void setImperial(bool imperial);
    bool isImperial() const;

    QRadioButton* radioButtonMetric = nullptr;
    QRadioButton* radioButtonImperial = nullptr;
};
