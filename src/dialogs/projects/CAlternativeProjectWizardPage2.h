// The project page of the new-project wizard: name, units and size of the new project, which
// becomes the model's open project for the first stored customer.
#pragma once

#include <QWizardPage>

#include <string>

class CProject;
class CProjectPreviewWidget;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;

class CAlternativeProjectWizardPage2 : public QWizardPage
{
    Q_OBJECT

  public:
    explicit CAlternativeProjectWizardPage2(QWidget* parent = nullptr);

    // Makes the project (owned by the model from now on) the model's open project, for the first
    // stored customer. False, with the model unchanged, when no customer is stored.
    bool setProject(CProject* project);
    // True when a customer is stored, for whom the project can be made.
    static bool hasCustomer();
    void initializePage() override;
    bool validatePage() override;
    bool checkInput();

  public slots:
    void onDimsChanged();

  private:
    CProject* m_project = nullptr;
    std::string m_customerName;
    CProjectPreviewWidget* m_preview = nullptr;
    QLineEdit* m_lineEditProjectName = nullptr;
    QRadioButton* m_radioButtonImperial = nullptr;
    QRadioButton* m_radioButtonMetric = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxWidth = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxHeight = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxDepth = nullptr;
};
