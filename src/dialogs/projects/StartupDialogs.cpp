// The start-up dialogs.
#include "StartupDialogs.h"

#include "CApplicationConfigurationWizard.h"
#include "CConfigurationWizard.h"
#include "CProjectDialog.h"
#include "SaveChangesPrompt.h"

#include "appcore/CApplicationSettings.h"
#include "commands/IController.h"
#include "model/CCustomerInfo.h"
#include "model/CProject.h"
#include "model/ElementChangeSource.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

int openProjectManager(QWidget* parent, int& lastProjectId)
{
    // The chosen project replaces the open one: its changes are offered for saving first.
    if (askSaveChanges(parent, true, QStringLiteral("Project closing confirmation")) == platform::Cancel)
        return -1;
    CConfigurationWizard wizard(parent, lastProjectId);
    if (wizard.exec() != QDialog::Accepted)
        return -1;
    const int projectId = wizard.getSelectedProjectId();
    if (!getController()->loadModel(0, projectId))
    {
        platform::warning(parent, QStringLiteral("Warning"),
                          QStringLiteral("The selected project could not be loaded."));
        return -1;
    }
    if (const std::string refused = getController()->getModel()->getRefusedValues(); !refused.empty())
        platform::warning(parent, QStringLiteral("Warning"), QString::fromStdString(refused));
    lastProjectId = projectId;
    return projectId;
}

void showStartupDialogs(QWidget* window, int& lastProjectId)
{
    if (CApplicationSettings::showWizardAtStartup())
    {
        CApplicationConfigurationWizard wizard(true, window);
        wizard.exec();
    }
    openProjectManager(window, lastProjectId);
}

bool editOpenProjectInformation(QWidget* parent)
{
    IController* controller = getController();
    IModel* model = controller->getModel();
    const CProject* project = model->getProject();
    if (!project)
        return false;
    const platform::MessageButton answer =
        controller->isModified() ? askSaveChanges(parent, true, QStringLiteral("Tarnwick 3D")) : platform::Yes;
    if (answer == platform::Cancel)
        return false;
    if (answer != platform::Yes)
    {
        platform::warning(parent, QStringLiteral("Warning."),
                          QStringLiteral("You must save your project before editing its properties."));
        return false;
    }
    if (controller->isModified())
        return false;
    const CCustomerInfo* customer = model->getCustomerInfo();
    CProjectDialog dialog(project->getCustomerInfoId(), customer ? customer->getName() : std::string(),
                          project->getDatabaseId(), true, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    return true;
}
