// Shows the requests of the message seam as modal QMessageBoxes.
#pragma once

#include "platform/UserMessages.h"

class QMessageBox;
class QWidget;

namespace platform
{
// Widens the box so that its title bar shows the whole title beside the window's icon and buttons.
void fitBoxToTitle(QMessageBox& box);
// The window a box is centred over: the given widget's window when it is shown, else the active one
// (a spreadsheet in a hidden dock would put the box in the screen's corner).
QWidget* boxOwner(QWidget* widget);

MessageButton showMessageBox(const MessageRequest& request);
// Makes real message boxes the program's presenter.
void installWidgetMessagePresenter();
} // namespace platform
