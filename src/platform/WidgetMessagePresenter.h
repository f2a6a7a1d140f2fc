// Shows the requests of the message seam as modal QMessageBoxes.
#pragma once

#include "platform/UserMessages.h"

namespace platform
{
MessageButton showMessageBox(const MessageRequest& request);
// Makes real message boxes the program's presenter.
void installWidgetMessagePresenter();
} // namespace platform
