// The main window's project commands: open, close, restore, save, save as, the project-level set-up
// dialogs and the close of the window.
#include "mainframe/CMainWindow.h"

#include "appcore/IDatabase.h"
#include "appcore/TimeManager.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CInsertMaterialsModeCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectCustomService.h"
#include "dialogs/materials/CSpreadSheetMaterial.h"
#include "dialogs/projects/CApplicationConfigurationWizard.h"
#include "dialogs/projects/CConfigurationWizard.h"
#include "dialogs/projects/ProjectWizard.h"
#include "dialogs/projects/SaveChangesPrompt.h"
#include "dialogs/projects/StartupDialogs.h"
#include "forms/CAbstractForm.h"
#include "forms/FieldInEdit.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>

#include <memory>

using SaveAsHook = platform::Hook<bool(QWidget*, QString&, const QString&, const QString&)>;

// The hook is a local static, constructed on the first call whichever source file makes it. The
// namespace-scope reference below can therefore use it during static initialisation without
// depending on the order of other globals.
SaveAsHook& CMainWindow::saveAsPrompt()
{
    static SaveAsHook hook("The Save As prompt", "projects are not saved as a copy");
    return hook;
}

namespace
{
// Initialising this reference calls saveAsPrompt, so the hook is constructed at start-up and not
// only at the first save. The reference is not read, hence the attribute.
[[maybe_unused]] const platform::HookBase& saveAsPromptRegistration = CMainWindow::saveAsPrompt();

// Chooses the button captions and forwards to the installed prompt. In change materials mode
// declining also ends the mode, so the second button reads "Exit without saving" instead of
// "Cancel". The false given to callOr is the fallback answer, which the caller treats as declined.
bool runSaveAsPrompt(QWidget* parent, QString& name, bool changeMaterials)
{
    const QString ok = changeMaterials ? QObject::tr("Save") : QObject::tr("OK");
    const QString cancel = changeMaterials ? QObject::tr("Exit without saving") : QObject::tr("Cancel");
    return CMainWindow::saveAsPrompt().callOr(false, parent, name, ok, cancel);
}
} // namespace

// name works both ways: it fills the field and is written back only on acceptance, so a cancelled
// dialog leaves the caller's text alone. An empty text is accepted here; onSaveModelAs tests for
// it.
bool CMainWindow::saveAsDialog(QWidget* parent, QString& name, const QString& okText, const QString& cancelText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Save As"));
    dialog.setLabelText(QObject::tr("Set new project name:"));
    dialog.setTextValue(name);
    dialog.setOkButtonText(okText);
    dialog.setCancelButtonText(cancelText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.textValue();
    return true;
}

// An empty function stands for the ordinary dialog: it installs saveAsDialog, so the hook is not
// left without a target.
CMainWindow::SaveAsPrompt CMainWindow::setSaveAsPrompt(SaveAsPrompt prompt)
{
    return saveAsPrompt().install(prompt ? std::move(prompt) : SaveAsPrompt(&saveAsDialog));
}

// Adds this window as the parent. The leading :: is needed, because inside the class the plain
// name finds this member, whose parameters do not fit the call.
int CMainWindow::askSaveChanges(bool offerCancel, const QString& title)
{
    // A failed save answers Cancel: whatever asked for it stops and the project stays open.
    return ::askSaveChanges(this, offerCancel, title);
}

// Applies the value still being edited in the focused field, so that it counts in the save or
// close that follows. On false the user has already been told and the caller must stop. step is
// the translated word for the message, "closed" or "saved".
bool CMainWindow::applyFieldInEdit(const QString& step)
{
    if (!fieldinedit::applyFocusedField().refused)
        return true;
    platform::warning(this, tr("Tarnwick 3D"), fieldinedit::refusedText(step));
    return false;
}

// Ends shape and slanting mode through commands, which need the project, so callers run this
// before they replace it. Other modes are not touched here.
void CMainWindow::leaveEditModes()
{
    CProject* project = m_controller->getModel()->getProject();
    if (!project)
        return;
    if (project->isEditSurfaceMode())
        m_controller->executeCommand(createSwitchEditSurfaceCommand(false), nullptr);
    if (project->isEditSlantingMode())
        m_controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr);
}

