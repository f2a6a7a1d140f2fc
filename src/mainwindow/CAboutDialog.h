// The About box of the Help menu: product name, the running build's version, copyright and the
// product's web address. F1 opens "about.html".
#pragma once

#include "help/CHelpDialog.h"

class QGraphicsView;
class QLabel;
class QPushButton;

class CAboutDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    explicit CAboutDialog(QWidget* parent = nullptr);

  private:
    void setupUi();

    QGraphicsView* m_pbImage = nullptr;
    QLabel* m_labVersion = nullptr;
    QPushButton* m_btnOk = nullptr;
};
