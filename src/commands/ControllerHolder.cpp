// The process-wide controller: made on first use, and by a static initialiser at the latest, so that
// it exists before main; freed at process exit.
#include "commands/CController.h"

#include <memory>

IController* getController()
{
    static const std::unique_ptr<CController> controller(new CController);
    return controller.get();
}

namespace
{
[[maybe_unused]] const bool g_controllerCreated = getController() != nullptr;
}
