// The engine makes an outline editor for a board on its first request and deletes it on the last
// release.
#include "renderwindow/shapegui/OutlineEditing.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ContourEditor.h"

void installOutlineEditing()
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine)
        return;
    engine->contourEditors().setFactory(
        [](ISceneObject* object) -> OgreContourEditor*
        {
            auto* board = dynamic_cast<Board*>(object);
            return board ? new ContourEditor(board) : nullptr;
        },
        [](OgreContourEditor* editor) { delete editor; });
}
