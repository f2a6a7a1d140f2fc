// The project manager's import, export and backup restore.
#include "CCustomerInfoDialog.h"

#include "SaveChangesPrompt.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectService.h"
#include "materialtables/TWTableWidget.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "projectexchange/ProjectTransferCommands.h"
#include "storage/CBackupManager.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace
{
const QString& db3Filter()
{
    static const QString filter = QStringLiteral("DB3 files (*.db3)");
    return filter;
}

// The file to export into, always named with the ".db3" that Import lists; empty when cancelled.
QString chooseExportFile(QWidget* parent, const QString& proposed)
{
    const QString title = QStringLiteral("Export Project");
    QFileDialog dialog(parent, title, proposed, db3Filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A bare name gets the extension before the dialog asks about replacing a file.
    dialog.setDefaultSuffix(QStringLiteral("db3"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    if (path.endsWith(QLatin1String(".db3"), Qt::CaseInsensitive))
        return path;
    // A name with a dot of its own ("Kitchen 2.1") keeps it and gets the extension here; the dialog
    // has not asked about that file.
    path += QLatin1String(".db3");
    if (QFileInfo::exists(path) &&
        platform::question(parent, title,
                           QStringLiteral("%1 already exists.\nDo you want to replace it?")
                               .arg(QFileInfo(path).fileName()),
                           platform::Yes | platform::No) != platform::Yes)
        return QString();
    return path;
}
} // namespace

void CCustomerInfoDialog::onProjectImportClick()
{
    const int customerId = currentCustomerId();
    if (customerId == 0 || creating)
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Import Project"), QDir::currentPath(), db3Filter());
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
    const QString path = chooseExportFile(this, QDir::currentPath() + QLatin1Char('/') + name);
    if (!path.isEmpty())
        exportProjectCommand(this, path, selectedProjectId);
}

bool CCustomerInfoDialog::onRestoreBackupClick()
{
    IModel* model = getController()->getModel();
    if (model && model->getProject())
    {
        if (platform::question(this, QStringLiteral("Restore Backup"),
                               QStringLiteral("Backup cannot be restored as there is a project opened.\n"
                                              "Do you want to close this project?"),
                               platform::Yes | platform::No) != platform::Yes)
            return true;
        if (!closeOpenProject(this))
            return false;
    }
    CBackupManager backups(getDatabaseFilePath());
    if (backups.showRestoreBackupDialog())
        reloadAfterRestore();
    return true;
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
