// The new-project wizard: a welcome page, the project page and the boards page.
#pragma once

class QWidget;

// Asks to save the open project's changes first (Cancel keeps everything and runs nothing), then
// runs the wizard on a new project that becomes the model's open project. True when the wizard
// stored the project.
bool runAlternativeProjectWizard(QWidget* parent);
