#include "renderwindow/engine/EditorHooks.h"

TW_DEFINE_HOOK(contourEditorMaker, "The outline editor maker", "no in-view editor opens",
               OgreContourEditor*(ISceneObject*));
TW_DEFINE_HOOK(contourEditorDisposer, "The outline editor disposer", "closed outline editors stay in memory",
               void(OgreContourEditor*));
TW_DEFINE_HOOK(slantingEditorMaker, "The slanting editor maker", "no in-view editor opens",
               OgreSlantingEditor*(ISceneObject*));
TW_DEFINE_HOOK(slantingEditorDisposer, "The slanting editor disposer", "closed slanting editors stay in memory",
               void(OgreSlantingEditor*));
