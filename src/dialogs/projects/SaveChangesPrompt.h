// The save prompt shown before the open project is replaced or closed.
#pragma once

#include "platform/UserMessages.h"

#include <QString>

#include <functional>

class QWidget;

// Asks whether to save the open project's changes (nothing is asked when there are none: No).
// Yes saves and says whether that worked. Returns Yes, No or, when offered, Cancel; a Yes whose save
// failed answers Cancel, so that the caller keeps the project and its edits.
platform::MessageButton askSaveChanges(QWidget* parent, bool offerCancel, const QString& title);
// The message of a failed save: "Error while saving project", then why it failed and where.
QString saveErrorText();
// Closes the open project after the save prompt (without Cancel): the model becomes empty. False when
// a failed save kept the project open.
bool closeProjectAfterPrompt(QWidget* parent);
// Closes the open project through the installed close: the composition root installs the plain one
// above, the main window its own for its lifetime; without any, the plain one.
bool closeOpenProject(QWidget* parent);
// The save prompt before the program closes for an upgrade (Yes, No, Cancel). True when the program
// may close: no changes, "No", or a save that succeeded.
bool mayCloseForUpgrade();
// The main window's close also resets its views, panels and menus. Returns the handler it replaces.
using CloseProjectHandler = std::function<bool(QWidget* parent)>;
CloseProjectHandler installCloseProjectHandler(CloseProjectHandler handler);
