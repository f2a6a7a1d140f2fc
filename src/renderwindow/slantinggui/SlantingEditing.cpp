// The engine makes a slanting editor for a board on its first request and deletes it on the last
// release.
#include "renderwindow/slantinggui/SlantingEditing.h"

#include "renderwindow/engine/EditorHooks.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/slantinggui/SlantingEditor.h"

void installSlantingEditing()
{
    slantingEditorMaker().install(
        [](ISceneObject* object) -> OgreSlantingEditor*
        {
            auto* node = dynamic_cast<Object*>(object);
            return node ? new SlantingEditor(node) : nullptr;
        });
    slantingEditorDisposer().install([](OgreSlantingEditor* editor) { delete editor; });
}
