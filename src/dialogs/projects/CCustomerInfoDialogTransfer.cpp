// The project manager's import, export and backup restore.
#include "CCustomerInfoDialog.h"

#include "SaveChangesPrompt.h"

#include "app/CApplicationSettings.h"
#include "app/CCommandDB.h"
#include "app/storage/CBackupManager.h"
#include "app/storage/ProjectTransferCommands.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectService.h"
#include "dialogs/materials/TWTableWidget.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

void CCustomerInfoDialog::onProjectImportClick()
{
    const int customerId = currentCustomerId();
    if (customerId == 0 || creating)
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Import Project"), QDir::currentPath(), QStringLiteral("DB3 files (*.db3)"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The file is checked and converted as a private copy; the chosen file is never changed, and a
    // failed import leaves the local database as it was.
    QString name;
    if (importProjectCommand(this, path, customerId, &name))
    {
        CConnectionScope scope(currentDatabase());
        fillProjects(scope.database());
        selectProjectByName(name.toStdString());
    }
    m_projectsTable->setFocus();
}

void CCustomerInfoDialog::onProjectExportClick()
{
    if (selectedProjectId < 0)
        return;
    QString name;
    {
        CConnectionScope scope(currentDatabase());
        if (!scope.database())
            return;
        CProject project;
        CDatabaseServiceManager::ProjectService()->getById(scope.database(), selectedProjectId, project);
        name = QString::fromUtf8(project.getName().c_str());
    }
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Project"),
                                                      QDir::currentPath() + QLatin1Char('/') + name,
                                                      QStringLiteral("DB3 files (*.db3)"));
    if (!path.isEmpty())
        exportProjectCommand(this, path, selectedProjectId);
}

void CCustomerInfoDialog::onRestoreBackupClick()
{
    IModel* model = getController()->getModel();
    if (model && model->getProject())
    {
        if (platform::question(this, QStringLiteral("Restore Backup"),
                               QStringLiteral("Backup cannot be restored as there is a project opened.\n"
                                              "Do you want to close this project?"),
                               platform::Yes | platform::No) != platform::Yes)
            return;
        if (!closeOpenProject(this))
            return;
    }
    CBackupManager backups(getDatabaseFilePath());
    if (!backups.showRestoreBackupDialog())
        return;
    reloadAfterRestore();
}

void CCustomerInfoDialog::reloadAfterRestore()
{
    {
        CConnectionScope scope(currentDatabase());
        reloadCustomers(scope.database(), openProjectCustomerId());
        showCurrentCustomer();
        fillProjects(scope.database());
    }
    m_btnSelectCustomer->setCheckable(true);
    m_projectsTable->setSortingEnabled(true);
    setCustomerReadOnly(true);
    onProjectItemSelectonChanged();
}
