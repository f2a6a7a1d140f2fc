// The save prompt and the closing of the open project.
#include "SaveChangesPrompt.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CDatabase.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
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

platform::MessageButton askSaveChanges(QWidget* parent, bool offerCancel, const QString& title)
{
    IController* controller = getController();
    if (!controller->isModified())
        return platform::No;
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