// Detaches the views from their root object and sets the level form back before the model behind
// them is exchanged, so that neither goes on showing items of the outgoing project. A current form
// of another type, or none, is skipped by the cast.
void CMainWindow::resetViews()
{
    if (ViewPanel* panel = m_centralFrame->getOrgeForm())
        panel->getViewLayout()->setRootObject(nullptr);
    if (auto* form = qobject_cast<CAbstractForm*>(m_currentLevelForm))
        form->setDefaults();
}

// A failed load and a load with refused values each give a warning; a load without either is
// silent. The level and the insertion buttons are refreshed in all three cases, so the window
// matches the model after a failure too.
void CMainWindow::loadChosenProject(int projectId)
{
    if (!m_controller->loadModel(0, projectId))
        platform::warning(this, QStringLiteral("Warning"), tr("The selected project could not be loaded."));
    else if (const std::string refused = m_controller->getModel()->getRefusedValues(); !refused.empty())
        platform::warning(this, QStringLiteral("Warning"), QString::fromStdString(refused));
    SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
    // The load's last announcement may precede its current elements.
    onAssemblyBoardInsertionAvailable();
}

// The open project stays in place until the wizard is accepted: a refused field, Cancel at the
// save question or a dismissed wizard each end the method before the modes are left and the views
// reset.
void CMainWindow::onOpenCreateProject()
{
    if (!applyFieldInEdit(tr("closed")))
        return;
    if (askSaveChanges(true, tr("Project closing confirmation")) == platform::Cancel)
        return;
    CConfigurationWizard manager(this, m_chosenProjectId);
    if (manager.exec() != QDialog::Accepted)
        return;
    leaveEditModes();
    // Kept in the member because the next wizard is constructed with it.
    m_chosenProjectId = manager.getSelectedProjectId();
    resetViews();
    loadChosenProject(m_chosenProjectId);
}

// Shares the whole flow of opening a project, including the save question.
void CMainWindow::onImportExportProject()
{
    onOpenCreateProject();
}

void CMainWindow::onSetupCustomerInfo()
{
    onOpenCreateProject();
}

void CMainWindow::onRestoreBackup()
{
    // The restore asks whether to close the open project and then offers its changes for saving, once;
    // Cancel there keeps the project open and opens nothing.
    if (!applyFieldInEdit(tr("closed")))
        return;
    CConfigurationWizard manager(this, m_chosenProjectId);
    if (!manager.restoreBackup())
        return;
    // Reached only once the restore has succeeded; the wizard then supplies the project to open.
    if (manager.exec() != QDialog::Accepted)
        return;
    leaveEditModes();
    resetViews();
    loadChosenProject(manager.getSelectedProjectId());
}

// Asks first whether to close at all and then about unsaved changes. Both questions come before
// leaveEditModes, so No or Cancel leaves the project in the mode it was in.
void CMainWindow::onCloseProject()
{
    if (!applyFieldInEdit(tr("closed")))
        return;
    if (platform::question(this, tr("Project closing confirmation"),
                           tr("Do you really want to close this project?"),
                           platform::Yes | platform::No) != platform::Yes)
        return;
    if (askSaveChanges(true, tr("Project closing confirmation")) == platform::Cancel)
        return;
    leaveEditModes();
    IModel* model = m_controller->getModel();
    if (model->getLevel() != EditingLevel::Project)
    {
        // Straight on the model: closing enters no history.
        std::unique_ptr<CNestedCommands> command(createChangeLevelCommand(EditingLevel::Project));
        ActionDetails* details = command->execute(model);
        m_controller->notifyModelChanged(command->getChangeSource(), details);
    }
    resetViews();
    m_centralFrame->getBreadcrumbLabel()->clear();
    m_controller->newModel();
    // newModel has replaced the model, so the level form, the time manager and the menu rules are
    // brought in line with it one after the other.
    SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
    getTimeManager().reset();
    checkMenuAvailablility(eElementChangeSource::ecsProjectLoaded);
}

