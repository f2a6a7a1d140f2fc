// Save holds and the deferred save.
#include "commands/SaveHold.h"

#include "commands/IController.h"

#include <QMetaObject>

namespace
{
int s_holds = 0;
bool s_deferred = false;
} // namespace

SaveHold::SaveHold()
{
    ++s_holds;
}

SaveHold::~SaveHold()
{
    if (--s_holds > 0 || !s_deferred)
        return;
    s_deferred = false;
    // After the dialog's own teardown, not inside it.
    QMetaObject::invokeMethod(getController(), "saveModel", Qt::QueuedConnection);
}

bool SaveHold::isHeld()
{
    return s_holds > 0;
}

void SaveHold::deferSave()
{
    s_deferred = true;
}
