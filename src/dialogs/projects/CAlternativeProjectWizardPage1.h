// The welcome page of the new-project wizard.
#pragma once

#include <QWizardPage>

class CAlternativeProjectWizardPage1 : public QWizardPage
{
    Q_OBJECT

  public:
    explicit CAlternativeProjectWizardPage1(QWidget* parent = nullptr);
};