// Closes without the "Do you really want" question of onCloseProject and without its change to the
// project level. False means that a field was refused or the save question cancelled, and that the
// project is still open.
bool CMainWindow::closeProject()
{
    if (!applyFieldInEdit(tr("closed")))
        return false;
    if (askSaveChanges(true, tr("Project closing confirmation")) == platform::Cancel)
        return false;
    leaveEditModes();
    resetViews();
    m_controller->newModel();
    SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
    getTimeManager().reset();
    checkMenuAvailablility(eElementChangeSource::ecsProjectLoaded);
    return true;
}

void CMainWindow::onSetConfiguration(bool isShowAtStartupCheckboxVisible)
{
    CApplicationConfigurationWizard wizard(isShowAtStartupCheckboxVisible, this);
    wizard.exec();
}

void CMainWindow::onSetupProjectInfo()
{
    // An unmodified project skips the question and counts as Yes, so its properties open at once.
    // For a modified one Cancel ends silently, No ends with the warning, and Yes goes on.
    const int answer =
        m_controller->isModified() ? askSaveChanges(true, tr("Confirmation needed")) : int(platform::Yes);
    if (answer == platform::Cancel)
        return;
    if (answer != platform::Yes)
    {
        platform::warning(this, tr("Warning."),
                          tr("You must save your project before editing its properties."));
        return;
    }
    // The views are fitted again only if the editor reports true and the layout is an
    // OgreViewLayout.
    if (editOpenProjectInformation(this))
        if (ViewPanel* panel = m_centralFrame->getOrgeForm())
            if (auto* layout = qobject_cast<OgreViewLayout*>(panel->getViewLayout()))
                layout->fitAllViews();
}

void CMainWindow::onSetupMaterialDatabase()
{
    CSpreadSheetMaterial dialog(this);
    dialog.exec();
}

void CMainWindow::onSaveModel()
{
    if (!applyFieldInEdit(tr("saved")))
        return;
    if (m_controller->saveModel())
        platform::information(this, tr("Tarnwick 3D"), tr("Project successfully saved"));
    else
        platform::warning(this, tr("Tarnwick 3D"), saveErrorText());
}

