#include "renderwindow/scene/SceneHooks.h"

#include "commands/ObjectGeometry.h"
#include "dataaccess/IEntity.h"
#include "dataaccess/ITexture.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/MaterialPreview.h"
#include "model/ModelHooks.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/boardshape/BoardMaterials.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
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
    // Texture settings of the scene geometry name their materials; the engine owns them.
    TextureSettings::setMaterialLookup(
        [](const std::string& name) -> EngineMaterial*
        {
            OgreEngine* engine = OgreEngine::getInstance();
            return engine ? engine->findMaterial(name) : nullptr;
        });
    BoardMaterials::setColourMaterialMaker(
        [](const std::string& name, const Ogre::ColourValue& colour) -> EngineMaterial*
        {
            OgreEngine* engine = OgreEngine::getInstance();
            return engine ? engine->getColourMaterial(name, EngineMaterialKind::Default, colour, 0.0)
                          : nullptr;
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
    materialpreview::install(
        [](IBoard& board, const std::string& material, const ITexture* texture, float scale, double rotation)
        {
            auto* model = dynamic_cast<CBoard*>(&board);
            if (Board* scene = model ? SceneBoardEnvironment::findSceneBoard(*model) : nullptr)
            {
                OgreEngine* engine = OgreEngine::getInstance();
                if (engine && texture && !engine->findMaterial(material))
                {
                    const std::string textureName = materialpreview::engineTextureName(*texture);
                    engine->loadTexture(textureName, texture->getImage());
                    engine->getTextureMaterial(material, EngineMaterialKind::Default, textureName, 0.0);
                }
                scene->overrideMaterial(material, scale, Ogre::Radian(static_cast<float>(rotation)),
                                        Ogre::Vector2::ZERO);
                scene->rebuild(0xffff);
            }
        },
        [](IBoard& board)
        {
            auto* model = dynamic_cast<CBoard*>(&board);
            if (Board* scene = model ? SceneBoardEnvironment::findSceneBoard(*model) : nullptr)
            {
                scene->resetColour();
                scene->rebuild(0xffff);
            }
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
    modelhooks::installOriginMarkers(
        [](const ItemIdentifier& element)
        {
            Object* node = SceneRegistry::getInstance().findObject(element);
            return node && node->isShowOrigin();
        },
        [](const ItemIdentifier& element, bool show)
        {
            Object* node = SceneRegistry::getInstance().findObject(element);
            if (!node)
                return false;
            node->setShowOrigin(show);
            return true;
        });
}
