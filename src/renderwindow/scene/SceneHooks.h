// The scene's side of the hooks that lower layers call upward: board colours become the engine's
// colour materials; the model's boards reach their scene boards (shape for the checks, hidden flag
// and override colour). main installs them once the engine has started.
#pragma once

void installSceneHooks();
