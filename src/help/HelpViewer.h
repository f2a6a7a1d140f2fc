// The one help viewer of the program and the reaction of help-aware windows to F1 and What's-This.
#pragma once

#include <QString>

class QEvent;
class QtHelpWidget;

// The viewer, made on the first call for the help file (helpFilePath) and kept until the program
// quits.
QtHelpWidget* openHelpViewer();
// Shows the viewer without blocking the caller.
void showHelpViewer();
// Opens the viewer at the page.
void showHelpPage(const QString& page);
// F1 opens the page and the key press goes on (false); entering What's-This mode opens the page,
// leaves the mode and is consumed (true); anything else is not handled.
bool handleHelpEvent(QEvent* event, const QString& page);

// The compiled help file: "Help/TW3D.chm" in the program folder unless another path was set.
QString helpFilePath();
void setHelpFilePath(const QString& path);
// Destroys the viewer and its extracted pages; the next request makes a new one.
void closeHelpViewer();
