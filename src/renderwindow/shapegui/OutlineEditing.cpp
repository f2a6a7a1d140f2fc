// The engine makes an outline editor for a board on its first request and deletes it on the last
// release.
#include "renderwindow/shapegui/OutlineEditing.h"

#include "renderwindow/engine/EditorHooks.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ContourEditor.h"

void installOutlineEditing()
{
    contourEditorMaker().install(
        [](ISceneObject* object) -> OgreContourEditor*
        {
            auto* board = dynamic_cast<Board*>(object);
            return board ? new ContourEditor(board) : nullptr;
        });
    contourEditorDisposer().install([](OgreContourEditor* editor) { delete editor; });
}
