// Puts the assembly tools into the element panels: the clone and space dialog, the shrink/stretch
// mode command and the shrink and stretch panel of the assembly panel. main installs them at start-up.
#pragma once

#include "forms/PanelHooks.h"

void installAssemblyToolsHooks();

// What the installed clone dialog runs: the dialog on the panel's values, its answer read back.
bool runCloneDialogFor(const panelhooks::CloneDialogInput& input, panelhooks::CloneDialogResult& result);
