// The frame of the new-project wizard.
#include "ProjectWizard.h"

#include "CAlternativeProjectWizardPage1.h"
#include "CAlternativeProjectWizardPage2.h"
#include "CAlternativeProjectWizardPage3.h"
#include "SaveChangesPrompt.h"

#include "commands/IController.h"
#include "model/CProject.h"
#include "model/ElementChangeSource.h"
#include "platform/UserMessages.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWizard>

#include <memory>

bool runAlternativeProjectWizard(QWidget* parent)
{
    if (!CAlternativeProjectWizardPage2::hasCustomer())
    {
        platform::information(parent, QStringLiteral("Information"),
                              QStringLiteral("Please create a customer in the project manager first."));
        return false;
    }
    if (askSaveChanges(parent, true, QStringLiteral("Project closing confirmation")) == platform::Cancel)
        return false;

    auto project = std::make_unique<CProject>();
    const double size[3] = {100, 100, 100};
    project->setSize(size);

    QWizard wizard;
    wizard.setFixedSize(721, 655);
    wizard.setWindowTitle(QCoreApplication::translate("TW_V21", "Project Set-Up Wizard"));
    wizard.setWindowIcon(QIcon(QStringLiteral(":/TW_V21/Resources/AppIcon.PNG")));
    auto* page2 = new CAlternativeProjectWizardPage2();
    auto* page3 = new CAlternativeProjectWizardPage3();
    wizard.addPage(new CAlternativeProjectWizardPage1());
    wizard.addPage(page2);
    wizard.addPage(page3);

    // The open project and its history go first, announced as closing does; the wizard's project
    // then replaces the empty one.
    IController* controller = getController();
    controller->newModel();
    CProject* made = project.get();
    if (!page2->setProject(made))
        return false;
    // The model owns the project now.
    project.release();
    page3->setProject(made);
    const bool stored = wizard.exec() == QDialog::Accepted;
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    return stored;
}
