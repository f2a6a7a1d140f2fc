// The process-wide controller: made on first use, freed at process exit, and the installation of the
// model's hooks to it.
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "model/CBoard.h"
#include "model/ModelHooks.h"

#include <memory>

IController* getController()
{
    static const std::unique_ptr<CController> controller(new CController);
    return controller.get();
}

void installControllerHooks()
{
    getController();
    // A board that a turn moves out of its container says so in its verification message.
    CBoard::setRotationCommandTest(
        [](ICommand* command)
        {
            if (auto* steps = dynamic_cast<CNestedCommands*>(command))
                command = steps->getCommands().empty() ? nullptr : steps->getCommands().front();
            return dynamic_cast<CRotateItemCommand*>(command) != nullptr;
        });
    // The model reaches its controller only through these hooks. The controller uninstalls the two
    // that reach it when it goes at exit.
    static_assert(int(modelhooks::ActionInserted) == int(ActionDetails::Inserted) &&
                  int(modelhooks::ActionUpdated) == int(ActionDetails::Updated) &&
                  int(modelhooks::ActionNone) == int(ActionDetails::NoAction));
    modelhooks::installCurrentModel([] { return getController()->getModel(); });
    modelhooks::installAnnouncer(
        [](eElementChangeSource source, int action, const ItemIdentifier* identifier)
        {
            if (!identifier)
            {
                getController()->notifyModelChanged(source, nullptr);
                return;
            }
            ActionDetails details(action, identifier);
            getController()->notifyModelChanged(source, &details);
        });
}