// Saves the open project, then stores a renamed clone in one transaction and opens that clone in
// its place. The questions all come before the first write, so declining any of them stores
// nothing.
void CMainWindow::onSaveModelAs()
{
    CProject* project = m_controller->getModel()->getProject();
    if (!project || !applyFieldInEdit(tr("saved")))
        return;
    const bool changeMaterials = project->isInsertMaterialsMode();
    // The suffix is appended without a space: "Kitchen" is offered as "Kitchen(copy)".
    QString name = QString::fromStdString(project->getName()) + QStringLiteral("(copy)");
    if (!runSaveAsPrompt(this, name, changeMaterials))
    {
        // Here declining means leaving without saving, so the mode is ended; outside the mode
        // Cancel changes nothing.
        if (changeMaterials)
            m_controller->executeCommand(new CInsertMaterialsModeCommand(false, false), nullptr);
        return;
    }
    if (name.isEmpty())
    {
        platform::warning(this, tr("Tarnwick 3D"), tr("Empty project name"));
        return;
    }
    // -1 means that no stored project is replaced. It takes a project's id only after the user has
    // agreed to overwrite, and the transaction below decides by it whether to delete.
    int overwriteId = -1;
    std::map<int, std::string> names;
    CDatabaseServiceManager::ProjectCustomService()->getProjectNames(names);
    // The comparison is exact, so "Kitchen" and "kitchen" are different names. The loop ends at
    // the first match, so at most one stored project is overwritten.
    for (const auto& [id, existing] : names)
        if (existing == name.toStdString())
        {
            if (platform::question(this, tr("Overwrite?"),
                                   tr("A project with the same name exists! Overwrite?"),
                                   platform::Ok | platform::Cancel) != platform::Ok)
                return;
            overwriteId = id;
            break;
        }

    // The open project's latest state first; a failure here is reported like any save.
    if (!m_controller->saveModel())
    {
        platform::warning(this, tr("Tarnwick 3D"), saveErrorText());
        return;
    }
    // Runs after the open project has been saved and before the clone is made, so the copy is
    // taken from the project as this command leaves it.
    if (changeMaterials)
        m_controller->executeCommand(new CInsertMaterialsModeCommand(false, true), nullptr);

    // Outside the edit modes the copy is the design as shown: it takes the open project's place in
    // the views, sheets and forms, which name its items by the keys the clone keeps.
    const bool keepShown = !(project->isEditSurfaceMode() || project->isEditSlantingMode() ||
                             project->isShrinkStretchMode() || project->isBatchMoveMode());
    // The unique_ptr frees the copy on each early return below, until release() gives up
    // ownership.
    std::unique_ptr<IProject> copy(project->clone(true, false));
    copy->setName(name.toStdString());
    copy->setPreviewImage(nullptr);
    if (!keepShown)
        resetViews();

    CConnectionScope scope(CDatabaseServiceManager::getDatabase());
    IDatabase* database = scope.database();
    if (!database || !database->transaction())
    {
        platform::warning(this, tr("Tarnwick 3D"), saveErrorText());
        return;
    }
    // Deleting the old project and storing the new one share a transaction, so a failed save or
    // commit also rolls the deletion back. With overwriteId at -1 this is true without a deletion;
    // with 12 it is the result of deleting project 12.
    bool saved = overwriteId < 0 || CDatabaseServiceManager::ProjectCustomService()->deleteWithChildrenById(
                                        database, overwriteId);
    // The && keeps the copy from being written after a failed deletion.
    saved = saved && copy->save(database, copy->getCustomerInfoId(), EntityType::CustomerInfo);
    if (!saved || !database->commit())
    {
        database->rollback();
        platform::warning(this, tr("Tarnwick 3D"), saveErrorText());
        return;
    }
    // The copy in memory is what was just stored: it is opened as it stands, not read back.
    auto* stored = dynamic_cast<CProject*>(copy.get());
    // A clone that is no CProject cannot be handed over in memory. Its id is read before reset()
    // destroys it, and the stored copy is then loaded from the database.
    if (!stored)
    {
        const int copyId = copy->getDatabaseId();
        copy.reset();
        loadChosenProject(copyId);
        return;
    }
    // From here this method no longer frees the object, whatever openStoredCopy returns.
    copy.release();
    if (!m_controller->openStoredCopy(stored, keepShown))
        platform::warning(this, QStringLiteral("Warning"), tr("The selected project could not be loaded."));
    SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
    onAssemblyBoardInsertionAvailable();
}

void CMainWindow::onAlternativeProjectWizard()
{
    // A wizard that reports false leaves the level as it is.
    if (runAlternativeProjectWizard(this))
        SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
}

// close() sends a close event, so leaving by the menu passes through the same questions in
// closeEvent as closing the window itself.
void CMainWindow::onFileExit()
{
    close();
}

// The event arrives accepted, and each refusal marks it ignored. The base class gets it only if it
// is still accepted at the end.
void CMainWindow::closeEvent(QCloseEvent* event)
{
    if (!applyFieldInEdit(tr("closed")))
    {
        event->ignore();
        return;
    }
    const int answer = askSaveChanges(true, tr("Project closing confirmation"));
    if (answer == platform::Cancel)
        event->ignore();
    // The && order matters: the question is shown only while an installer download is running.
    if (m_installerDownloadRunning &&
        platform::warning(this, tr("Warning!"),
                          tr("Are you sure you want to exit Tarnwick 3D Pro? The latest update is currently "
                             "downloading!\nIf you exit now the download process will be interrupted."),
                          platform::Yes | platform::No) != platform::Yes)
        event->ignore();
    if (event->isAccepted())
        QMainWindow::closeEvent(event);
}
