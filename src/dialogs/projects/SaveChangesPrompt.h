// The save prompt shown before the open project is replaced or closed.
#pragma once

#include "platform/UserMessages.h"

#include <QString>

class QWidget;

// Asks whether to save the open project's changes (nothing is asked when there are none: No).
// Yes saves and says whether that worked. Returns Yes, No or, when offered, Cancel.
platform::MessageButton askSaveChanges(QWidget* parent, bool offerCancel, const QString& title);
// Closes the open project after the save prompt (without Cancel): the model becomes empty.
void closeOpenProject(QWidget* parent);
