#include "renderwindow/scene/SceneHooks.h"

#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/BoardMaterials.h"
#include "renderwindow/scene/SceneBoardEnvironment.h"
#include "renderwindow/scene/SceneRegistry.h"

namespace
{
// The outline parts and placement of a scene board, as the board checks read them.
constexpr uint32_t OutlineParts = 7;

Assembly* sceneContainer(const IEntity& container)
{
    ItemIdentifier id;
    return container.makeIdentifier(&id) ? SceneRegistry::getInstance().findAssembly(id) : nullptr;
}
} // namespace

void installSceneHooks()
{
    BoardMaterials::setColourMaterialMaker(
        [](const std::string& name, const Ogre::ColourValue& colour) -> EngineMaterial*
        {
            OgreEngine* engine = OgreEngine::getInstance();
            return engine ? engine->getColourMaterial(name, 0, colour, 0.0) : nullptr;
        });
    sceneboard::installFinder(
        [](const CBoard& board) -> BoardShape*
        {
            Board* scene = SceneBoardEnvironment::findSceneBoard(board);
            if (!scene)
                return nullptr;
            scene->rebuild(OutlineParts);
            return &scene->getShape();
        });
    static SceneBoardEnvironment environment;
    CBoard::setEnvironment(&environment);
    objectgeometry::installContainerSceneHidden(
        [](const IEntity& container)
        {
            Assembly* node = sceneContainer(container);
            return node && node->isHidden();
        },
        [](const IEntity& container, bool hidden)
        {
            if (Assembly* node = sceneContainer(container))
                node->setHidden(hidden);
        });
}
