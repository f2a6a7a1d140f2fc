// The save prompt and the closing of the open project.
#include "SaveChangesPrompt.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CDatabase.h"
#include "appcore/TimeManager.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectCustomService.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/Hook.h"
#include "storage/SaveFailure.h"

#include <QWidget>

QString saveErrorText()
{
    // The file the project is saved to: the data-access library's database.
    const auto* database = dynamic_cast<const CDatabase*>(CDatabaseServiceManager::getDatabase());
    const QString file =
        database && !database->databaseFile().isEmpty() ? database->databaseFile() : getDatabaseFilePath();
    return QStringLiteral("Error while saving project\n\n") + storage::describeWriteFailure(file) +
           QStringLiteral("\n\nThe project stays open with all its changes.");
}

namespace
{
// The time worked on an unmodified project since its last save goes to its row, as a save would store
// it; nothing else is written. A failure is logged and closes nothing less.
void storeTrackedTime(IController* controller)
{
    IModel* model = controller->getModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (!project || project->getDatabaseId() <= 0)
        return;
    const QDateTime tracked = getTimeManager().getElapsed();
    if (TimeManager::validOrEpoch(project->getTimeSpent()) == tracked)
        return;
    if (CDatabaseServiceManager::ProjectCustomService()->storeTimeSpent(project->getDatabaseId(), tracked))
        project->setTimeSpent(tracked);
    else
        qWarning("The time spent on the project could not be stored.");
}
} // namespace

platform::MessageButton askSaveChanges(QWidget* parent, bool offerCancel, const QString& title)
{
    IController* controller = getController();
    if (!controller->isModified())
    {
        storeTrackedTime(controller);
        return platform::No;
    }
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Warning;
    request.title = title;
    request.text = QStringLiteral("The project has been modified.\nDo you want to save your changes?");
    request.buttons = platform::Yes | platform::No | (offerCancel ? platform::Cancel : platform::NoButton);
    request.defaultButton = platform::Yes;
    const platform::MessageButton answer = platform::showMessage(request);
    if (answer == platform::Yes)
    {
        if (controller->saveModel())
            platform::information(parent, QStringLiteral("Tarnwick 3D"),
                                  QStringLiteral("Project successfully saved"));
        else
        {
            platform::warning(parent, QStringLiteral("Tarnwick 3D"), saveErrorText());
            return platform::Cancel;
        }
    }
    if (answer == platform::Escape)
        return offerCancel ? platform::Cancel : platform::No;
    return answer;
}

namespace
{
TW_DEFINE_HOOK(closeHook, "The close-project handler", "projects close without resetting the main window",
               bool(QWidget*));
} // namespace

bool closeProjectAfterPrompt(QWidget* parent)
{
    if (askSaveChanges(parent, true, QStringLiteral("Project closing confirmation")) == platform::Cancel)
        return false;
    getController()->newModel();
    return true;
}

bool closeOpenProject(QWidget* parent)
{
    if (!closeHook().available())
        return closeProjectAfterPrompt(parent);
    return closeHook()(parent);
}

CloseProjectHandler installCloseProjectHandler(CloseProjectHandler handler)
{
    return closeHook().install(std::move(handler));
}

bool mayCloseForUpgrade()
{
    const platform::MessageButton answer = askSaveChanges(nullptr, true, QStringLiteral("Tarnwick 3D"));
    if (answer == platform::No)
        return true;
    // Yes leaves unsaved changes behind only when the save failed; the program then stays.
    return answer == platform::Yes && !getController()->isModified();
}
