// The engine's side of the hooks that the model and the commands call upward: the material reset
// when a model loads, the wall tolerance and the explosion distance of the view settings. main
// installs them once the engine has started.
#pragma once

void installEngineHooks();
