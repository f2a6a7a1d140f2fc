// The scene's side of the hooks that the display-free board shape calls upward: board colours
// become the engine's colour materials. main installs them once the engine has started.
#pragma once

void installSceneHooks();
