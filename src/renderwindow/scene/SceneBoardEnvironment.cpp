#include "renderwindow/scene/SceneBoardEnvironment.h"

#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <QColor>

Board* SceneBoardEnvironment::findSceneBoard(const CBoard& board)
{
    ItemIdentifier id;
    if (!board.makeIdentifier(&id))
        return nullptr;
    return SceneRegistry::getInstance().findBoard(id);
}

bool SceneBoardEnvironment::hasSceneBoard(const CBoard& board) const
{
    return findSceneBoard(board) != nullptr;
}

void SceneBoardEnvironment::applySceneColor(const CBoard& board, const QColor& color)
{
    Board* scene = findSceneBoard(board);
    if (!scene)
        return;
    if (color.red() == 0 && color.green() == 0 && color.blue() == 0 && color.alpha() == 0)
        scene->resetColour();
    else
        scene->setColour(color);
    scene->rebuild(Object::Pending);
}

bool SceneBoardEnvironment::hasSceneColor(const CBoard& board) const
{
    Board* scene = findSceneBoard(board);
    return scene && scene->hasColour();
}

void SceneBoardEnvironment::setSceneHidden(const CBoard& board, bool hidden)
{
    if (Board* scene = findSceneBoard(board))
        scene->setHidden(hidden);
}

bool SceneBoardEnvironment::isSceneHidden(const CBoard& board) const
{
    Board* scene = findSceneBoard(board);
    return scene && scene->isHidden();
}
