// The dialogs the program opens at start: the application set-up wizard when its option is on, then
// the project manager, whose chosen project is loaded into the controller's model.
#pragma once

class QWidget;

// Offers to save the open project's changes, then runs the project manager; on "Load selected
// project" loads that project through the controller and remembers it as the last loaded one.
// Returns the loaded project's id, or -1.
int openProjectManager(QWidget* parent, int& lastProjectId);
// The start-up sequence: the set-up wizard (when its option is on), then the project manager.
void showStartupDialogs(QWidget* window, int& lastProjectId);
// The project information of the open project: asked to save unsaved changes first (the dialog is
// opened only once they are saved); an accepted change is announced as a project change. False
// when nothing was changed.
bool editOpenProjectInformation(QWidget* parent);
