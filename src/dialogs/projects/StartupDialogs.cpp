// The start-up dialogs.
#include "StartupDialogs.h"

#include "CApplicationConfigurationWizard.h"
#include "CConfigurationWizard.h"
#include "SaveChangesPrompt.h"

#include "app/CApplicationSettings.h"
#include "commands/IController.h"
#include "platform/UserMessages.h"

int openProjectManager(QWidget* parent, int& lastProjectId)
{
    // The chosen project replaces the open one: its changes are offered for saving first.
    askSaveChanges(parent, false, QStringLiteral("Project closing confirmation"));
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
