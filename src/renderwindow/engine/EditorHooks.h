// The in-view editor classes live above the engine: their libraries install the makers and disposers
// of the engine's editor registries at start-up (installOutlineEditing, installSlantingEditing).
#pragma once

#include "platform/Hook.h"

class ISceneObject;
class OgreContourEditor;
class OgreSlantingEditor;

platform::Hook<OgreContourEditor*(ISceneObject*)>& contourEditorMaker();
platform::Hook<void(OgreContourEditor*)>& contourEditorDisposer();
platform::Hook<OgreSlantingEditor*(ISceneObject*)>& slantingEditorMaker();
platform::Hook<void(OgreSlantingEditor*)>& slantingEditorDisposer();
